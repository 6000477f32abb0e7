#pragma once
// What a window test does as the user and to clean up: script the modal dialogs of one scope,
// press a button of a pane, and close every window a test left open.
#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/toplevel.h>

#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace testsupport {

// Installs a modal runner for one scope and puts the toolkit's back afterwards.
class ScriptedRunner {
public:
    explicit ScriptedRunner(ModalRunner runner) { SetModalRunner(std::move(runner)); }
    ~ScriptedRunner() { SetModalRunner(nullptr); }
    ScriptedRunner(const ScriptedRunner&) = delete;
    ScriptedRunner& operator=(const ScriptedRunner&) = delete;
};

// The user presses a button of the pane (a command button or a check box).
inline void Click(wxWindow* parent, int id) {
    wxWindow* button = SPanel::FindControl(parent, id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent clicked(wxEVT_BUTTON, id);
    clicked.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(clicked);
}

// The user picks an entry of a choice of the pane.
inline void Choose(wxWindow* parent, int id, int selection) {
    auto* choice = dynamic_cast<wxChoice*>(SPanel::FindControl(parent, id));
    ASSERT_NE(choice, nullptr) << id;
    choice->SetSelection(selection);
    wxCommandEvent chosen(wxEVT_CHOICE, id);
    chosen.SetInt(selection);
    chosen.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// The user sets a check box of the pane; its change event reaches the pane's update.
inline void Check(wxWindow* parent, int id, bool on) {
    auto* box = dynamic_cast<wxCheckBox*>(SPanel::FindControl(parent, id));
    ASSERT_NE(box, nullptr) << id;
    box->SetValue(on);
    wxCommandEvent checked(wxEVT_CHECKBOX, id);
    checked.SetInt(on);
    checked.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(checked);
}

// The pane a record dialog shows its record in; null for a dialog without one.
inline SPanel* DialogPane(wxWindow& dialog) {
    for (wxWindow* child : dialog.GetChildren())
        if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
    return nullptr;
}

// In a record picker: the row of its list 3540 whose first column reads name, then OK; Cancel
// when no row does.
inline int PickNamedRow(wxDialog& dialog, const wxString& name) {
    for (wxWindow* child : dialog.GetChildren()) {
        auto* pane = dynamic_cast<SPanel*>(child);
        SListCtrl* list = pane ? pane->GetPickList() : nullptr;
        if (!list) continue;
        for (long row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 0) != name) continue;
            list->SelectItem(row, true);
            wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
            selected.m_itemIndex = row;
            selected.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(selected);
            return SPanel::kOkId;
        }
    }
    return SPanel::kCancelId;
}

// Destroys every top-level window and runs the idle passes that delete them, so panes go
// before the records they edit.
inline void DestroyTopLevelWindows() {
    const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows) window->Destroy();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
}

}  // namespace testsupport
