// Gravity, colour, attenuation, alcohol, calorie and efficiency figures on small recipes.
// Unless a case says otherwise: 5 gal batch (640 fl oz), no trub loss, 5 gal boil, 75 %
// efficiency, 10 lb pale malt (yield 80) in the mash = 10 x 80 x 0.46 x 0.75 = 276 points,
// so og = 1 + 276 / 5 / 1000 = 1.0552. Shipped options: reference mash 152 F, -1.25 per F, on.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "corekit/services/Corekit.h"
#include "recipe/GravityFigures.h"
#include "recipe/RecipeOperations.h"
#include "support/TestSupport.h"

namespace gravity_figures_test {
namespace R = RecipeField;
constexpr int kReferenceMash = 7537, kPerDegree = 7538, kMashTempOn = 8235, kVolumeUnit = 7518;

class GravityFigures : public FigureFixtureTest {
protected:
    BData PaleRecipe(int recipeType = RecipeType::AllGrain, double trubFlOz = 0) {
        BData recipe = MakeRecipe(recipeType, {640, trubFlOz, 640, 75});
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        return recipe;
    }
};

// The type picks the volume of est_og (and est_fg); the colour always spreads over batch plus
// trub loss. Trub 64 fl oz: 704 fl oz = 5.5 gal.
TEST_F(GravityFigures, ExtractSpreadsGravityOverBatchPlusTrubColourAlwaysDoes) {
    // Colour (3 SRM x 10 lb) / 5.5 gal = 5.4545 MCU -> 1.4922 x 5.4545^0.6859 = 4.8084.
    const struct {
        int type;
        double og, fg;
    } cases[] = {
        {RecipeType::AllGrain, 1.0552, 1.0149040},     // 276 / 5; no yeast: 73 %, 276 x 0.27 / 5
        {RecipeType::Extract, 1.0501818, 1.0135491},  // 276 / 5.5; 276 x 0.27 / 5.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BData recipe = PaleRecipe(c.type, 64);
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), c.og, 1e-6);
        EXPECT_NEAR(recipe.GetDouble(R::EstFg), c.fg, 1e-6);
        EXPECT_NEAR(recipe.GetDouble(R::EstColor), 1.4922 * std::pow(30 / 5.5, 0.6859), 1e-9);
    }
}

// 1 lb sugar (yield 100, 1 SRM) = 46 points in full. At bottling it counts for the final
// gravity (x -0.231) and the colour but not the original gravity; in the sparge for both.
TEST_F(GravityFigures, BottlingSugarCountsForFgAndColourSpargeSugarForOg) {
    const struct {
        int phase;
        double og, fg, srm;
    } cases[] = {
        // (276 x 0.27 - 46 x 0.231) / 5 = 12.778 -> 1.0127780; colour (30 + 1) / 5 = 6.2 MCU
        {GrainPhase::Bottling, 1.0552, 1.0127780, 1.4922 * std::pow(6.2, 0.6859)},
        // og (276 + 46) / 5 -> 1.0644
        {GrainPhase::Sparge, 1.0644, 1.0127780, 1.4922 * std::pow(6.2, 0.6859)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        BData recipe = PaleRecipe();
        Fermentable(recipe, "Sugar", GrainType::Sugar, 16, 100, 1, c.phase);
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), c.og, 1e-6);
        EXPECT_NEAR(recipe.GetDouble(R::EstFg), c.fg, 1e-6);
        EXPECT_NEAR(recipe.GetDouble(R::EstColor), c.srm, 1e-9);
    }
}

// Reference 152 F and -0.5 points per F; no yeast, so a = 73 before the adjustment and
// fg = 1 + 276 x (1 - a / 100) / 5000.
TEST_F(GravityFigures, MashTemperaturePickAdjustsTheAttenuation) {
    Corekit::GetOptions().SetDouble(kReferenceMash, 152);
    Corekit::GetOptions().SetDouble(kPerDegree, -0.5);
    const struct {
        const char* name;
        int type;
        std::vector<double> steps;
        double mashTemp, attenuation;
    } cases[] = {
        {"one step at 158: a - 3", RecipeType::AllGrain, {158}, 158, 70},
        {"170 is limited to 160: a - 4", RecipeType::AllGrain, {170}, 170, 69},
        {"a step 52 F away is ignored", RecipeType::AllGrain, {100}, 152, 73},
        {"148 then 153: 148 holds against the hotter step", RecipeType::AllGrain, {148, 153}, 148, 75},
        {"153 then 148: 153 is nearer", RecipeType::AllGrain, {153, 148}, 153, 72.5},
        {"a rest below 139 does not hold", RecipeType::AllGrain, {135, 153}, 153, 72.5},
        {"no steps: the reference", RecipeType::AllGrain, {}, 152, 73},
        {"partial mash: no adjustment", RecipeType::PartialMash, {158}, 158, 73},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BData recipe = PaleRecipe(c.type);
        for (double step : c.steps) MashSteps(recipe, {step});
        EXPECT_DOUBLE_EQ(AttenuationMashTemp(recipe), c.mashTemp);
        EXPECT_NEAR(recipe.GetDouble(R::EstFg), 1 + 276 * (1 - c.attenuation / 100) / 5000, 1e-9);
    }
    Corekit::GetOptions().SetInt(kMashTempOn, 0);
    BData recipe = PaleRecipe();
    MashSteps(recipe, {158});
    EXPECT_NEAR(recipe.GetDouble(R::EstFg), 1 + 276 * 0.27 / 5000, 1e-9) << "switched off";
}

