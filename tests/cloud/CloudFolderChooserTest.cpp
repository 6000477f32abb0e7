// The folder chooser's cloud branch with the program's own hook: the cloud folders offered as a
// bare tree, a chosen one answered as its folder table of the Cloud root, the tree freed after.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "brewing/Kettlewise.h"
#include "brewing/NotesSchema.h"
#include "cloud/CloudFolderChoices.h"
#include "cloud/CloudFolderTree.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/SPanel.h"
#include "documents/RootTables.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudFrameFixture.h"

namespace cloud_folder_chooser_test {

class CloudFolderChooserTest : public cloudframe::CloudFrameTest {
protected:
    void SetUp() override {
        CloudFrameTest::SetUp();
        choices = std::make_unique<CloudFolderChoices>(*doc);
        SetCloudFolderHook(choices.get());
    }
    void TearDown() override {
        SetCloudFolderHook(nullptr);
        choices.reset();
        CloudFrameTest::TearDown();
    }
    int Folder(const char* name, int id, int parent) {
        return AddCloudFolderTable(&Db(), BData(&Db(), AppendCloudFolder(&Db(), wxString(name), id, parent, 1)));
    }
    // The folder of the offered tree that carries the folder id; 0 when none.
    int Offered(int folder, int id) {
        for (int handle : BData(&Db(), folder).TableItems()) {
            const BData item(&Db(), handle);
            if (!item.IsTable()) continue;
            if (item.GetInt(Fid::TExtra) == id) return handle;
            if (const int found = Offered(handle, id)) return found;
        }
        return 0;
    }
    // The user picks the offered folder of that id in the chooser and presses OK.
    int Choose(int id) {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = nullptr;
            for (wxWindow* child : dialog.GetChildren())
                if (!pane) pane = dynamic_cast<SPanel*>(child);
            EXPECT_NE(pane, nullptr);
            // The chooser hands its tree to the pane in the note it shows.
            const int offered = pane ? Offered(pane->GetRecord().GetInt(NotesField::Priority), id) : 0;
            EXPECT_NE(offered, 0) << id;
            SetChosenFolder(offered);
            return static_cast<int>(SPanel::kOkId);
        });
        return Kettlewise::ChooseFolder(frame, &Db(), true);
    }

    std::unique_ptr<CloudFolderChoices> choices;
};

TEST_F(CloudFolderChooserTest, AChosenCloudFolderIsItsFolderTableAndTheOfferedTreeIsFreed) {
    const int ales = Folder("Koelsch", 11, 0);
    const int pale = Folder("Weizen", 12, 11);
    Folder("Loop", 21, 22);
    Folder("Back", 22, 21);  // a loop of parents hangs from no top-level folder: not offered
    const struct {
        int id;
        int answer;
    } cases[] = {{12, pale}, {11, ales}};
    for (const auto& c : cases) {
        const size_t blocks = Db().BlockCount();
        EXPECT_EQ(Choose(c.id), c.answer) << c.id;
        EXPECT_EQ(Db().BlockCount(), blocks) << c.id;
    }
}

TEST_F(CloudFolderChooserTest, TheOfferedTreeHoldsOnlyFoldersEachCarryingItsFolderId) {
    Folder("Ales", 11, 0);
    Folder("Pale", 12, 11);
    Folder("Loop", 21, 22);
    Folder("Back", 22, 21);
    cloudrecords::NewCloudEntry(Db(), "Bitter", 5, 11);
    BData copy(&Db(), choices->CopyCloudFolder(&Db()));
    ASSERT_EQ(copy.TableSize(), 1);
    BData ales(&Db(), copy.TableGetAt(0));
    EXPECT_EQ(ales.GetInt(Fid::TExtra), 11);
    ASSERT_EQ(ales.TableSize(), 1);
    BData pale(&Db(), ales.TableGetAt(0));
    EXPECT_EQ(pale.GetInt(Fid::TExtra), 12);
    EXPECT_EQ(pale.TableSize(), 0);
    // A folder of a parent loop copies each folder once on the way down.
    BData loop(&Db(), CopyCloudFolderStructure(&Db(), FindCloudFolderTable(&Db(), 21)));
    ASSERT_EQ(loop.TableSize(), 1);
    EXPECT_EQ(BData(&Db(), loop.TableGetAt(0)).TableSize(), 0);
    loop.Delete();
    copy.Delete();
}

}  // namespace
