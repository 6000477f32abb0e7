// Pictures of the views the dispatcher opens, as the user sees them: a library list with its
// preview, the report view of one record, and a recipe in the default layout of its template.
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_pictures_test {

class DispatchPicturesTest : public DispatchTest {};

TEST_F(DispatchPicturesTest, ALibraryListWithItsPreviewARecordReportAndARecipeInTheDefaultLayout) {
    frame->SetClientSize(900, 640);
    frame->notebook->SetSize(frame->GetClientSize());
    SetOption(7524, 1);  // the preview below the list
    SetOption(7548, 1);
    SView* list = OpenList(HopsField::TypeId);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetListPreview(), nullptr);
    Save("dispatch-hops-list.png");

    ASSERT_TRUE(Process(OpenCommand(8948, Hop(0))));
    SView* report = frame->GetActiveView();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetViewType(), 8948);
    Save("dispatch-hop-report.png");

    SetOption(7551, 1);
    BData recipe;
    for (int item : Recipes().TableItems())
        if (!Record(item).IsTable() && !recipe.IsValid()) recipe = Record(item);
    ASSERT_TRUE(Process(OpenCommand(5030, recipe)));
    SView* editor = frame->GetActiveView();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetForm(), nullptr);
    EXPECT_EQ(editor->GetEditorRecord(), recipe.GetId());
    Save("dispatch-recipe-default-layout.png");
}
}  // namespace
}  // namespace dispatchtest
