// Mead nutrients, honey share, sulphite and sorbate. A 5 gal mead at est_og 1.100: 500 points
// from 173.913 oz (500 / 46 lb) of honey at 100 % yield; 1.100 is 23.7689 Plato.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "brewing/RecordTypeText.h"
#include "recipe/MeadNutrients.h"

namespace mead_nutrients_test {
namespace R = RecipeField;
constexpr int kHoney = 7;

class MeadNutrients : public FigureFixtureTest {
protected:
    BData Mead(double batch = 640) {
        BData recipe = MakeRecipe(RecipeType::Mead, {batch, 0, 640});
        Fermentable(recipe, "Honey", kHoney, 16 * 500.0 / 46, 100, 1, GrainPhase::Primary);
        return recipe;
    }
};

// 5 x 23.7689 x 10 x 0.9 = 1069.60: / 50 = 21.392 (method 0), / 100 = 10.696 (method 1); each
// in four additions.
TEST_F(MeadNutrients, NutrientsByMethodAndYeastFactor) {
    const struct {
        int method, factor;
        double totalO, additionO, totalK, additionK;
    } cases[] = {
        {0, 1, 21.392, 5.348, 0, 0},
        {1, 1, 0, 0, 10.696, 2.674},
        {0, 0, 21.392 * 0.75 / 0.9, 21.392 * 0.75 / 0.9 / 4, 0, 0},
        {1, 2, 0, 0, 10.696 * 1.25 / 0.9, 10.696 * 1.25 / 0.9 / 4},
    };
    for (const auto& c : cases) {
        BData recipe = Mead();
        ASSERT_NEAR(recipe.GetDouble(R::EstOg), 1.100, 1e-9);
        recipe.SetInt(R::MeadMethod, c.method);
        recipe.SetInt(R::YeastFactor, c.factor);
        EXPECT_NEAR(recipe.GetDouble(R::TotFermO), c.totalO, 1e-3);
        EXPECT_NEAR(recipe.GetDouble(R::FermO), c.additionO, 1e-3);
        EXPECT_NEAR(recipe.GetDouble(R::TotFermK), c.totalK, 1e-3);
        EXPECT_NEAR(recipe.GetDouble(R::FermK), c.additionK, 1e-3);
        const double addition = c.method ? recipe.GetDouble(R::FermK) : recipe.GetDouble(R::FermO);
        EXPECT_EQ(recipe.GetStringValue(R::Nutrients), wxString::Format(ResourceValue(9622), addition));
    }
}

// e^(2.21828 pH - 4.27809); a mistyped pH stays finite.
TEST_F(MeadNutrients, RecommendedSo2FollowsThePh) {
    const struct {
        double ph, so2;
    } cases[] = {{3.4, 26.16}, {3.0, 10.77}, {3.6, 40.76}};
    for (const auto& c : cases) {
        BData recipe = Mead();
        recipe.SetDouble(R::FinalPh, c.ph);
        EXPECT_NEAR(recipe.GetDouble(R::RecommendSo2), c.so2, 0.005) << c.ph;
    }
    BData recipe = Mead();
    recipe.SetDouble(R::FinalPh, 1e6);
    EXPECT_TRUE(std::isfinite(recipe.GetDouble(R::RecommendSo2)));
}

// Bottling 5 gal: 5 x 3.785 x (30 - 0) / 576 = 0.9857 g; sorbate 5 x 1.25 = 6.25 g. Above the
// target the SO2 figure is negative: 5 x 3.785 x (30 - 40) / 576.
TEST_F(MeadNutrients, SulphiteAndSorbateFromTheBottlingVolume) {
    const struct {
        double free, grams;
    } cases[] = {{0, 0.98567708}, {40, -0.32855903}};
    for (const auto& c : cases) {
        BData recipe = Mead();
        recipe.SetDouble(R::FreeSo2, c.free);
        recipe.SetDouble(R::So2Target, 30);
        EXPECT_NEAR(recipe.GetDouble(R::So2Grams), c.grams, 1e-6);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Sorbate), 6.25);
    }
}

// Honey 16 oz in the primary (46 points) against 16 oz sugar in the sparge (46, counted in
// the total only): 50 %; honey at bottling counts in neither part; no fermentables: 0.
TEST_F(MeadNutrients, HoneyShareCountsFermentingPhasesAndTheSparge) {
    BData recipe = MakeRecipe(RecipeType::Mead, {640, 0, 640});
    EXPECT_EQ(recipe.GetDouble(R::PctHoney), 0);
    Fermentable(recipe, "Honey", kHoney, 16, 100, 1, GrainPhase::Primary);
    Fermentable(recipe, "Sugar", GrainType::Sugar, 16, 100, 0, GrainPhase::Sparge);
    EXPECT_NEAR(recipe.GetDouble(R::PctHoney), 50, 1e-9);
    Fermentable(recipe, "Bottling honey", kHoney, 16, 100, 1, GrainPhase::Bottling);
    EXPECT_NEAR(recipe.GetDouble(R::PctHoney), 50, 1e-9);
}
}  // namespace
