// The Cloud list shows one folder at a time: its subfolders and entries, with the way down to it
// as the title's breadcrumb; going back shows the parent.
#include <gtest/gtest.h>

#include "cloud/CloudFolderTree.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "tests/cloud/CloudFrameFixture.h"

namespace cloud_folder_view_test {

class CloudFolderViewTest : public cloudframe::CloudFrameTest {
protected:
    int Folder(const char* name, int id, int parent) {
        return AddCloudFolderTable(&Db(), BData(&Db(), AppendCloudFolder(&Db(), wxString(name), id, parent, 1)));
    }
    // The names of the list's rows in order.
    static std::vector<wxString> Rows(SView* view) {
        std::vector<wxString> names;
        SListCtrl* rows = view->GetListPane()->GetList();
        for (long row = 0; row < rows->GetItemCount(); ++row) names.push_back(rows->GetItemText(row));
        return names;
    }
};

TEST_F(CloudFolderViewTest, TheListShowsTheCurrentFolderAndItsBreadcrumbAndGoesBackAStep) {
    const int ales = Folder("Ales", 11, 0);
    const int pale = Folder("Pale Ales", 12, 11);
    NewCloudEntry("Porter", 101, 0);
    NewCloudEntry("Bitter", 102, 11);
    NewCloudEntry("American Pale", 103, 12);
    NewCloudEntry("India Pale", 104, 12);
    SView* view = OpenCloudList();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetListPane(), nullptr);
    EXPECT_EQ(Rows(view), (std::vector<wxString>{"Ales", "Porter"}));

    BData folder(&Db(), pale);
    client->ShowCloudFolder(view, &folder, 0);
    EXPECT_EQ(CloudRoot().GetInt(Fid::TExtra), 12);
    EXPECT_EQ(view->folderPath, (std::vector<int>{0, ales, pale}));
    EXPECT_EQ(Rows(view), (std::vector<wxString>{"American Pale", "India Pale"}));
    Save("CloudListTwoLevelsDown.png");

    doc->GoBackInView(view);
    EXPECT_EQ(CloudRoot().GetInt(Fid::TExtra), 11);
    EXPECT_EQ(view->folderPath, (std::vector<int>{0, ales}));
    EXPECT_EQ(Rows(view), (std::vector<wxString>{"Pale Ales", "Bitter"}));
}

}  // namespace
