/*
 * Checks the tools that bring a finished recipe to a target bitterness, gravity or colour, and
 * those that scale it to other equipment. A typical test builds a recipe, notes its amounts and
 * estimated figures, runs one tool on it and reads the same fields back. The tools write into the
 * recipe they are given, so each target starts from a fresh one. Amounts are compared by position
 * in the ingredient table, which makes the order of additions part of the tests. Several tests
 * also compare the database's block count before and after, to catch working records left behind,
 * and look at the shared message list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeToolsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/services/BResource.h"
#include "recipe/AdjustBitterness.h"
#include "recipe/AdjustGravity.h"
#include "recipe/ScaleRecipe.h"
#include "recipe/StepColor.h"
#include "support/TestSupport.h"

namespace adjust_figures_test {
namespace R = RecipeField;

class AdjustFigures : public RecipeToolsTest {
protected:
    // All Grain, 5 gal: pale, Munich and a dark crystal; a boil, a first-wort, a whirlpool, a
    // pellet dry hop and an iso-extract dry hop.
    BData HoppedAllGrain() {
        // 640 fl oz is the 5 gal batch and 72 the efficiency in percent. The scaling tests derive
        // their factors from these two numbers.
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 32, 768, 72});
        MashSteps(recipe, {152});
        // The order from here on fixes the table positions the tests use: 0 to 2 malts, 3 sugar, 4
        // boil hop, 5 first-wort hop, 6 whirlpool hop, 7 dry hop, 8 yeast. An ingredient put in
        // between would shift the literal indices in the tests below.
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 2, GrainPhase::Mash).SetDouble(GrainField::MaxInBatch, 100);
        Fermentable(recipe, "Munich", GrainType::Grain, 24, 78, 9, GrainPhase::Mash).SetDouble(GrainField::MaxInBatch, 80);
        Fermentable(recipe, "Crystal 120", GrainType::Grain, 6, 72, 120, GrainPhase::Mash)
            .SetDouble(GrainField::MaxInBatch, 15);
        Fermentable(recipe, "Sugar", GrainType::Sugar, 8, 100, 0, GrainPhase::Boil);
        Hop(recipe, "Boil", 1, 12, HopUse::Boil, 60);
        Hop(recipe, "FWH", 0.5, 8, HopUse::FirstWort, 60);
        Hop(recipe, "Whirlpool", 1, 10, HopUse::Whirlpool, 20).SetDouble(HopsField::WhirlpoolTemp, 180);
        Hop(recipe, "Dry", 2, 6, HopUse::DryHop, 0);
        Yeast(recipe, 70, 76, 10);
        // Tests read the estimated gravity, colour and bitterness straight away as their starting
        // point, so these have to be worked out before the recipe is handed over.
        return Recalculated(recipe);
    }
    // Reads through the generic amount id because the table mixes fermentables, hops and yeast,
    // and the caller gives a position without knowing the record's type.
    double Amount(const BData& recipe, int index) {
        return BData(&db, Ingredients(recipe).TableGetAt(index)).GetDouble(GenericId::Amount);
    }
    // A snapshot in table order, so two of them can be compared whole, or item by item with the
    // positions set in HoppedAllGrain.
    std::vector<double> Amounts(const BData& recipe) {
        std::vector<double> amounts;
        for (int i = 0; i < Ingredients(recipe).TableSize(); ++i) amounts.push_back(Amount(recipe, i));
        return amounts;
    }
};

// The targets lie well apart, so the kettle hops have to be scaled by clearly different factors.
// Fermentables, yeast and the dry hop must come back bit for bit equal, hence EXPECT_EQ on
// doubles.
TEST_F(AdjustFigures, BitternessReachesTheTargetAndLeavesDryHops) {
    for (double target : {20.0, 45.0, 90.0}) {
        BData recipe = HoppedAllGrain();
        const std::vector<double> before = Amounts(recipe);
        // Counted after the recipe exists, so a difference later can come only from records the
        // tool made and did not free.
        const size_t blocks = db.BlockCount();
        ASSERT_TRUE(AdjustRecipeBitterness(recipe, target));
        EXPECT_EQ(db.BlockCount(), blocks);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), target, 0.05) << target;
        const std::vector<double> after = Amounts(recipe);
        for (int fermentableOrYeast : {0, 1, 2, 3, 8}) EXPECT_EQ(after[fermentableOrYeast], before[fermentableOrYeast]);
        EXPECT_EQ(after[7], before[7]) << "dry hop";
        EXPECT_NE(after[4], before[4]);
    }
}

TEST_F(AdjustFigures, BitternessEdgeCases) {
    // Already at the target: true and nothing changes, even without hops.
    BData noHops = MakeRecipe(RecipeType::AllGrain, {});
    // A recipe without hops has 0 IBU, so a target of 0 is already met. That check has to come
    // before the refusals of missing bitterness and of a zero target, or this call would return
    // false.
    EXPECT_TRUE(AdjustRecipeBitterness(noHops, 0));
    EXPECT_FALSE(AdjustRecipeBitterness(noHops, 30)) << "no bitterness to scale";
    BData recipe = HoppedAllGrain();
    EXPECT_FALSE(AdjustRecipeBitterness(recipe, 0)) << "no target bitterness";
    const double ibu = recipe.GetDouble(R::Ibu);
    const std::vector<double> before = Amounts(recipe);
    // An offset of 0.00005 IBU counts as already there. The amounts must then be exactly the old
    // ones, not rescaled by a factor close to 1.
    EXPECT_TRUE(AdjustRecipeBitterness(recipe, ibu + 0.00005));
    EXPECT_EQ(Amounts(recipe), before);

    // Hopped extract only: its share is counted first and no hop changes.
    BData hopped = HoppedExtractOnly();
    BData noAlpha = Hop(hopped, "No alpha", 1, 0, HopUse::Boil, 60);
    const double hoppedIbu = hopped.GetDouble(R::Ibu);
    ASSERT_GT(hoppedIbu, 1);
    // True does not promise that the target was met: the target is twice the present figure, yet
    // the bitterness stays where it was, since no hop here can be scaled to supply the rest.
    EXPECT_TRUE(AdjustRecipeBitterness(hopped, hoppedIbu * 2));
    EXPECT_EQ(noAlpha.GetDouble(HopsField::Amount), 1) << "a hop without bitterness keeps its amount";
    EXPECT_NEAR(hopped.GetDouble(R::Ibu), hoppedIbu, 1e-9);

    // An iso-extract dry hop bitters and counts, but keeps its amount.
    BData iso = HoppedAllGrain();
    BData isoDry = Hop(iso, "Iso dry", 0.1, 30, HopUse::DryHop, 0, HopForm::IsoExtract);
    const double withIso = iso.GetDouble(R::Ibu);
    EXPECT_TRUE(AdjustRecipeBitterness(iso, withIso + 10));
    EXPECT_EQ(isoDry.GetDouble(HopsField::Amount), 0.1);
    // Just a rise is asked for here; how close the result comes to the target is left to the test
    // above.
    EXPECT_GT(iso.GetDouble(R::Ibu), withIso);
}

TEST_F(AdjustFigures, BitternessWithMoreHopsThanAnyFixedList) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 2, GrainPhase::Mash);
    for (int i = 0; i < 600; ++i) Hop(recipe, "Hop", 0.01, 10, HopUse::Boil, 60);
    // Stands behind 600 others and holds 0.5 of the 6.5 oz in all. Alpha, use and time are equal,
    // so it carries about 3 of the 40 IBU after scaling; leaving it out of the sum or the scaling
    // would miss the tolerance of 0.05.
    Hop(recipe, "Last", 0.5, 10, HopUse::Boil, 60);
    Recalculated(recipe);
    ASSERT_TRUE(AdjustRecipeBitterness(recipe, 40));
    EXPECT_NEAR(recipe.GetDouble(R::Ibu), 40, 0.05);
}

// Wort gravity affects how much bitterness the hops yield, so changing the fermentables alone
// would shift the IBU. The tool has to correct the hops as well, and the dry hop must stay out of
// that correction.
TEST_F(AdjustFigures, GravityReachesTheTargetAndKeepsTheBitterness) {
    for (double target : {1.040, 1.065, 1.090}) {
        BData recipe = HoppedAllGrain();
        const double ibu = recipe.GetDouble(R::Ibu);
        const size_t blocks = db.BlockCount();
        AdjustRecipeGravity(recipe, target);
        EXPECT_EQ(db.BlockCount(), blocks);
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), target, 0.0005);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), ibu, 0.05);
        EXPECT_EQ(Amount(recipe, 7), 2) << "dry hop";
    }
    // Reachable targets are handled silently; the next test shows the one target that brings up a
    // message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdjustFigures, GravityRefusesATargetOfOneAndLeavesAGravitylessRecipe) {
    BData recipe = HoppedAllGrain();
    const std::vector<double> before = Amounts(recipe);
    // 1.000 means no gravity points at all, so there is nothing to scale the fermentables to. The
    // tool reports this and returns before touching an amount.
    AdjustRecipeGravity(recipe, 1.000);
    EXPECT_EQ(Amounts(recipe), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Message");
    EXPECT_EQ(messages[0].text, GetResourceString(Corekit::GetResource(), 8539));
    // Two empty texts would also pass the comparison above, so the text is checked for content on
    // its own.
    EXPECT_FALSE(messages[0].text.empty());

    // The list keeps the message from the refusal, which would fail the check for silence below.
    messages.clear();
    BData empty = MakeRecipe(RecipeType::AllGrain, {});
    // The hop is the sole ingredient, at position 0. With no gravity to scale, the tool must leave
    // it at 1 oz and, unlike the refusal above, say nothing.
    Hop(empty, "Boil", 1, 12, HopUse::Boil, 60);
    AdjustRecipeGravity(empty, 1.050);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Amount(empty, 0), 1);
}

// A cider of 5 gal of juice at 1.050 in a 5 gal batch: a stronger cider needs more juice than
// the batch holds, a weaker one fits; top-up water takes its room from the batch, and a beer's
// mashed grains stay in the mash whatever their weight.
TEST_F(AdjustFigures, GravityTargetsFitTheBatchOnlyWhenTheMustDoes) {
    // Builds the cider with a given top-up. The juice starts with zero amount and yield and gets
    // its gravity and volume as typed text, so both must be set before the recalculation.
    auto cider = [this](double topUpGal) {
        BData recipe = MakeRecipe(RecipeType::Cider, {});
        // Volumes are stored in fluid ounces, 128 to the gallon.
        LinkedOf(recipe, RecipeField::Equipment).SetDouble(EquipmentField::TopUpWater, topUpGal * 128);
        BData juice = Fermentable(recipe, "Apple juice", GrainType::Juice, 0, 0, 0, GrainPhase::Primary);
        EXPECT_TRUE(juice.FromString(GrainField::FruitGravity, "1.050", 0));
        EXPECT_TRUE(juice.FromString(GrainField::Amount, "5", 0));  // gallons
        return Recalculated(recipe);
    };
    // The juice needed is 5 gal times target points over 50, the room is 5 gal less the top-up.
    // 1.051 needs 5.1 of 5 gal and fails, 1.040 needs 4 and fits. With 1 gal of top-up, 1.045
    // needs 4.5 of 4 gal and fails, 1.035 needs 3.5 and fits.
    const struct {
        double topUpGal, target;
        bool fits;
    } cases[] = {{0, 1.060, false}, {0, 1.051, false}, {0, 1.040, true}, {1, 1.045, false}, {1, 1.035, true}};
    for (const auto& c : cases) {
        BData recipe = cider(c.topUpGal);
        // The top-up must not change the estimate, as the expected results all start from 1.050.
        // If this fails, the checks after it mean nothing.
        ASSERT_NEAR(recipe.GetDouble(R::EstOg), 1.050, 0.0005);
        EXPECT_EQ(GravityTargetFitsBatch(recipe, c.target), c.fits) << c.topUpGal << " gal top-up, " << c.target;
    }
    BData full = cider(0);
    // The juice fills the batch exactly, so the limit itself has to count as fitting and rounding
    // must not tip it over.
    EXPECT_TRUE(GravityTargetFitsBatch(full, full.GetDouble(R::EstOg))) << "the target the dialog starts with";
    BData beer = HoppedAllGrain();
    EXPECT_TRUE(GravityTargetFitsBatch(beer, 1.400));
    EXPECT_TRUE(messages.empty());
}

TEST_F(AdjustFigures, ColourStepRangeAndStepWithoutFermentables) {
    BData noGrain = MakeRecipe(RecipeType::AllGrain, {});
    // Starting values that a real range would replace. After the refusal below they are not looked
    // at; the later call on a recipe with grain fills them.
    double low = -1, high = -1;
    EXPECT_FALSE(GetColorStepRange(noGrain, &low, &high, 10));
    // Without fermentables a step has nothing to shift, and its result is the recipe's present
    // colour.
    EXPECT_EQ(StepRecipeColor(noGrain, 10), noGrain.GetDouble(R::EstColor));
    BData recipe = HoppedAllGrain();
    const double colour = recipe.GetDouble(R::EstColor);
    EXPECT_TRUE(GetColorStepRange(recipe, &low, &high, colour + 5));
    EXPECT_LT(low, high);
    // The sum is 198 oz: it takes in the boil sugar along with the three malts and leaves out hops
    // and yeast.
    EXPECT_DOUBLE_EQ(SumGrainAmount(Ingredients(recipe)), 160 + 24 + 6 + 8);
    EXPECT_FALSE(AdjustRecipeColor(noGrain, 10));
}

TEST_F(AdjustFigures, ColourReachesReachableTargetsKeepingGravityAndBitterness) {
    for (double delta : {-2.0, 3.0, 8.0}) {
        BData recipe = HoppedAllGrain();
        const double og = recipe.GetDouble(R::EstOg), ibu = recipe.GetDouble(R::Ibu);
        const double target = recipe.GetDouble(R::EstColor) + delta;
        const size_t blocks = db.BlockCount();
        EXPECT_TRUE(AdjustRecipeColor(recipe, target)) << delta;
        EXPECT_EQ(db.BlockCount(), blocks) << "the working duplicates and the sort table are freed";
        // The tolerance is the distance at which the colour loop accepts a result, so a return of
        // true has to mean a colour within 0.049 SRM. Gravity and bitterness are held to the same
        // tolerances as in their own tests.
        EXPECT_NEAR(recipe.GetDouble(R::EstColor), target, 0.049);
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), og, 0.0005);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), ibu, 0.05);
    }
}

// A refusal does not mean an untouched recipe, as the next test shows. The amounts left in it must
// therefore still be finite, the bitterness restored and the working records gone.
TEST_F(AdjustFigures, ColourOutOfReachFreesEverything) {
    for (double target : {1.0, 150.0}) {
        BData recipe = HoppedAllGrain();
        const double ibu = recipe.GetDouble(R::Ibu);
        const size_t blocks = db.BlockCount();
        EXPECT_FALSE(AdjustRecipeColor(recipe, target)) << target;
        for (double amount : Amounts(recipe)) EXPECT_TRUE(std::isfinite(amount)) << target;
        EXPECT_EQ(db.BlockCount(), blocks);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), ibu, 0.05);
    }
}

// Aimed far beyond what the grains allow, the loop stalls and keeps the last step: the colour has
// moved towards the target rather than been left where it was.
TEST_F(AdjustFigures, StalledColourLoopKeepsTheLastStep) {
    for (double target : {1.0, 150.0}) {
        BData recipe = HoppedAllGrain();
        const double colour = recipe.GetDouble(R::EstColor);
        EXPECT_FALSE(AdjustRecipeColor(recipe, target));
        // A change of more than 1 SRM rules out a recipe left as it was, and the comparison below
        // rules out a move in the wrong direction. Either check alone would let one of these
        // through.
        EXPECT_GT(std::fabs(recipe.GetDouble(R::EstColor) - colour), 1) << target;
        EXPECT_LT(std::fabs(recipe.GetDouble(R::EstColor) - target), std::fabs(colour - target)) << target;
    }
}

// A recipe without its ingredient table: every tool asserts and changes nothing.
TEST_F(AdjustFigures, ToolsLeaveARecipeWithoutIngredientTable) {
    BData recipe = HoppedAllGrain();
    // The table is found through the recipe's link, so it has to be deleted before the link is set
    // to 0. Otherwise the recipe would keep the id of a deleted record.
    Ingredients(recipe).Delete();
    recipe.SetInt(R::Ingredients, 0);
    BData equipment = New(EquipmentField::TypeId);
    equipment.SetString(EquipmentField::Name, "Other");
    equipment.SetDouble(EquipmentField::BatchSize, 1280);
    const double batch = recipe.GetDouble(R::BatchSize);
    // Drops whatever was recorded while the recipe was set up, so that the check below sees
    // assertions from the four tools and nothing older.
    testsupport::Failures().Clear();
    EXPECT_FALSE(AdjustRecipeBitterness(recipe, 40));
    AdjustRecipeGravity(recipe, 1.060);
    EXPECT_FALSE(AdjustRecipeColor(recipe, 20));
    ScaleRecipe(recipe, equipment, true);
    EXPECT_EQ(recipe.GetDouble(R::BatchSize), batch);
    // The name and the batch size show that scaling gave up before it took over the new equipment,
    // not halfway through.
    EXPECT_NE(LinkedOf(recipe, R::Equipment).GetName(), "Other");
    EXPECT_FALSE(testsupport::Failures().assertions.empty());
    EXPECT_TRUE(messages.empty());
}

// A steeped pale grain of 10 SRM and a dark one of 300 SRM capped at 15 %, aimed just below what
// they allow: every step still moves the colour by 0.005 SRM or more and none comes within 0.049,
// so all 40 steps run. The recipe then keeps its ingredients and no working record is left.
TEST_F(AdjustFigures, ColourLoopOfFortyStepsKeepsTheRecipe) {
    BData recipe = MakeRecipe(RecipeType::Extract, {640, 32, 768, 72});
    Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 10, GrainPhase::Steep).SetDouble(GrainField::MaxInBatch, 100);
    Fermentable(recipe, "LME", GrainType::Extract, 40, 78, 4, GrainPhase::Boil).SetDouble(GrainField::MaxInBatch, 100);
    Fermentable(recipe, "Dark", GrainType::Grain, 6, 72, 300, GrainPhase::Steep).SetDouble(GrainField::MaxInBatch, 15);
    Fermentable(recipe, "Sugar", GrainType::Sugar, 8, 100, 0, GrainPhase::Boil);
    Hop(recipe, "Boil", 1, 12, HopUse::Boil, 60);
    Recalculated(recipe);
    constexpr double target = 12.25;
    {
        // Rehearses the steps on a copy, so the recipe itself still has its original amounts for
        // the real call. The copy is deleted before the blocks are counted.
        BData steps(&db, recipe.Duplicate());
        // Proves the premise of the test: in none of the 40 steps does the range vanish, the
        // colour stall or the target come close enough. These are ASSERTs because an early end in
        // any of them would mean the step limit is not what gets tested.
        for (int i = 0; i < 40; ++i) {
            double low = 0, high = 0;
            ASSERT_TRUE(GetColorStepRange(steps, &low, &high, target)) << "step " << i;
            const double before = steps.GetDouble(R::EstColor);
            const double after = StepRecipeColor(steps, target);
            ASSERT_GE(std::fabs(after - before), 0.005) << "step " << i;
            ASSERT_GE(std::fabs(after - target), 0.049) << "step " << i;
        }
        steps.Delete();
    }
    const std::vector<double> before = Amounts(recipe);
    const double ibu = recipe.GetDouble(R::Ibu);
    const size_t blocks = db.BlockCount();
    EXPECT_FALSE(AdjustRecipeColor(recipe, target));
    // Running out of steps discards the work, while a stalled loop keeps its last step.
    EXPECT_EQ(Amounts(recipe), before);
    // Much tighter than the usual 0.05, since nothing should have been rescaled and restored.
    EXPECT_NEAR(recipe.GetDouble(R::Ibu), ibu, 1e-9);
    EXPECT_EQ(db.BlockCount(), blocks);
}

// 640 -> 1280 fl oz at 72 -> 60 %: r = 2, e = 1.2. Malts grow by 2.4, everything else by 2.
TEST_F(AdjustFigures, ScalingFollowsBatchAndEfficiency) {
    BData recipe = HoppedAllGrain();
    const std::vector<double> before = Amounts(recipe);
    BData equipment = New(EquipmentField::TypeId);
    equipment.SetString(EquipmentField::Name, "Big kettle");
    equipment.SetDouble(EquipmentField::BatchSize, 1280);
    equipment.SetDouble(EquipmentField::BoilSize, 1500);
    equipment.SetDouble(EquipmentField::Efficiency, 60);
    // Taken after the new equipment record is made, so that record is in both counts. Equal counts
    // then mean that the recipe's own equipment took the new values without an extra record
    // remaining.
    const size_t blocks = db.BlockCount();
    ScaleRecipe(recipe, equipment, false);
    EXPECT_EQ(db.BlockCount(), blocks);
    const std::vector<double> after = Amounts(recipe);
    // The drop in efficiency is made up by more malt: 2 x 72 / 60 = 2.4, so the pale malt goes
    // from 160 to 384 oz. The sugar does not depend on the mash and goes from 8 to 16 oz.
    for (int malt : {0, 1, 2}) EXPECT_NEAR(after[malt], before[malt] * 2.4, 1e-9) << malt;
    for (int other = 3; other < static_cast<int>(after.size()); ++other)
        EXPECT_NEAR(after[other], before[other] * 2, 1e-9) << other;
    EXPECT_EQ(recipe.GetDouble(R::BatchSize), 1280);
    EXPECT_EQ(recipe.GetDouble(R::Efficiency), 60);
    EXPECT_EQ(LinkedOf(recipe, R::Equipment).GetName(), "Big kettle");
}

TEST_F(AdjustFigures, ScalingEdgeCases) {
    // The same sizes and efficiency: no amount changes, the other settings are taken over.
    BData recipe = HoppedAllGrain();
    BData same = New(EquipmentField::TypeId);
    same.CopyFromRecord(LinkedOf(recipe, R::Equipment));
    same.SetString(EquipmentField::Name, "Renamed");
    // The trub loss differs from the recipe's while sizes and efficiency match. It has to be taken
    // over without entering the scaling factor.
    same.SetDouble(EquipmentField::TrubChillerLoss, 40);
    const std::vector<double> before = Amounts(recipe);
    ScaleToEquipment(recipe, same);
    EXPECT_EQ(Amounts(recipe), before);
    EXPECT_EQ(LinkedOf(recipe, R::Equipment).GetName(), "Renamed");
    EXPECT_EQ(recipe.GetDouble(R::TrubLoss), 40);

    // An Extract recipe scales its steeping grain by the batch ratio only; efficiency 0 on
    // either side counts as 0.1 % for mashed grains.
    struct Case {
        int type;
        double oldEfficiency, newEfficiency, maltFactor;
    };
    // The second case gives 2 x 0.1 / 50 = 0.004, so 10 oz of malt become 0.04 oz. The third gives
    // 2 x 50 / 0.1 = 1000, so they become 10000 oz. Without the floor of 0.1 % these would be a
    // factor of zero and a division by zero.
    const Case cases[] = {
        {RecipeType::Extract, 72, 36, 2},
        {RecipeType::AllGrain, 0, 50, 2 * 0.1 / 50},
        {RecipeType::PartialMash, 50, 0, 2 * 50 / 0.1},
    };
    for (const Case& c : cases) {
        BData r = MakeRecipe(c.type, {640, 0, 768, c.oldEfficiency});
        // The malt is steeped in every case, so the differing factors come from the recipe type
        // and not from the phase of the grain.
        BData malt = Fermentable(r, "Malt", GrainType::Grain, 10, 80, 3, GrainPhase::Steep);
        BData extract = Fermentable(r, "LME", GrainType::Extract, 10, 78, 4, GrainPhase::Boil);
        BData equipment = New(EquipmentField::TypeId);
        equipment.SetDouble(EquipmentField::BatchSize, 1280);
        equipment.SetDouble(EquipmentField::Efficiency, c.newEfficiency);
        ScaleToEquipment(r, equipment);
        EXPECT_NEAR(malt.GetDouble(GrainField::Amount), 10 * c.maltFactor, 1e-9) << c.type;
        // Extract grows from 10 to 20 oz whatever the type and efficiency, as its sugars do not
        // come from the mash.
        EXPECT_NEAR(extract.GetDouble(GrainField::Amount), 20, 1e-9) << c.type;
    }

    // A batch of exactly 0 counts as 0.001 fl oz.
    BData zero = MakeRecipe(RecipeType::Extract, {0, 0, 768});
    BData sugar = Fermentable(zero, "Sugar", GrainType::Sugar, 1, 100, 0, GrainPhase::Boil);
    BData equipment = New(EquipmentField::TypeId);
    equipment.SetDouble(EquipmentField::BatchSize, 640);
    ScaleToEquipment(zero, equipment);
    // The floor turns 1 oz into 640000 oz, finite where the plain ratio would divide by zero. The
    // looser tolerance suits a number of that size.
    EXPECT_NEAR(sugar.GetDouble(GrainField::Amount), 640 / 0.001, 1e-6);
}

TEST_F(AdjustFigures, ScalingWithKeptFiguresRestoresThem) {
    BData recipe = HoppedAllGrain();
    const double og = recipe.GetDouble(R::EstOg), colour = recipe.GetDouble(R::EstColor), ibu = recipe.GetDouble(R::Ibu);
    BData equipment = New(EquipmentField::TypeId);
    equipment.CopyFromRecord(LinkedOf(recipe, R::Equipment));
    equipment.SetDouble(EquipmentField::BatchSize, 1000);
    equipment.SetDouble(EquipmentField::BoilSize, 1200);
    equipment.SetDouble(EquipmentField::Efficiency, 65);
    const size_t blocks = db.BlockCount();
    // With true, gravity, colour and bitterness are brought back after scaling. The batch grows by
    // 1000 / 640 = 1.5625 and the malts by a further 72 / 65, which changes the proportions
    // between malts and sugar. The tolerances are those of the three adjusting tools.
    ScaleRecipe(recipe, equipment, true);
    EXPECT_EQ(db.BlockCount(), blocks);
    EXPECT_NEAR(recipe.GetDouble(R::EstOg), og, 0.0005);
    EXPECT_NEAR(recipe.GetDouble(R::EstColor), colour, 0.049);
    EXPECT_NEAR(recipe.GetDouble(R::Ibu), ibu, 0.05);
}
}  // namespace
