#pragma once
// Main and detached frames on a document that records every command it is given and answers
// as the test scripts: true keeps the command (as the document's undo list would), false
// leaves it to the caller. Each test has an application data folder of its own (the data
// folder, so "fav.txt" goes there) and the options the shipped resources define.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <wx/app.h>
#include <wx/toplevel.h>

#include "app/FrameHooks.h"
#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "tests/app/AppFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace shelltest {

inline int Option(int id) { return Corekit::GetOptions().GetInt(id); }
inline void SetOption(int id, int value) { Corekit::GetOptions().SetInt(id, value); }

struct SeenCommand {
    int id;
    int modifier;
    SView* view;
    wxWindow* frame;
    BDb* db;
};

class RecordingDocument : public KWDocument {
public:
    using KWDocument::KWDocument;
    bool ProcessCommand(BCommand* cmd) override {
        seen.push_back({cmd->commandId, cmd->modifier, cmd->view, cmd->frame, cmd->db});
        if (onCommand) onCommand(*cmd);
        bool take = defaultAnswer;
        if (!answers.empty()) {
            take = answers.front();
            answers.erase(answers.begin());
        }
        if (take) kept.emplace_back(cmd);
        return take;
    }
    bool ExecuteCommand(BCommand* cmd) override {
        executed.push_back(cmd->commandId);
        return true;
    }
    std::vector<int> SeenIds() const {
        std::vector<int> ids;
        for (const SeenCommand& c : seen) ids.push_back(c.id);
        return ids;
    }

    std::vector<SeenCommand> seen;
    std::vector<bool> answers;  // the next answers, in order; then defaultAnswer
    bool defaultAnswer = false;
    std::function<void(BCommand&)> onCommand;
    std::vector<std::unique_ptr<BCommand>> kept;
    std::vector<int> executed;
};

// Under Xvfb no window manager makes a frame active; the test says whether it is.
class ShellFrame : public KWFrame {
public:
    using KWFrame::KWFrame;
    bool IsFrameActive() override { return active; }
    bool active = true;
};

class ShellTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        m_appData.emplace("KW_APPDATA_DIR", m_home.Path());
        ResetFolders();
        SetOption(9944, 0);  // no welcome notice
        StartupFileName().clear();
        GetFrameHooks() = FrameHooks();
        GetFrameHooks().showAbout = [this](KWDocument&) { ++aboutShown; };
        m_keysBefore = KWFrame::SetModifierKeysReader([] { return s_keys; });
        s_keys = 0;
        doc = std::make_unique<RecordingDocument>(DocumentBuilders{}, m_home.Path() + "data/");
    }
    void TearDown() override {
        DestroyFrames();
        doc.reset();
        GetFrameHooks() = FrameHooks();
        StartupFileName().clear();
        KWFrame::SetModifierKeysReader(m_keysBefore);
        m_appData.reset();  // the run's own override comes back: no test reaches the real home
        ResetFolders();
        ShippedOptionsTest::TearDown();
    }

    ShellFrame* NewMainFrame() {
        auto* frame = new ShellFrame(nullptr, doc.get(), nullptr);
        frame->SetSize(900, 600);
        return frame;
    }
    // A frame of its own for an empty view, as "open in new window" makes it.
    ShellFrame* NewDetachedFrame(ShellFrame* main) {
        auto* view = new SView(main, wxID_ANY);
        doc->AddWindow(view);
        auto* frame = new ShellFrame(nullptr, doc.get(), view);
        view->Reparent(frame);
        return frame;
    }
    static void DestroyFrames() {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
    // A menu command as the menu bar sends it.
    static bool Send(wxWindow* frame, int id, int integer = 0) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(integer);
        event.SetEventObject(frame);
        return frame->ProcessWindowEvent(event);
    }
    static int TopLevelCount() { return static_cast<int>(wxTopLevelWindows.size()); }

    static inline int s_keys = 0;
    testsupport::ScratchFolder m_home{"kwshell"};
    std::optional<apptest::ScopedEnv> m_appData;
    std::unique_ptr<RecordingDocument> doc;
    int aboutShown = 0;

private:
    KWFrame::ModifierKeysReader m_keysBefore = nullptr;
};

}  // namespace shelltest
