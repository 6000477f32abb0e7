// The folder prompt on a dialog's working record, the ways into the dialog (preferences, About,
// add-ons), Help, and pictures of the prompt and of a page.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/frame.h>

#include "app/FolderPrompt.h"
#include "app/FrameHooks.h"
#include "app/KWOptionsRun.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Help.h"
#include "corekit/ui/Browser.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "tests/app/OptionsDialogFixture.h"

using testsupport::Answers;

namespace options_dialog_folder_test {
// Plays the prompt: the chooser button pressed `clicks` times, then the dialog ended with `end`.
ModalRunner PromptPlayer(int clicks, int end, wxString* shownPath = nullptr, const wxString& picture = {}) {
    // Captures by copy because the runner is kept and called after PromptPlayer has returned. Only
    // the pointer in shownPath is copied, so the caller's string must outlive the modal run.
    return [=](wxDialog& dialog) {
        // The prompt's dialog has the template's id, so only its children are searched.
        wxWindow* browse = SPanel::FindControl(&dialog, 10164);
        EXPECT_NE(browse, nullptr);
        // A missing button is reported by the check above and then skips the clicks. Each click
        // goes straight to the button's own event handling, so the test has to queue the chooser's
        // answers before the prompt runs.
        for (int i = 0; browse && i < clicks; ++i) {
            wxCommandEvent click(wxEVT_BUTTON, 10164);
            click.SetEventObject(browse);
            browse->ProcessWindowEvent(click);
        }
        wxWindow* path = SPanel::FindControl(&dialog, 10163);
        // Read after the clicks, so the caller sees what the path field shows at the end, even
        // when the prompt is then cancelled.
        if (shownPath) *shownPath = OptionsDialogTest::Shown(path);
        // An empty name means no picture. The dialog is on screen just for the capture.
        if (!picture.empty()) {
            dialog.Show();
            EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, picture));
            dialog.Hide();
        }
        // This code alone decides how the prompt ended; neither OK nor Cancel is clicked.
        return end;
    };
}

wxString ScreenshotPath(const char* name) { return wxGetCwd() + "/screenshots/options-dialog-" + name + ".png"; }

class FolderPromptTest : public OptionsDialogTest {
protected:
    // Runs the prompt on the working record of a dialog built in folder prompt mode. The path is
    // both input and output: it holds the starting folder on entry and whatever AskForFolder
    // leaves in it on return.
    bool Ask(wxString& path) {
        auto carrier = std::make_unique<KWOptions>(nullptr, OptsDb(), DocDb(), "Data Folder",
                                                   KWOptions::kFolderPromptMode);
        wxFrame parent(nullptr, wxID_ANY, "parent");
        const bool ok = AskForFolder(carrier->GetOpts(), &parent, "Where the library lives", "Data Folder", path);
        // The carrier is never shown: no page was built for it.
        EXPECT_EQ(carrier->GetCurrentPage(), nullptr);
        return ok;
    }
    testsupport::ScratchFolder m_dir{"kwprompt"};
};

// The rows cross pressing the chooser or not with Cancel or OK. Row two (one click, Cancel) is the
// telling one: the folder exists afterwards, yet the path is still start. Only row four hands the
// new folder back.
TEST_F(FolderPromptTest, CancelledLeavesThePathAloneButAChosenMissingFolderIsMadeAtOnce) {
    const wxString start = m_dir / "start";
    const wxString missing = m_dir / "new/deeper/library";
    const struct {
        int clicks;
        int end;
        bool ok;
        wxString expected;
    } cases[] = {
        {0, SPanel::kCancelId, false, start},
        {1, SPanel::kCancelId, false, start},
        {0, SPanel::kOkId, true, start},
        {1, SPanel::kOkId, true, missing},
    };
    for (const auto& c : cases) {
        // Rows two and four create the folder. Without this removal row three, which has no click
        // and expects no folder, would find the one left by row two.
        wxFileName::Rmdir(m_dir / "new", wxPATH_RMDIR_RECURSIVE);
        // An answer is queued just for the rows that open the chooser, one for the one press.
        if (c.clicks) Answers().Choose(QuestionKind::Folder, missing);
        wxString shown;
        SetModalRunner(PromptPlayer(c.clicks, c.end, &shown));
        wxString path = start;
        EXPECT_EQ(Ask(path), c.ok);
        EXPECT_EQ(path, c.expected);
        // Depends on the click and not on how the prompt ended.
        EXPECT_EQ(wxDirExists(missing), c.clicks > 0);
        EXPECT_EQ(shown, c.clicks ? missing : start);
        // The test for an empty list keeps back() from being called on it.
        if (c.clicks && !Answers().Asked().empty()) {
            EXPECT_EQ(Answers().Asked().back().value, start);  // the chooser starts at the path shown
            EXPECT_EQ(Answers().Asked().back().message, "Where the library lives");
        }
    }
}

