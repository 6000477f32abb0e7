// The boil-gravity curve. Every case: 5 gal batch and boil (concentration 1), no trub loss,
// 75 % efficiency, 60-minute boil, 10 lb pale malt in the mash = 276 points -> 1.0552 at the
// start. 1 lb dry extract (yield 95) adds 43.7 points, 1 lb sugar (yield 100) 46, in full.
#include <gtest/gtest.h>

#include "FigureFixtures.h"
#include "recipe/BoilGravityCurve.h"
#include "support/TestSupport.h"

namespace boil_gravity_curve_test {
namespace R = RecipeField;

// One addition to the pale recipe. An ownMinutes of 0 means that the item has no boil time of its
// own; the name matters just where a case adds two items.
struct Late {
    int type;
    int phase;
    double ownMinutes;
    const char* name = "Late";
};

class BoilCurve : public FigureFixtureTest {
protected:
    // The points come from 10 lb x 46 x 0.80 yield x 0.75 efficiency = 276, spread over 5 gal as
    // 55.2.
    BData PaleRecipe() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 0, 640, 75});
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        return recipe;
    }
    void AddLate(BData& recipe, const Late& late) {
        // Each addition weighs 16 oz, so the yield alone sets its points: 46 x 0.95 = 43.7 for dry
        // extract, or 8.74 per gallon, and 46 for sugar, or 9.2 per gallon.
        const double yield = late.type == GrainType::DryExtract ? 95 : 100;
        Fermentable(recipe, late.name, late.type, 16, yield, 2, late.phase, late.ownMinutes);
    }
};

// Times and gravities run in parallel, from the full boil time down to 0, and an entry's gravity
// already includes what is added at that time. Dry extract at 15 lifts 1.0552 by 0.00874 to
// 1.06394, which the end then repeats. Two near-equal times share one entry under the longer one,
// with both additions counted: 1.0552 + 0.00874 + 0.0092 = 1.07314.
TEST_F(BoilCurve, LateAdditionsSplitTheBoil) {
    const struct {
        const char* name;
        std::vector<Late> late;
        std::vector<double> times, gravities;
    } cases[] = {
        {"no late items: start and end", {}, {60, 0}, {1.0552, 1.0552}},
        {"after-boil sugar joins the end", {{GrainType::Sugar, GrainPhase::AfterBoil, 0}}, {60, 0}, {1.0552, 1.0644}},
        {"dry extract at 15", {{GrainType::DryExtract, GrainPhase::Boil, 15}}, {60, 15, 0}, {1.0552, 1.06394, 1.06394}},
        {"15 and 15.05 make one entry",
         {{GrainType::DryExtract, GrainPhase::Boil, 15, "A"}, {GrainType::Sugar, GrainPhase::Boil, 15.05, "B"}},
         {60, 15.05, 0},
         {1.0552, 1.07314, 1.07314}},
        {"an own time longer than the boil joins the start", {{GrainType::Sugar, GrainPhase::Boil, 90}}, {60, 0},
         {1.0644, 1.0644}},
        {"sugar without a time of its own boils from the start", {{GrainType::Sugar, GrainPhase::Boil, 0}}, {60, 0},
         {1.0644, 1.0644}},
        {"grains and adjuncts are never late", {{GrainType::Adjunct, GrainPhase::Mash, 15}}, {60, 0},
         {1.0552 + 0.0092 * 0.75, 1.0552 + 0.0092 * 0.75}},
        {"fermenter additions are not in the kettle", {{GrainType::Sugar, GrainPhase::Primary, 15}}, {60, 0},
         {1.0552, 1.0552}},
        {"sparge sugar with a time is late", {{GrainType::Sugar, GrainPhase::Sparge, 15}}, {60, 15, 0},
         {1.0552, 1.0644, 1.0644}},
        {"later times first, whatever the order",
         {{GrainType::Sugar, GrainPhase::Boil, 5, "A"}, {GrainType::DryExtract, GrainPhase::Boil, 30, "B"}},
         {60, 30, 5, 0},
         {1.0552, 1.06394, 1.07314, 1.07314}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BData recipe = PaleRecipe();
        for (const Late& late : c.late) AddLate(recipe, late);
        BoilGravityCurve curve;
        ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, 0));
        // Times are passed through from the items and compared exactly; gravities are calculated
        // and get a tolerance.
        EXPECT_EQ(curve.times, c.times);
        ASSERT_EQ(curve.gravities.size(), c.gravities.size());
        for (size_t i = 0; i < c.gravities.size(); ++i) EXPECT_NEAR(curve.gravities[i], c.gravities[i], 1e-9) << i;
    }
}

