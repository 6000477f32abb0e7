// Replacing a cloud recipe on the service's stand-in with one the user picks in the cloud
// recipe chooser.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/frame.h>

#include "cloud/ui/CloudPages.h"
#include "corekit/data/BCommand.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudFixture.h"

namespace replace_chooser_test {
namespace C = CloudField;

class ReplaceChooserTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        AttachCloudPages();
        frame = new wxFrame(nullptr, wxID_ANY, "Kettlewise");
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        CloudProgramTypesTest::TearDown();
    }
    // The replace command on the entry, as the cloud list issues it.
    std::unique_ptr<BCommand> ReplaceCommand(const BData& entry) {
        auto cmd = std::make_unique<BCommand>();
        cmd->commandId = 8785;
        cmd->frame = frame;
        cmd->db = &doc->GetDb();
        cmd->cloudFlag = true;
        cmd->currentItem = entry.GetId();
        cmd->selectionCount = 1;
        return cmd;
    }
    wxFrame* frame = nullptr;
};

TEST_F(ReplaceChooserTest, ThePickedRecipeReplacesTheCurrentOneOnTheService) {
    BDb& db = doc->GetDb();
    const BData pale = cloudrecords::NewCloudEntry(db, "Pale", 11, 0);
    cloudrecords::NewCloudEntry(db, "Stout", 12, 0);
    cloudrecords::NewCloudEntry(db, "Mild", 13, 0);
    account->Serve("/ReplaceRecipe.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    // The lists asked for after the swap name what the table holds.
    account->Serve("/GetRecipes.php", [](const auto&) {
        return testsupport::Reply{200, "Success\n1000\n11\n2026-03-01 10:00:00\n12\n2026-03-01 10:00:00\n13\n2026-03-01 10:00:00\n"};
    });
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    ASSERT_TRUE(LogIn());
    // The cancelled pass has to come first: it expects no replace request at all, and the Stout
    // pass then expects exactly one in the same record of requests.
    for (const char* pick : {"", "Stout"}) {
        SCOPED_TRACE(pick);
        wxString title;
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            if (!*pick) return int{SPanel::kCancelId};
            const int answer = testsupport::PickNamedRow(dialog, pick);
            dialog.Show();
            EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/CloudReplaceChooser.png"));
            return answer;
        });
        const size_t undoable = doc->GetUndoList().size();
        const size_t blocks = db.BlockCount();
        BCommand* cmd = ReplaceCommand(pale).release();
        // ProcessCommand owns the released command once it returns true; on false it still belongs
        // to the caller and is deleted here.
        if (!doc->ProcessCommand(cmd)) delete cmd;
        EXPECT_EQ(doc->GetUndoList().size(), undoable) << "a replaced recipe cannot come back";
        EXPECT_EQ(db.BlockCount(), blocks) << "the chooser and the command leave no records behind";
        EXPECT_EQ(title, "Replace");
        ASSERT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
        const auto replaces = RequestsTo("/ReplaceRecipe.php");
        if (!*pick) {
            EXPECT_TRUE(replaces.empty());
            continue;
        }
        ASSERT_EQ(replaces.size(), 1u);
        // id is the current entry, 11, and id2 the picked Stout, 12. The password's ampersand
        // travels as %26, since a bare one would start a new form field.
        EXPECT_EQ(replaces[0].body, "uname=brewer&password=s3cret%20pass%26word&id=11&id2=12");
        EXPECT_EQ(RequestsTo("/GetRecipes.php").size(), 1u) << "the lists are asked for again";
    }
    EXPECT_TRUE(messages.empty());
}
}  // namespace
