#pragma once
// What a user does in the running program, played through the windows' own events: a click on a
// command-tree item, a menu command, typing into a control, a button press, a double click in a
// list. Every wait lets the event loop run (events, timers, idle time) until the window shows
// what the step waits for.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "corekit/services/TextUtils.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "support/gui/WindowActions.h"

namespace usabletest {

inline void RunEventsOnce() {
    wxTheApp->Yield(true);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
}

// Lets the event loop work until done() holds; false when the time ran out first.
inline bool WaitFor(const std::function<bool()>& done, int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        RunEventsOnce();
    }
    return true;
}

// The web view paints a loaded page in its own process a moment later; a picture taken at once
// still shows the page before.
inline void LetWebViewPaint() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) RunEventsOnce();
}

inline KWFrame* MainFrame() { return KWFrame::GetMainKWFrame(); }

inline SView* ActiveView() { return MainFrame() ? MainFrame()->GetActiveView() : nullptr; }

// The active list's preview has loaded its current page and that page names the record: what
// the user sees once the web view has painted it.
inline bool PreviewShowsPageOf(const wxString& name) {
    SPanelPreview* preview = ActiveView() ? ActiveView()->GetListPreview() : nullptr;
    if (!preview || !preview->HasWebView() || preview->GetWebView()->IsBusy()) return false;
    wxString escaped;
    UrlEscape(preview->GetTempFile(), escaped);
    if (preview->GetWebView()->GetCurrentURL() != "file://" + escaped) return false;
    wxString page;
    return wxFile(preview->GetTempFile()).ReadAll(&page, wxConvUTF8) && page.Contains(name);
}

// The command as the menu bar's item sends it to the frame.
inline bool SendMenuCommand(int id) {
    wxMenuBar* bar = MainFrame() ? MainFrame()->GetMenuBar() : nullptr;
    wxMenu* menu = nullptr;
    if (!bar || !bar->FindItem(id, &menu) || !menu) return false;
    return menu->SendEvent(id);
}

// The command as the frame's accelerator table sends it (Alt+F4 for 7467).
inline bool SendAcceleratorCommand(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(MainFrame());
    return MainFrame()->HandleWindowEvent(command);
}

// Whether the frame enables the command, asked as the menu asks before it opens.
inline bool IsCommandEnabled(int id) {
    wxUpdateUIEvent probe(id);
    probe.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(probe);
    return !probe.GetSetEnabled() || probe.GetEnabled();
}

// A click on a command-tree item: its group opens and the item is selected, which the tree
// reports as the user's selection.
inline bool ClickCommandTreeItem(int groupId, int itemId) {
    STreeCtrl* tree = MainFrame()->GetCommandTree()->GetTree();
    const wxTreeItemId group = tree->FindItemById(tree->GetRootItem(), groupId);
    if (!group.IsOk()) return false;
    tree->Expand(group);
    const wxTreeItemId item = tree->FindItemById(group, itemId);
    if (!item.IsOk()) return false;
    tree->SelectItem(item);
    return true;
}

// The shown window of that id below root (an editor's field controls take their field's id).
template <typename Window>
Window* FindShown(wxWindow* root, int id) {
    for (wxWindow* child : root->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* found = dynamic_cast<Window*>(child); found && child->GetId() == id) return found;
        if (Window* deeper = FindShown<Window>(child, id)) return deeper;
    }
    return nullptr;
}

// Typing a text: the control takes the focus, its text changes (with the text event) and the
// focus moves on, as when the user tabs out.
inline bool TypeInto(wxWindow* root, int fieldId, const wxString& text) {
    auto* control = FindShown<wxTextCtrl>(root, fieldId);
    if (!control) return false;
    control->SetFocus();
    control->SelectAll();
    control->SetValue(text);
    wxFocusEvent leaving(wxEVT_KILL_FOCUS, control->GetId());
    leaving.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(leaving);
    return true;
}

inline wxString TextOf(wxWindow* root, int fieldId) {
    auto* control = FindShown<wxTextCtrl>(root, fieldId);
    return control ? control->GetValue() : wxString("(no control)");
}

// A number as a field shows it (read-only results are labels, not text controls), whatever the
// decimal mark; a value no field would show when there is none.
inline double NumberOf(wxWindow* root, int fieldId) {
    wxWindow* control = SPanel::FindControl(root, fieldId);
    if (!control) return -1e9;
    auto* entry = dynamic_cast<wxTextCtrl*>(control);
    wxString text = entry ? entry->GetValue() : control->GetLabel();
    text.Replace(",", ".");
    double value = -1e9;
    text.ToCDouble(&value);
    return value;
}

// The first number of a control's text ("23.0 L" reads 23).
inline double LeadingNumber(const wxString& text) {
    double value = -1;
    wxString digits;
    for (wxUniChar c : text) {
        if (wxIsdigit(c) || c == '.' || c == ',')
            digits += c == ',' ? wxUniChar('.') : c;
        else if (!digits.empty())
            break;
    }
    digits.ToCDouble(&value);
    return value;
}

// The dialog's own pane: its record filled in as the user types it, then OK.
inline testsupport::ScriptedRunner OkWithValues(const std::function<void(BData&)>& fill) {
    return testsupport::ScriptedRunner([fill](wxDialog& dialog) {
        SPanel* pane = testsupport::DialogPane(dialog);
        if (!pane) return int{SPanel::kCancelId};
        fill(pane->GetWorkingCopy());
        return int{SPanel::kOkId};
    });
}

// A press of the shown button of that id, as the button reports it once the mouse is released.
inline bool PressButton(wxWindow* root, int id) {
    SButton* button = FindShown<SButton>(root, id);
    if (!button || !button->IsEnabled()) return false;
    button->SendClick();
    return true;
}

// Presses the button and picks the named row in the picker it opens.
inline bool PickThrough(SPanel* page, int button, const wxString& name) {
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) { return testsupport::PickNamedRow(dialog, name); });
    return PressButton(page, button);
}

// The view's Close command, as its close box sends it: an unsaved change is asked about first.
inline void CloseWithCloseBox(SView* view) {
    wxCommandEvent close(wxEVT_MENU, SView::kClose);
    close.SetEventObject(view);
    view->ProcessWindowEvent(close);
}

// A double click on the list's row: it alone is selected, then activated.
inline void DoubleClickRow(wxListCtrl* list, long row) {
    for (long selected = -1; (selected = list->GetNextItem(selected, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1;)
        list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = row;
    list->GetEventHandler()->ProcessEvent(activated);
}

// The first row with a column that reads text; -1 when none does.
inline long FindRow(wxListCtrl* list, const wxString& text) {
    for (long row = 0; row < list->GetItemCount(); ++row)
        for (int column = 0; column < list->GetColumnCount(); ++column)
            if (list->GetItemText(row, column) == text) return row;
    return -1;
}

}  // namespace usabletest