// Volume: the argument, else the recipe's boil volume, else 0.1 fl oz. The gravity scales
// with (batch + trub) / volume: 276 points x 640 / 320 / 5 gal -> 1.1104.
TEST_F(BoilCurve, BoilVolumeFallsBackToTheRecipesThenToATenthOfAnOunce) {
    BData recipe = PaleRecipe();
    // The same curve goes through all four calls, so each has to replace the earlier entries.
    // Appending would show in the last check, which expects exactly two.
    BoilGravityCurve curve;
    ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, 320));
    EXPECT_NEAR(curve.gravities[0], 1.1104, 1e-9);
    ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, 0));
    EXPECT_NEAR(curve.gravities[0], 1.0552, 1e-9);
    recipe.SetDouble(R::BoilSize, 0);
    // With the recipe's boil volume at 0 and a negative argument, neither can be used, which
    // leaves the 0.1 fl oz floor as the divisor.
    ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, -5));
    EXPECT_NEAR(curve.gravities[0], 1 + 6400 * 55.2 / 1000, 1e-6);  // 640 / 0.1 = 6400 x 55.2 points
    // An empty batch without trub leaves no points in the kettle, so the gravity is exactly 1 at
    // both ends instead of the result of a division by zero.
    recipe.SetDouble(R::BatchSize, 0);
    ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, 0));
    EXPECT_EQ(curve.gravities, (std::vector<double>{1, 1}));
}

// Every distinct late time keeps its own entry, far beyond 128.
TEST_F(BoilCurve, EveryDistinctLateTimeIsKept) {
    BData recipe = PaleRecipe();
    // Longer than the latest addition at 200 x 1.25 = 250 minutes, so none of them joins the
    // start. The gaps of 1.25 minutes are wide enough that no two share an entry.
    recipe.SetDouble(R::BoilTime, 300);
    for (int i = 1; i <= 200; ++i)
        Fermentable(recipe, wxString::Format("Sugar %d", i), GrainType::Sugar, 1, 100, 0, GrainPhase::Boil, i * 1.25);
    const size_t blocks = db.BlockCount();
    BoilGravityCurve curve;
    ASSERT_TRUE(CalcBoilGravityCurve(recipe, curve, 0));
    EXPECT_EQ(db.BlockCount(), blocks) << "the late items' table is deleted";
    // 200 additions plus the start and the end.
    ASSERT_EQ(curve.size(), 202u);
    for (size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(curve.times[i], curve.times[i - 1]) << i;
        // The end adds nothing to the last addition and repeats its gravity, so equal neighbours
        // must pass; the times above have to fall strictly.
        EXPECT_GT(curve.gravities[i], curve.gravities[i - 1] - 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(curve.times[1], 250);
    // All 200 x 1/16 lb x 46 = 575 points more by the end.
    EXPECT_NEAR(curve.gravities.back(), 1 + (276 + 575) / 5000.0, 1e-9);
}

TEST_F(BoilCurve, WithoutIngredientTableAssertsAndLeavesTheCurve) {
    BData recipe = PaleRecipe();
    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    BoilGravityCurve curve;
    // Recognisable contents that show whether the call touched the curve. The missing table has to
    // be noticed before any old entry is cleared.
    curve.times = {7};
    curve.gravities = {1.5};
    EXPECT_FALSE(CalcBoilGravityCurve(recipe, curve, 0));
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_EQ(curve.times, std::vector<double>{7});
}
}  // namespace