TEST_F(FolderPromptTest, AChooserCancelledOrAFolderThatCannotBeMadeKeepsThePath) {
    const wxString start = m_dir / "start";
    wxFFile blocker(m_dir / "file", "w");  // a file where a parent folder would have to go
    blocker.Close();
    // The two folder answers serve the two presses played below: the first is cancelled, the
    // second names a folder under a plain file. After both, the field must still show start.
    Answers().Cancel(QuestionKind::Folder);
    Answers().Choose(QuestionKind::Folder, m_dir / "file/below");
    Answers().Press(4);  // the report that the folder could not be made
    wxString shown;
    SetModalRunner(PromptPlayer(2, SPanel::kOkId, &shown));
    wxString path = start;
    // True because the prompt ended with OK; a failed choice changes neither that answer nor the
    // path.
    EXPECT_TRUE(Ask(path));
    EXPECT_EQ(path, start);
    EXPECT_EQ(shown, start);
}

TEST_F(FolderPromptTest, PicturesOfThePromptAndOfAPage) {
    // The picture is taken after the press, so it shows the chosen folder and not the starting
    // one. The answer of Ask does not matter here.
    Answers().Choose(QuestionKind::Folder, m_dir / "chosen");
    SetModalRunner(PromptPlayer(1, SPanel::kCancelId, nullptr, ScreenshotPath("folder-prompt")));
    wxString path = m_dir / "start";
    Ask(path);

    auto dialog = Open(7876);
    dialog->Show();
    EXPECT_TRUE(testsupport::SaveScreenshot(dialog.get(), ScreenshotPath("general")));
    PressPageButton(*dialog, 8012);
    EXPECT_TRUE(testsupport::SaveScreenshot(dialog.get(), ScreenshotPath("appearance")));
    dialog->Hide();
}

// What the ways into the dialog built, seen by the modal runner.
struct Seen {
    int mode = -1;
    wxString title;
    wxWindow* parent = nullptr;
    // Zero is also the id a dialog reports when it shows no page.
    int page = 0;
    // Starts at -2, which is none of the arguments 3, 0 and -1 given in the add-on test, so a
    // value that was not written stands out.
    int filter = -2;
};

class OptionsDialogEntryTest : public OptionsDialogTest {
protected:
    // Replaces the modal loop with a runner that copies the dialog's state into seen, since the
    // dialog belongs to the function under test. The end code is captured by value, so a test that
    // wants another ending calls Watch again.
    void Watch(int end) {
        SetModalRunner([this, end](wxDialog& dialog) {
            auto* options = dynamic_cast<KWOptions*>(&dialog);
            EXPECT_NE(options, nullptr);
            // The braces make this an int, so that both return statements give the lambda the same
            // type.
            if (!options) return int{SPanel::kCancelId};
            // Nothing shows the dialog here, so the init event that showing a wxDialog sends is
            // sent by hand before the state is read.
            dialog.InitDialog();
            // Filled by position: the order must match the members of Seen.
            seen = {options->GetMode(), options->GetTitle(), options->GetParent(), options->GetCurrentPageId(),
                    options->GetOpts().GetInt(OptsField::AddOnFilter)};
            // OK goes through the real button; the other endings are just returned as codes.
            if (end == SPanel::kOkId) Click(*options, SPanel::kOkId);
            return end;
        });
    }
    Seen seen;
};

