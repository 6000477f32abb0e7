#pragma once
// What a window test does as the user and to clean up: script the modal dialogs of one scope,
// press a button of a pane, and close every window a test left open.
#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include <wx/app.h>
#include <wx/toplevel.h>

#include "corekit/ui/ModalRunner.h"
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

// Destroys every top-level window and runs the idle passes that delete them, so panes go
// before the records they edit.
inline void DestroyTopLevelWindows() {
    const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows) window->Destroy();
    for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
}

}  // namespace testsupport
