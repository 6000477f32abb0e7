#pragma once
// Main and detached frames on a document that records every command it is given and answers
// as the test scripts: true keeps the command (as the document's undo list would), false
// leaves it to the caller.
#include <memory>
#include <vector>
#include <wx/splitter.h>

#include "app/FrameHooks.h"
#include "app/KWFrame.h"
#include "corekit/data/BCommand.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "tests/app/AppFixture.h"

namespace shelltest {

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
    bool IsFrameActive() const override { return active; }
    bool active = true;
};

class ShellTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        apptest::SetOption(9944, 0);
        GetFrameHooks() = FrameHooks();
        GetFrameHooks().showAbout = [this](KWDocument&) { ++aboutShown; };
        m_keysBefore = KWFrame::SetModifierKeysReader([] { return s_keys; });
        s_keys = 0;
        doc = std::make_unique<RecordingDocument>(DocumentBuilders{}, Home() + "data/");
    }
    void TearDown() override {
        DestroyFrames();
        doc.reset();
        GetFrameHooks() = FrameHooks();
        KWFrame::SetModifierKeysReader(m_keysBefore);
        AppTest::TearDown();
    }

    ShellFrame* NewMainFrame() {
        auto* frame = new ShellFrame(nullptr, doc.get(), nullptr);
        App().AddFrame(frame);
        frame->SetSize(900, 600);
        return frame;
    }
    // A frame of its own for an empty view, as "open in new window" makes it.
    ShellFrame* NewDetachedFrame(ShellFrame* main) {
        auto* view = new SView(main, wxID_ANY);
        doc->AddWindow(view);
        auto* frame = new ShellFrame(nullptr, doc.get(), view);
        App().AddFrame(frame);
        view->Reparent(frame);
        return frame;
    }
    // A menu command as the menu bar sends it.
    static bool Send(wxWindow* frame, int id, int integer = 0) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetInt(integer);
        event.SetEventObject(frame);
        return frame->ProcessWindowEvent(event);
    }

    static inline int s_keys = 0;
    std::unique_ptr<RecordingDocument> doc;
    int aboutShown = 0;

private:
    KWFrame::ModifierKeysReader m_keysBefore = nullptr;
};

}  // namespace shelltest
