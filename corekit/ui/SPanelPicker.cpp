// The record picker: a search row and a pick list above the template's fields. Each selection
// is copied into the pane's record as it is made; callers pass scratch records.
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BFilter.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace {
// Builds the search row and the single-selection list, and keeps the pane's record in step with
// the selected row. Both filters receive the pane as their user pointer and read its search text
// or the stored option when they run, so a handler must store the new value first and reload the
// list afterwards. A row chosen by the user and one chosen by PickFirstRow both end in
// OnPickListSelect, which does the copying.
constexpr int kSearchCells = 40;
constexpr int kListRows = 12;

SListColumns* SearchColumns(const SPanel* pane) {
    return pane->listData ? pane->listData->GetDb()->GetColumns(pane->listData->GetInt(Fid::TableType)) : nullptr;
}

}  // namespace

// The selection event is built by hand and processed synchronously, so the first row's record is
// already copied when this returns. If the filters leave no rows, no event is sent and the record
// keeps the previous pick.
void SPanel::PickFirstRow() {
    SListCtrl* list = GetPickList();
    if (!list) return;
    list->SelectFirst();
    if (list->GetFirstSelected() < 0) return;
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.m_itemIndex = 0;
    selected.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(selected);
}

SListCtrl* SPanel::GetPickList() const { return dynamic_cast<SListCtrl*>(FindWindow(kPickListId)); }

// An empty search accepts the item even without columns, while a non-empty one without columns
// rejects it. Both sides are lowered before comparing: "ipa" finds a column that reads "American
// IPA". One matching column is enough.
bool SPanel::MatchesSearch(const BData& item, const SListColumns* columns, const wxString& searchText) {
    if (searchText.empty()) return true;
    if (!columns) return false;
    const wxString wanted = searchText.Lower();
    wxString text;
    for (int i = 0; i < columns->GetCount(); ++i) {
        text.clear();
        item.ToString(columns->GetFieldId(i), text, 0);
        if (text.Lower().Contains(wanted)) return true;
    }
    return false;
}

bool SPanel::SearchFilter(int record, void* user) {
    const auto* pane = static_cast<const SPanel*>(user);
    if (pane->searchText.empty()) return true;
    return MatchesSearch(BData(pane->listData->GetDb(), record), SearchColumns(pane), pane->searchText);
}

// Drops a record only if the option is on and the field is present and zero: an amount of 0 goes,
// 2.5 stays, and a record without the field stays too.
bool SPanel::NonZeroFilter(int record, void* user) {
    const auto* pane = static_cast<const SPanel*>(user);
    if (!pane->listData || !pane->nonZeroOptionId || !pane->nonZeroFieldId) return true;
    if (Corekit::GetOptions().GetInt(pane->nonZeroOptionId) == 0) return true;
    const BData item(pane->listData->GetDb(), record);
    return !item.HasField(pane->nonZeroFieldId) || !IsZero(item.GetDouble(pane->nonZeroFieldId));
}

// Needs listData to be set. When its table type has no columns nothing is added, and GetPickList
// then finds no list.
void SPanel::AddPickerControls(wxSizer* box) {
    BDb* db = listData->GetDb();
    SListColumns* columns = db->GetColumns(listData->GetInt(Fid::TableType));
    if (!columns) return;
    const Corekit& kit = Corekit::Get();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* search = new wxSearchCtrl(this, kSearchId, wxString(), wxDefaultPosition, wxSize(kSearchCells * kit.m_xpix, -1),
                                    0, wxDefaultValidator, "searchCtrl");
    search->ShowSearchButton(true);
    search->ShowCancelButton(true);
    search->SetToolTip(Translate("Enter text you want to find here"));
    search->SetValue(searchText);
    search->Bind(wxEVT_TEXT, &SPanel::OnSearchText, this);
    search->Bind(wxEVT_SEARCH_CANCEL, &SPanel::ClearSearch, this);
    search->Bind(wxEVT_KEY_DOWN, &SPanel::OnSearchKey, this);
    row->Add(search, 1, wxEXPAND | wxALL, 2);
    const bool nonZero = nonZeroLabelRid && nonZeroOptionId;
    if (nonZero) {
        wxString label;
        if (const BResource* res = kit.m_resource) res->GetText(nonZeroLabelRid, Fid::ResLabel, label);
        auto* check = new wxCheckBox(this, kNonZeroId, label, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "check");
        check->SetValue(Corekit::GetOptions().GetInt(nonZeroOptionId) != 0);
        check->Bind(wxEVT_CHECKBOX, &SPanel::OnNonZeroFilter, this);
        row->AddSpacer(10);
        row->Add(check, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
    }
    box->Add(row, 0, wxALL, 2);
    // The list starts with its whole chain: it filters and sorts the library once.
    auto* filters = new BFilter(SearchFilter, this);
    // The new filter goes in front and links to the search filter through next, so the list gets
    // one chain with both conditions.
    if (nonZero) {
        auto* inventory = new BFilter(NonZeroFilter, this);
        inventory->next = filters;
        filters = inventory;
    }
    auto* list = new SListCtrl(*listData, columns, this, kPickListId, wxDefaultPosition,
                               wxSize(kSearchCells * kit.m_xpix, kListRows * kit.m_ypix),
                               SListCtrl::kDefaultStyle | wxLC_SINGLE_SEL | wxLC_VRULES, filters);
    list->SetName("listCtrl");
    list->Bind(wxEVT_LIST_ITEM_SELECTED, &SPanel::OnPickListSelect, this);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &SPanel::OnPickListActivate, this);
    box->Add(list, 1, wxEXPAND | wxALL, 2);
    // Must come after the Bind calls and the list's creation as a child of the pane: the event
    // needs its handler, and the handler finds the list by window id.
    PickFirstRow();
}

// A record number of 0 means that nothing is selected; the pane's record is then left as it was.
void SPanel::OnPickListSelect(wxListEvent& event) {
    SListCtrl* list = GetPickList();
    const int picked = list ? list->GetSelectedRecord() : 0;
    if (picked) {
        m_record.CopyFrom(picked);
        UpdateControls(kPickListId);
    }
    event.Skip(false);
}

// Enter or a double click on a row takes the same path as the OK button, through a button event
// made up for OnOkCancel.
void SPanel::OnPickListActivate(wxListEvent&) {
    wxCommandEvent ok(wxEVT_BUTTON, kOkId);
    ok.SetEventObject(this);
    OnOkCancel(ok);
}

void SPanel::OnSearchText(wxCommandEvent& event) {
    auto* search = dynamic_cast<wxSearchCtrl*>(event.GetEventObject());
    if (search) searchText = search->GetValue();
    if (SListCtrl* list = GetPickList()) {
        list->Reload();
        PickFirstRow();
    }
}

// SetValue raises the control's text event, so OnSearchText empties searchText and reloads the
// list; doing it here as well would filter twice.
void SPanel::ClearSearch(wxCommandEvent&) {
    if (auto* search = dynamic_cast<wxSearchCtrl*>(FindWindow(kSearchId))) search->SetValue(wxString());
}

// The option is written before the reload because NonZeroFilter reads it from there. Unlike a new
// search, this asks the list to keep its selection instead of picking the first row.
void SPanel::OnNonZeroFilter(wxCommandEvent& event) {
    Corekit::GetOptions().SetInt(nonZeroOptionId, event.IsChecked() ? 1 : 0);
    if (SListCtrl* list = GetPickList()) list->ReloadKeepSelection();
}
