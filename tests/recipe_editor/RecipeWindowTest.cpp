// The recipe window: eight pages on the window pane's one working copy.
#include <gtest/gtest.h>

#include <iterator>

#include "corekit/data/BDb.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace recipe_window_test {
using editortest::RecipeEditorTest;
namespace R = RecipeField;

class RecipeWindow : public RecipeEditorTest {
protected:
    // Records of the library and the recipe: texts have handles of their own, and each list
    // control keeps a table of the rows it shows.
    int RecordCount() {
        int count = 0;
        for (int handle = BPool::kFirstRecordHandle; handle < Db().GetRecordCounter(); ++handle)
            if (Db().Exists(handle) && !BData(&Db(), handle).IsTable()) ++count;
        return count;
    }
};

// Pages that duplicated the recipe would lose what another page typed, and add records.
TEST_F(RecipeWindow, EightPagesEditTheWindowsOneCopyAndMakeNoRecords) {
    const BData recipe = NewRecipe(RecipeType::AllGrain);
    SPanel* window = OpenWindow(recipe);
    SBook* book = Book();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), static_cast<int>(std::size(recipe_window::kPages)));
    EXPECT_EQ(book->GetCurrentPageId(), recipe_window::kDesignPage);
    const int copy = window->GetWorkingCopy().GetId();
    EXPECT_NE(copy, recipe.GetId()) << "the window edits a duplicate";
    const int recordsWithOnePage = RecordCount();

    TypeInto(Design(), R::Name, "Typed on the design page");
    TypeInto(Design(), R::Brewer, "Design Brewer");
    EXPECT_EQ(window->GetWorkingCopy().GetStringValue(R::Name), "Typed on the design page");
    for (int index = 1; index < book->GetPageCount(); ++index) {
        book->SelectPage(index);
        Idle();
        SPanel* page = book->GetCurrentPage();
        EXPECT_EQ(page->GetWorkingCopy().GetId(), copy) << recipe_window::kPages[index];
        EXPECT_FALSE(page->IsBuildPending()) << recipe_window::kPages[index];
    }
    EXPECT_EQ(RecordCount(), recordsWithOnePage);

    // The notes page shows the brewer typed on the design page.
    ASSERT_TRUE(book->SelectPageById(8222));
    Idle();
    wxTextCtrl* brewer = Text(book->GetCurrentPage(), R::Brewer);
    ASSERT_NE(brewer, nullptr);
    EXPECT_EQ(brewer->GetValue(), "Design Brewer");
    EXPECT_EQ(recipe.GetStringValue(R::Name), "Test Ale") << "the stored recipe changes only on save";
}

// Only the design page is built when the window opens; the rest at their first showing.
TEST_F(RecipeWindow, LaterPagesAreBuiltAtTheirFirstShowing) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    SBook* book = Book();
    ASSERT_NE(book, nullptr);
    for (int index = 0; index < book->GetPageCount(); ++index) {
        book->SelectPage(index, true);  // shown without activation: still waiting
        EXPECT_EQ(book->GetCurrentPage()->IsBuildPending(), index != 0) << recipe_window::kPages[index];
    }
}

TEST_F(RecipeWindow, MashPageIsForPartialMashAndAllGrainOnly) {
    for (int type = RecipeType::Extract; type <= RecipeType::Wine; ++type) {
        OpenWindow(NewRecipe(type));
        EXPECT_EQ(Book()->IsPageEnabled(recipe_window::kMashPage), type == 1 || type == 2) << "type " << type;
        m_window->Destroy();
        Idle();
    }
}

// Showing a page marks it for a rebuild at idle time, except the brew steps, whose watches run on.
TEST_F(RecipeWindow, ShownPagesAreRebuiltButTheBrewStepsPage) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    SBook* book = Book();
    ASSERT_TRUE(book->SelectPageById(recipe_window::kBrewStepsPage));
    EXPECT_FALSE(book->GetCurrentPage()->rebuildRequested);
    ASSERT_TRUE(book->SelectPageById(8222));
    EXPECT_TRUE(book->GetCurrentPage()->rebuildRequested);
    Idle();
    EXPECT_FALSE(book->GetCurrentPage()->rebuildRequested);
}

// In a window smaller than the design page, scrolling reaches the right-hand buttons and the
// lowest profile.
TEST_F(RecipeWindow, AWindowSmallerThanItsPageScrollsToEveryControl) {
    SPanel* window = OpenWindow(NewRecipe(RecipeType::AllGrain));
    Idle();
    const wxSize client = window->GetClientSize();
    ASSERT_LT(client.x, Design()->GetBestSize().x) << "the fixture's window is meant to be narrower than the page";
    window->Scroll(100000, 100000);
    for (int id : {7453, 9392, R::AgeName}) {
        SCOPED_TRACE(id);
        wxWindow* control = SPanel::FindControl(Design(), id);
        ASSERT_NE(control, nullptr);
        const wxRect shown(window->ScreenToClient(control->GetScreenPosition()), control->GetSize());
        EXPECT_TRUE(wxRect(client).Contains(shown)) << shown.x << "," << shown.y << " in " << client.x << "x" << client.y;
    }
}

// The window pane's transfer goes to the page shown: what is typed there reaches the copy.
TEST_F(RecipeWindow, WindowTransferReadsTheCurrentPage) {
    SPanel* window = OpenWindow(NewRecipe(RecipeType::AllGrain));
    Text(Design(), R::Brewer)->ChangeValue("Typed without an event");
    EXPECT_NE(window->GetWorkingCopy().GetStringValue(R::Brewer), "Typed without an event");
    EXPECT_TRUE(window->TransferData(true));
    EXPECT_EQ(window->GetWorkingCopy().GetStringValue(R::Brewer), "Typed without an event");
}
}  // namespace
