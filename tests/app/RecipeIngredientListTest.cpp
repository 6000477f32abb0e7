// The recipe editor's ingredient list in the running program: the shipped recipe, opened by a
// double click in the main window's recipe list, shows each of its ingredients, of every kind,
// with its name, amount and type.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <tuple>

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientTypes.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SListCtrl.h"
#include "recipe/RecipeSchema.h"
#include "support/Screenshot.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace recipe_ingredient_list_test {
using apptest::AppTest;
using apptest::kRecipeEditorOption;
using apptest::kShippedRecipe;
using apptest::SetOption;
namespace R = RecipeField;


struct Row {
    wxString amount, name, type;
    bool operator==(const Row& other) const = default;
    bool operator<(const Row& other) const {
        return std::tie(name, amount, type) < std::tie(other.name, other.amount, other.type);
    }
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.amount.utf8_str() << " | " << row.name.utf8_str() << " | " << row.type.utf8_str();
}

// The rows as the list shows them: its first three columns are amount, name and type.
std::set<Row> ShownRows(const SListCtrl& list) {
    std::set<Row> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        rows.insert({list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)});
    return rows;
}

// The same three texts read from the recipe's records themselves.
std::set<Row> RecordRows(BDb* db, const BData& ingredients) {
    std::set<Row> rows;
    for (int handle : ingredients.TableItems()) {
        const BData item(db, handle);
        Row row;
        item.ToString(GenericId::Amount, row.amount, TextWithUnits);
        item.ToString(GenericId::LongName, row.name, TextWithUnits);
        item.ToString(GenericId::TypeText, row.type, TextWithUnits);
        rows.insert(row);
    }
    return rows;
}

class RecipeIngredientListTest : public AppTest {};

TEST_F(RecipeIngredientListTest, TheShippedRecipeListsEveryIngredientWithNameAmountAndType) {
    SetOption(9944, 0);  // no welcome notice
    SetOption(kRecipeEditorOption, 0);
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    SView* recipes = main->GetActiveView();
    ASSERT_TRUE(recipes && recipes->GetListCtrl());
    const long row = usabletest::FindRow(recipes->GetListCtrl(), kShippedRecipe);
    ASSERT_GE(row, 0) << kShippedRecipe;
    const BData recipe(recipes->db, recipes->GetListCtrl()->RecordAt(row));
    usabletest::DoubleClickRow(recipes->GetListCtrl(), row);
    ASSERT_TRUE(usabletest::WaitFor([&] { return main->GetActiveView() != recipes; })) << "no editor opened";
    SView* editor = main->GetActiveView();
    auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(editor, R::Ingredients));
    ASSERT_NE(list, nullptr) << "the editor has no ingredient list";

    // The shipped recipe holds three hops, three grains, a misc, a yeast and a water.
    const BData ingredients(recipe.GetDb(), recipe.GetLink(R::Ingredients));
    std::map<int, int> kinds;
    for (long r = 0; r < list->GetItemCount(); ++r) ++kinds[BData(recipe.GetDb(), list->RecordAt(r)).GetSchemaId()];
    const std::map<int, int> shipped = {{HopsField::TypeId, 3}, {GrainField::TypeId, 3}, {MiscField::Type, 1},
                                        {YeastField::TypeId, 1}, {WaterField::Type, 1}};
    EXPECT_EQ(kinds, shipped);
    EXPECT_EQ(list->GetItemCount(), ingredients.TableSize());
    const std::set<Row> shown = ShownRows(*list);
    EXPECT_EQ(shown, RecordRows(recipe.GetDb(), ingredients));
    for (const Row& r : shown) EXPECT_FALSE(r.name.empty() || r.amount.empty() || r.type.empty()) << r.name;
    // The editor's page scrolled down to the list, as a user would.
    for (wxWindow* w = list->GetParent(); w; w = w->GetParent())
        if (auto* page = dynamic_cast<wxScrolledWindow*>(w)) {
            int unitX = 1, unitY = 1;
            page->GetScrollPixelsPerUnit(&unitX, &unitY);
            const int y = page->CalcUnscrolledPosition(list->GetPosition()).y;
            if (unitY > 0) page->Scroll(-1, y / unitY);
            break;
        }
    Idle();
    testsupport::SaveScreenshot(main, "screenshots/recipe-editor-ingredients.png");
    CloseAndExit();
}
}  // namespace