TEST_F(OptionsDialogEntryTest, ThePreferencesOpenAtTheAskedPageAndAnswerWhetherOkWasPressed) {
    Watch(SPanel::kOkId);
    wxFrame parent(nullptr, wxID_ANY, "parent");
    EXPECT_TRUE(RunOptionsDialog(&parent, DocDb(), 7998));
    EXPECT_EQ(seen.page, 7998);
    EXPECT_EQ(seen.title, "Options");
    EXPECT_EQ(seen.parent, &parent);
    Watch(SPanel::kCancelId);
    // The second run overwrites seen, so the page checked next is that of the cancelled dialog.
    EXPECT_FALSE(RunOptionsDialog(&parent, DocDb(), 7973));
    EXPECT_EQ(seen.page, 7973);
}

TEST_F(OptionsDialogEntryTest, TheDocumentsAboutCommandOpensTheAboutPageWithoutAParent) {
    InstallOptionsDialogHooks();
    Watch(SPanel::kOkId);
    EXPECT_TRUE(m_document->ShowAbout());
    // Both hooks are emptied before the checks, so later tests do not find them installed.
    KWDocument::SetAboutHook({});
    GetFrameHooks().showAbout = {};
    EXPECT_EQ(seen.mode, KWOptions::kAboutMode);
    EXPECT_EQ(seen.page, KWOptions::kAboutMode);
    EXPECT_EQ(seen.title, "About");
    EXPECT_EQ(seen.parent, nullptr);
}

// Titled by the short name of the add-ons menu, not by its menu name "Add-Ons...".
TEST_F(OptionsDialogEntryTest, TheAddOnPageIsTitledByItsShortNameAndTakesTheFilterOnlyWhenOneIsGiven) {
    // The temporary dialog is gone at the end of this statement; just the number is kept, as the
    // value expected when no filter is given.
    const int shipped = OptionsDialogTest::Open(7876)->GetOpts().GetInt(OptsField::AddOnFilter);
    Watch(SPanel::kCloseId);
    // Given 3, the record holds 3. Given 0, it holds 0, so zero counts as a filter. Given -1, it
    // keeps the shipped value.
    for (const auto& [given, expected] : {std::pair{3, 3}, std::pair{0, 0}, std::pair{-1, shipped}}) {
        Answers().Press(wxOK);  // no cloud layer: the add-on list cannot be fetched
        ShowAddOnsDialog(DocDb(), given);
        EXPECT_EQ(seen.mode, KWOptions::kAddOnsMode);
        EXPECT_EQ(seen.title, "Add-ons");
        EXPECT_EQ(seen.title, ResourceShortName(KWOptions::kAddOnsMode));
        EXPECT_EQ(seen.filter, expected) << given;
    }
}

TEST_F(OptionsDialogTest, HelpAsksForTheCurrentPagesTopic) {
    std::vector<wxString> opened;
    // The launcher holds a reference to the local list, so it is taken out again at the end of the
    // test.
    SetBrowserLauncher([&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    // Mode 0 opens the dialog with no page, and Help then asks for topic 0.
    for (const auto& [mode, rid] : {std::pair{8012, 8012}, std::pair{0, 0}}) {
        auto dialog = Open(mode);
        // The expected outcome follows the disk: with the help file present its address is opened,
        // otherwise a message names the missing path.
        const bool pageThere = wxFileExists(GetHelpPagePath(GetHelpTopic(rid)));
        // Queued before the click, because the message comes up while the click is handled.
        if (!pageThere) Answers().Press(4);
        opened.clear();
        Click(*dialog, SPanel::kHelpId);
        if (pageThere) {
            // Stops here on a mismatch, so that the next line does not read from an empty list.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_NE(opened[0].Find(GetHelpTopic(rid)), wxNOT_FOUND);
        } else {
            EXPECT_NE(Answers().Asked().back().message.Find(GetHelpPagePath(GetHelpTopic(rid))), wxNOT_FOUND);
        }
    }
    SetBrowserLauncher(nullptr);
}
}  // namespace
