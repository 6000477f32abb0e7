#pragma once
// What the user does in the cloud's own windows: the login page, the folder chooser, the share
// dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/KWOptions.h"
#include "app/KWOptionsPairs.h"
#include "brewing_ui/ChooseFolder.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STreeCtrl.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tests/app/usable/UsableScript.h"

namespace usabletest {

// The dialog's OK button pressed; what the dialog then ends with.
inline int PressOk(wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, SPanel::kOkId);
    wxWindow* button = dialog.FindWindow(SPanel::kOkId);
    ok.SetEventObject(button ? button : &dialog);
    (button ? button : static_cast<wxWindow*>(&dialog))->ProcessWindowEvent(ok);
    return dialog.GetReturnCode();
}

// The login page of the options dialog: the account's user and password typed, then OK. Every
// title of a dialog shown is noted; any other dialog is cancelled.
inline ModalRunner LoginPageRunner(std::vector<wxString>& titles) {
    return [&titles](wxDialog& shown) {
        auto* dialog = dynamic_cast<KWOptions*>(&shown);
        if (!dialog) return int{SPanel::kCancelId};
        titles.push_back(dialog->GetTitle());
        dialog->InitDialog();
        for (auto [field, text] : {std::pair{OptsField::CloudUser, wxString("brewer")},
                                   {OptsField::CloudPassword, wxString("s3cret pass&word")}})
            if (auto* control = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(dialog->GetCurrentPage(), field)))
                control->SetValue(text);
        return PressOk(*dialog);
    };
}

// The next modal dialog played as the user plays it, inside its own modal loop: once it shows,
// the step sets its controls and takes its picture, then the dialog's OK button is pressed (its
// Cancel button when the step found nothing to do), which ends it as it ends for the user.
inline void PlayNextModalDialog(std::function<bool(wxDialog&)> step, const wxString& picture) {
    auto* timer = new wxTimer();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    timer->Bind(wxEVT_TIMER, [timer, step = std::move(step), picture, end](wxTimerEvent&) {
        wxDialog* shown = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) shown = dialog;
        if (!shown && std::chrono::steady_clock::now() < end) return;
        timer->Stop();
        // The timer, and this handler with it, may go while events run below: copies are used.
        const std::function<bool(wxDialog&)> play = step;
        const wxString file = picture;
        wxTheApp->CallAfter([timer] { delete timer; });
        if (!shown) {
            ADD_FAILURE() << "no dialog showed for " << file;
            return;
        }
        const bool done = play(*shown);
        shown->Update();
        EXPECT_TRUE(testsupport::SaveScreenshot(shown, file)) << file;
        const int button = done ? SPanel::kOkId : SPanel::kCancelId;
        wxWindow* control = shown->FindWindow(button);
        ASSERT_NE(control, nullptr) << file;
        // A user cannot press a greyed button: pressing it here would hide such a fault.
        EXPECT_TRUE(control->IsEnabled()) << file;
        wxCommandEvent press(wxEVT_BUTTON, button);
        press.SetEventObject(control);
        control->ProcessWindowEvent(press);
    });
    timer->Start(20);
}

// Where the folder chooser's user clicks: the recipe folders' root, or the bold cloud branch.
enum class ChooserPick { RecipeRoot, CloudBranch };

// The chooser's tree item clicked; false when the chooser shows no such item.
inline bool PickInFolderChooser(wxDialog& dialog, ChooserPick pick) {
    auto* tree = dynamic_cast<STreeCtrl*>(dialog.FindWindow(chooser::kTreeId));
    if (!tree || !tree->GetRootItem().IsOk()) return false;
    wxTreeItemId item = tree->GetRootItem();
    if (pick == ChooserPick::CloudBranch) {
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree->GetFirstChild(item, cookie);
        while (child.IsOk() && !tree->IsBold(child)) child = tree->GetNextChild(item, cookie);
        if (!child.IsOk()) return false;
        item = child;
    }
    tree->SelectItem(item);
    return true;
}

// The share dialog's state picked from its choice (0 private, 1 unlisted, 2 public); false for
// another dialog.
inline bool ChooseShareState(wxDialog& dialog, int state) {
    constexpr int kShareState = 9809;
    SPanel* pane = testsupport::DialogPane(dialog);
    if (!pane || !SPanel::FindControl(pane, kShareState)) return false;
    testsupport::Choose(pane, kShareState, state);
    return true;
}

// The list's row selected alone, as a click on it selects it.
inline void ClickRow(SListCtrl* list, long row) {
    list->SelectItem(static_cast<int>(row), true);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.m_itemIndex = row;
    selected.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(selected);
}

}  // namespace usabletest
