/*
 * Checks the figures a recipe sums from its ingredient table, and the print scale it takes from
 * the shared options. Each test builds its own recipe with the fixture's helpers and reads the
 * results back through field ids. The expected cost is summed again from the ingredient records.
 */
#include <gtest/gtest.h>

#include "RecipeOpsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/OptionIds.h"
#include "support/TestSupport.h"

namespace recipe_figures_test {
namespace R = RecipeField;
constexpr int kPrintScaleOption = OptionId::PrintScale;

class RecipeFigures : public RecipeOpsTest {
protected:
    void TearDown() override {
        // Puts the option back to its default, so the 150 set by the print scale test does not
        // carry over.
        Corekit::GetOptions().SetDefault(kPrintScaleOption);
        RecipeOpsTest::TearDown();
    }
};

TEST_F(RecipeFigures, TotalsOfGrainsHopsAndCost) {
    BData recipe = NewRecipe();
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash).SetDouble(GrainField::Price, 1.5);
    AddGrain(recipe, "Sugar", 16, GrainPhase::Boil, GrainType::Sugar).SetDouble(GrainField::Price, 2);
    AddHop(recipe, "Bittering", 1.5, HopUse::Boil).SetDouble(HopsField::Price, 3);
    AddHop(recipe, "Dry", 2, HopUse::DryHop);
    AddYeast(recipe, "Ale", false).SetDouble(YeastField::Price, 7);
    // The boil sugar counts as grain, 160 + 16, and the dry hop as hops, 1.5 + 2.
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::GrainWeight), 176);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::TotalHops), 3.5);
    // The cost is each ingredient's own cost, whatever unit its price is per.
    double cost = 0;
    const BData ingredients = Ingredients(recipe);
    for (int i = 0; i < ingredients.TableSize(); ++i) cost += BData(&db, ingredients.TableGetAt(i)).GetDouble(GenericId::Cost);
    // The yeast alone is priced at 7, so more than that shows other ingredients add to the sum.
    EXPECT_GT(cost, 7);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::TotalCost), cost);
}

TEST_F(RecipeFigures, TotalsWithoutIngredientTableAreZeroAfterAnAssertion) {
    BData recipe = NewRecipe();
    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    for (int id : {R::GrainWeight, R::TotalHops, R::TotalCost}) {
        // Cleared for each field, so the count of one belongs to this read alone.
        testsupport::Failures().Clear();
        EXPECT_EQ(recipe.GetDouble(id), 0) << id;
        EXPECT_EQ(testsupport::Failures().assertions.size(), 1u) << id;
    }
}

TEST_F(RecipeFigures, PrintScaleIsTheOption) {
    BData recipe = NewRecipe();
    EXPECT_EQ(recipe.GetInt(R::PrintScale), Corekit::GetOptions().GetInt(kPrintScaleOption));
    Corekit::GetOptions().SetInt(kPrintScaleOption, 150);
    EXPECT_EQ(recipe.GetInt(R::PrintScale), 150);
}
}  // namespace
