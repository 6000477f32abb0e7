/*
 * Provides the helpers with which the add-on page finds its controls, looks up records and lays
 * out its two lists. Controls are looked up by id on each call and may be missing; the helpers
 * then skip them or return null. A reload fits the columns after showing the records, since new
 * texts may need other widths, and KeepColumnsFitted repeats the fitting whenever a list changes
 * size.
 */
#include "app/AddOnPageParts.h"

#include <algorithm>

#include "app/KWOptionsPairs.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"

namespace addons {

Busy::Busy(SPanel* page) : m_animation(dynamic_cast<SAnimation*>(SPanel::FindControl(page, kBusyAnimation))) {
    if (m_animation) m_animation->Play();
}

// May be called twice: the pointer is cleared, so the destructor has nothing left to do after an
// explicit Stop.
void Busy::Stop() {
    if (m_animation) m_animation->Stop();
    m_animation = nullptr;
}

BData Table(const BData& working, int fieldId) { return BData(working.GetDb(), working.GetLink(fieldId)); }

SListCtrl* List(SPanel* page, int fieldId) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(page, fieldId)); }

int FindByName(const BData& table, const wxString& name) {
    for (int handle : table.TableItems())
        if (BData(table.GetDb(), handle).GetStringValue(PluginField::Name) == name) return handle;
    return 0;
}

void ReloadLists(SPanel* page) {
    for (int id : {OptsField::AddOns, OptsField::AvailableAddOns})
        if (SListCtrl* list = List(page, id)) {
            list->Reload();
            FitColumns(list);
        }
}

namespace {
int TextWidth(const wxWindow* window, const wxString& text) { return window->GetTextExtent(text).x; }
}  // namespace

void FitColumns(SListCtrl* list) {
    const int columns = list->GetColumnCount();
    if (columns == 0) return;
    const int padding = list->FromDIP(16);
    int others = 0;
    for (int column = 1; column < columns; ++column) {
        wxListItem title;
        title.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, title);
        int width = TextWidth(list, title.GetText());
        for (long row = 0; row < list->GetItemCount(); ++row)
            width = std::max(width, TextWidth(list, list->GetItemText(row, column)));
        list->SetColumnWidth(column, width + padding);
        others += width + padding;
    }
    // The first column (the add-on's name) gets what is left, so that no column runs out of sight.
    const int rest = list->GetClientSize().x - others;
    // With 300 pixels inside the list and 120 for the others, the name gets 180; with 280 for the
    // others, the remaining 20 is raised to 60 at normal scaling. The minimum also covers a list
    // that has no size yet, where the rest is negative.
    list->SetColumnWidth(0, std::max(rest, list->FromDIP(60)));
}

void KeepColumnsFitted(SListCtrl* list) {
    list->Bind(wxEVT_SIZE, [list](wxSizeEvent& event) {
        // Skip lets the list's own size handling run as well; without it the event would end here.
        event.Skip();
        FitColumns(list);
    });
}

}  // namespace addons