TEST_F(GravityFigures, TheFirstPrimaryYeastSetsAttenuationAndTolerance) {
    Corekit::GetOptions().SetInt(kMashTempOn, 0);
    BData recipe = PaleRecipe();
    Yeast(recipe, 40, 40, 10, true);  // pitched into the secondary: passed over
    Yeast(recipe, 70, 80, 0);         // 75 %; tolerance 0: no cap
    Yeast(recipe, 90, 90, 1);         // not the first
    EXPECT_NEAR(recipe.GetDouble(R::EstFg), 1 + 276 * 0.25 / 5000, 1e-9);
}

// Breaks, pre-boil and post-mash gravities and the three efficiencies on the All Grain
// fixture: og 1.086204, fg 1.026678 (capped), mash and sparge grains 385.02 points.
TEST_F(GravityFigures, BreaksPreBoilPostMashAndEfficiencies) {
    BData recipe = AllGrainTwoStepStrongYeast();
    const double og = recipe.GetDouble(R::EstOg), fg = recipe.GetDouble(R::EstFg);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::OneThirdBreak), fg + (2.0 / 3) * (og - fg));
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::TwoThirdBreak), fg + (1.0 / 3) * (og - fg));
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::HalfBreak), fg + 0.5 * (og - fg));
    // All 431.02 points over 640 / 768 of the batch's gallons: 1.0718367.
    EXPECT_NEAR(recipe.GetDouble(R::PreBoilOg), 1.0718367, 1e-7);
    // 385.02 / 5 = 77.004 per gallon x 640 / 768 = 64.17 -> 1.06417.
    EXPECT_NEAR(recipe.GetDouble(R::PostMashOg), 1.06417, 1e-9);
    // 64.17 points in 6 gal against 513.36 / 6 at full extraction: 75 %.
    EXPECT_NEAR(recipe.GetDouble(R::EstMashEfficiency), 75, 1e-6);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::DupMashEfficiency), recipe.GetDouble(R::EstMashEfficiency));
    // Measured: 1.060 in 6 gal of wort before the boil -> 60 / 85.56 = 70.126 %.
    recipe.SetDouble(R::MashGravMeasured, 1.060);
    recipe.SetDouble(R::BoilVolMeasured, 768);
    EXPECT_NEAR(recipe.GetDouble(R::MashEfficiency), 60 / 85.56 * 100, 1e-6);
    // 1.080 in 5 gal, less the sugar's 46 / 5 points: 70.8 / (513.36 / 5) = 68.957 %.
    recipe.SetDouble(R::Og, 1.080);
    recipe.SetDouble(R::MeasuredVolume, 640);
    EXPECT_NEAR(recipe.GetDouble(R::ActualEfficiency), 70.8 / (513.36 / 5) * 100, 1e-6);
}

// Measured 1.048 and 1.010: about 5.0 % ABV, 3.95 % ABW, real extract 4.25 P, apparent
// attenuation 78.5 %, real 64.3 %, 158.4 kcal per 12 oz (worked from the Plato polynomial).
TEST_F(GravityFigures, AttenuationAlcoholAndCaloriesOfMeasuredGravities) {
    BData recipe = PaleRecipe();
    recipe.SetDouble(R::Og, 1.048);
    recipe.SetDouble(R::Fg, 1.010);
    EXPECT_NEAR(recipe.GetDouble(R::Abv), 5.0079, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::Abw), 3.9499, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::RealExtract), 4.2515, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::ApparentAttenuation), 78.5027, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::RealAttenuation), 64.3094, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::Calories), 158.3685, 0.0001);
    // The estimates read est_og and est_fg: 1.0552 and 1.014904 with no yeast (73 % of the
    // points is 72.078 % of the Plato degrees), 5.3315 % ABV.
    EXPECT_NEAR(recipe.GetDouble(R::EstApparentAttenuation), 72.0777, 0.0001);
    EXPECT_NEAR(recipe.GetDouble(R::EstAbv), 5.3315, 0.0001);
}

// Volumes in litres: 158.3685 / 12 x 33.814 = 446.256 kcal per litre, about 2.82 times.
TEST_F(GravityFigures, CaloriesFollowTheVolumeUnitAndWriteTheirUnitText) {
    BData recipe = PaleRecipe();
    recipe.SetDouble(R::Og, 1.048);
    recipe.SetDouble(R::Fg, 1.010);
    const struct {
        int unit;
        double kcal;
        const char* text;
    } cases[] = {{14, 158.3685, "kcal/12oz"}, {16, 446.2565, "kcal/l"}, {15, 446.2565, "kcal/l"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        Corekit::GetOptions().SetInt(kVolumeUnit, c.unit);
        EXPECT_NEAR(recipe.GetDouble(R::Calories), c.kcal, 0.0001);
        wxString text;
        recipe.GetUnitsText(R::Calories, text);
        EXPECT_EQ(text, c.text);
        recipe.GetDouble(R::EstCalories);
        recipe.GetUnitsText(R::EstCalories, text);
        EXPECT_EQ(text, c.text);
    }
}

// Without an ingredient table each figure asserts once and gives its neutral value.
TEST_F(GravityFigures, NoIngredientTableAssertsAndGivesNeutralValues) {
    BData recipe = PaleRecipe();
    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    const struct {
        int id;
        double value;
    } cases[] = {{R::EstOg, 1},    {R::EstColor, 0}, {R::EstFg, 0}, {R::PreBoilOg, 1},
                 {R::PostMashOg, 1}, {R::Ibu, 0},    {R::Aau, 0},   {R::IbuRager, 0}};
    for (const auto& c : cases) {
        testsupport::Failures().Clear();
        EXPECT_EQ(recipe.GetDouble(c.id), c.value) << c.id;
        EXPECT_EQ(testsupport::Failures().assertions.size(), 1u) << c.id;
    }
}
}  // namespace
