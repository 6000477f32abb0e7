// The recipe window in the running program: Print (Ctrl+P's command) prints what was just typed
// on the design page, without storing it.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "corekit/ui/SBook.h"
#include "recipe/RecipeSchema.h"
#include "support/ScratchFolder.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace {
using apptest::AppTest;
using apptest::SetOption;
using testsupport::Answers;
namespace R = RecipeField;

constexpr const char* kShippedRecipe = "Backyard Pale Ale";
constexpr int kRecipeEditorOption = 7551;  // 0: a recipe opens in the tab of the list
constexpr int kPrint = 7365, kRecipeBook = 8029;

class RecipeWindowPrint : public AppTest {};

TEST_F(RecipeWindowPrint, PrintsWhatWasJustTypedOnTheDesignPage) {
    SetOption(9944, 0);  // no welcome notice
    SetOption(kRecipeEditorOption, 0);
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main);
    SView* recipes = main->GetActiveView();
    ASSERT_TRUE(recipes && recipes->GetListCtrl());
    const long row = usabletest::FindRow(recipes->GetListCtrl(), kShippedRecipe);
    ASSERT_GE(row, 0);
    const BData recipe(recipes->db, recipes->GetListCtrl()->RecordAt(row));
    usabletest::DoubleClickRow(recipes->GetListCtrl(), row);
    ASSERT_TRUE(usabletest::WaitFor([&] { return main->GetActiveView() != recipes; })) << "no editor opened";
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(main->GetActiveView(), kRecipeBook));
    ASSERT_NE(book, nullptr) << "the recipe opened without its book of pages";
    auto* name = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(book->GetCurrentPage(), R::Name));
    ASSERT_NE(name, nullptr);
    name->SetValue("Typed Just Before Printing");

    Answers().Cancel(QuestionKind::Print);
    wxCommandEvent print(wxEVT_MENU, kPrint);
    main->GetEventHandler()->ProcessEvent(print);
    ASSERT_FALSE(Answers().Asked().empty());
    const Question& asked = Answers().Asked().back();
    ASSERT_EQ(asked.kind, QuestionKind::Print);
    EXPECT_NE(testsupport::ReadBytes(asked.value).find("Typed Just Before Printing"), std::string::npos)
        << asked.value;
    EXPECT_EQ(recipe.GetStringValue(R::Name), kShippedRecipe) << "printing stored the recipe";
    CloseAndExit();
}
}  // namespace
