#pragma once
// A loaded library in a scratch data folder, the application data folder (settings file, table
// backups) in another, and a frame that answers the folder prompt from a script and records how
// it was closed. Every question answers from testsupport::Answers().
#include <deque>
#include <optional>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/filefn.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "corekit/ui/SFrame.h"
#include "documents/DocumentFrame.h"
#include "documents/DocumentHelpers.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/CommandFixture.h"

namespace datafolder {

inline wxString DirectorySetting() {
    wxString value;
    GetSetting("Directory", value);
    return value;
}

// The main frame as the document sees it.
class MoveFrame : public SFrame, public DocumentFrame {
public:
    explicit MoveFrame(SDocument* doc) : SFrame(nullptr, "Kettlewise", doc) {
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) { closes.push_back(event.CanVeto() ? "asked" : "forced"); });
    }
    // Each prompt takes the next scripted folder; nothing scripted is Cancel.
    bool AskForFolder(const wxString& prompt, const wxString& caption, wxString& path) override {
        prompts.push_back(prompt + " | " + caption + " | " + path);
        if (folders.empty() || !folders.front()) {
            if (!folders.empty()) folders.pop_front();
            return false;
        }
        path = *folders.front();
        folders.pop_front();
        return true;
    }

    std::deque<std::optional<wxString>> folders;
    std::vector<wxString> prompts;
    std::vector<std::string> closes;
};

class DataFolderTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        LoadSaveSettings(false);  // the scratch application data folder holds no settings yet
        SetDataDir(DataFolder());  // the options file lives beside the library
        SetProgressDialogsShown(false);
        frame = new MoveFrame(doc.get());
        doc->frame = frame;
        doc->backupBeforeMove = [this](BCommand& cmd) { backups.push_back(cmd.frame); };
        for (int id : kFlags) m_flagsBefore.push_back(Corekit::GetOptions().GetInt(id));
    }
    void TearDown() override {
        // The options record is the program's one: the next test finds the flags as shipped.
        for (size_t i = 0; i < m_flagsBefore.size(); ++i) Corekit::GetOptions().SetInt(kFlags[i], m_flagsBefore[i]);
        doc->frame = nullptr;
        frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        SetProgressDialogsShown(true);
        CommandTest::TearDown();
        LoadSaveSettings(false);  // leaves no "Directory" of a scratch folder to later tests
    }

    // The kinds and texts of the questions asked so far.
    std::vector<wxString> Asked() const {
        std::vector<wxString> texts;
        for (const Question& q : testsupport::Answers().Asked()) texts.push_back(q.message);
        return texts;
    }
    // A library's table file, to tell a copied folder from an untouched one.
    static std::string Bytes(const wxString& path) { return testsupport::ReadBytes(path); }

    MoveFrame* frame = nullptr;
    std::vector<wxWindow*> backups;  // the frame of each backup the slot was asked for

private:
    static constexpr int kFlags[] = {9900, 10027};  // first start done, move offered
    std::vector<int> m_flagsBefore;
};

}  // namespace datafolder
