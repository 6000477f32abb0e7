/*
 * Checks the recalculation pass on recipes built in the fixture's database. A test adds
 * ingredients, equipment values, mash steps or readings, runs the pass through RecalcRecipe or by
 * reading the Recalc field, and reads back what it stored on those records. Ingredients, mash and
 * readings are separate records reached by id, so a handle taken before the pass shows the values
 * written by it. Where a figure comes from another calculation, a test pins it with a constant
 * getter before the pass runs, which keeps the expected number independent of that calculation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeOpsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "recipe/BrewOrder.h"
#include "recipe/RecipeRecalc.h"
#include "support/TestSupport.h"

namespace recipe_recalc_test {
namespace R = RecipeField;
// Passed to AddMisc as the kind, not the use. The pass writes a water volume for a misc of this
// kind and leaves the coriander, of kind 0, alone.
constexpr int kWaterAgent = 5;
constexpr int kMiscMash = 1, kMiscSparge = 5;

class RecipeRecalc : public RecipeOpsTest {
protected:
    // Figures of later issues that the pass reads, fixed for this database's Recipe type.
    void FixFigure(int fieldId, BFieldDoubleGetter getter) {
        // The getter sits on the schema, so it answers for every recipe of this database and has
        // to be in place before the pass reads the figure. A failed ASSERT leaves this helper
        // only; the calling test runs on.
        ASSERT_TRUE(db.FindSchema(R::TypeId)->SetComputedGetter(fieldId, getter));
    }
    BData Mash(const BData& recipe) { return LinkedOf(recipe, R::Mash); }
    // Puts an infusion step into the table that belongs to the recipe's own mash. The table takes
    // the step by its id, so the returned handle still refers to the step inside the mash.
    BData AddMashStep(const BData& recipe, double infusionFlOz) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetInt(MashStepField::StepType, MashStepType::Infusion);
        step.SetDouble(MashStepField::StepTemp, 152);
        step.SetDouble(MashStepField::InfuseAmount, infusionFlOz);
        BData(&db, Mash(recipe).GetInt(MashField::Steps)).TableAppend(step.GetId());
        return step;
    }
    static int Order(const BData& item) { return item.GetInt(GenericId::BrewOrder); }
};

TEST_F(RecipeRecalc, ReadingTheRecalcFieldRunsThePassAndReadsZero) {
    BData recipe = NewRecipe();
    BData grain = AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    // The read is what triggers the pass: the field itself yields 0, and the flag and order number
    // below are its side effects.
    EXPECT_EQ(recipe.GetDouble(R::Recalc), 0);
    EXPECT_EQ(grain.GetInt(GrainField::InRecipe), 1);
    EXPECT_EQ(Order(grain), 1);
}

TEST_F(RecipeRecalc, WritesTheInRecipeFlagsTheGristAndTheYeastDate) {
    BData recipe = NewRecipe();
    LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::BoilTime, 75);
    // Three days before the test clock, so a yeast date left at the current time would not match.
    const int64_t brewMs = testsupport::kTestNowMs - 3 * 86400000LL;
    recipe.SetDate(R::BrewDate, brewMs);
    BData pale = AddGrain(recipe, "Pale", 120, GrainPhase::Mash);
    BData crystal = AddGrain(recipe, "Crystal", 40, GrainPhase::Steep);
    BData hop = AddHop(recipe, "Hop", 1, HopUse::Boil);
    BData water = AddWater(recipe, "Water");
    BData yeast = AddYeast(recipe, "Ale", false);
    RecalcRecipe(recipe);
    EXPECT_EQ(pale.GetInt(GrainField::InRecipe), 1);
    // Mashed and steeped grain both count towards the grist: 120 of 160 oz is 75 % and 40 of 160
    // oz is 25 %.
    EXPECT_DOUBLE_EQ(pale.GetDouble(GrainField::Percent), 75);
    EXPECT_DOUBLE_EQ(crystal.GetDouble(GrainField::Percent), 25);
    EXPECT_DOUBLE_EQ(pale.GetDouble(GrainField::BoilTime), 75);  // a grain boils as long as the recipe
    EXPECT_EQ(hop.GetInt(HopsField::InRecipe), 1);
    EXPECT_EQ(water.GetInt(WaterField::InRecipe), 1);
    EXPECT_EQ(yeast.GetInt(YeastField::InRecipe), 1);
    int64_t yeastMs = 0, recipeMs = 0;
    yeast.GetDate(YeastField::ReferenceDate, yeastMs);
    recipe.GetDate(R::BrewDate, recipeMs);
    // Both dates are read back from their records, so any rounding done when a date is stored
    // affects neither side alone.
    EXPECT_EQ(yeastMs, recipeMs);
}

TEST_F(RecipeRecalc, RecipeWithoutGrainsKeepsFiniteFigures) {
    BData recipe = NewRecipe();
    // An amount of 0 makes the total weight 0 as well; a plain division would be 0 / 0 and store a
    // NaN as the percentage.
    BData sugar = AddGrain(recipe, "Sugar", 0, GrainPhase::Boil, GrainType::Sugar);
    RecalcRecipe(recipe);
    EXPECT_TRUE(std::isfinite(sugar.GetDouble(GrainField::Percent)));
    EXPECT_EQ(sugar.GetDouble(GrainField::Percent), 0);
}

// A late sugar boils for its own time; anything else for the recipe's boil time.
TEST_F(RecipeRecalc, EffectiveTimeAndBrewingKeyOfALateExtract) {
    struct Case {
        double ownTime;
        double effectiveTime;
        int key;
    };
    // An own time of 15 gives 5999 - 15 = 5984, so less remaining boil time sorts later. An own
    // time of 0 takes the recipe's 60 minutes as its effective time, yet its key is 5000 and not
    // 5999 - 60 = 5939: the key follows the own time.
    for (const Case& c : {Case{15, 15, 5984}, Case{0, 60, 5000}}) {
        BData recipe = NewRecipe();
        LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::BoilTime, 60);
        BData extract = AddGrain(recipe, "Extract", 16, GrainPhase::Boil, GrainType::Extract);
        extract.SetDouble(GrainField::LateBoilMinutes, c.ownTime);
        RecalcRecipe(recipe);
        EXPECT_DOUBLE_EQ(extract.GetDouble(GrainField::BoilTime), c.effectiveTime) << c.ownTime;
        EXPECT_EQ(extract.GetInt(GenericId::Phase), c.key) << c.ownTime;
    }
}

TEST_F(RecipeRecalc, ExtractRecipeDosesAgentsIntoTheTotalWaterAndLeavesTheMash) {
    FixFigure(R::TotalWater, [](BData&) { return 777.0; });
    BData recipe = NewRecipe(RecipeType::Extract);
    BData agent = AddMisc(recipe, "Gypsum", kMiscMash, kWaterAgent);
    BData spice = AddMisc(recipe, "Coriander", 0);
    spice.SetDouble(MiscField::WaterVolume, 11);
    // A marker value. For a recipe with a mash the pass copies the equipment's tun weight over it,
    // so finding 1234 afterwards shows that the mash was skipped.
    Mash(recipe).SetDouble(MashField::TunWeight, 1234);
    RecalcRecipe(recipe);
    EXPECT_DOUBLE_EQ(agent.GetDouble(MiscField::WaterVolume), 777);
    EXPECT_DOUBLE_EQ(spice.GetDouble(MiscField::WaterVolume), 11);  // not a water agent
    EXPECT_DOUBLE_EQ(Mash(recipe).GetDouble(MashField::TunWeight), 1234);
}

TEST_F(RecipeRecalc, AllGrainAgentsDoseTheSpargeOrTheMashWater) {
    FixFigure(R::SpargeVolume, [](BData&) { return 333.0; });
    BData recipe = NewRecipe(RecipeType::AllGrain);
    // The infusion gives the mash some water; the mash salt is dosed into that total, the sparge
    // salt into the pinned 333.
    AddMashStep(recipe, 400);
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    BData sparge = AddMisc(recipe, "Sparge salt", kMiscSparge, kWaterAgent);
    BData mash = AddMisc(recipe, "Mash salt", kMiscMash, kWaterAgent);
    RecalcRecipe(recipe);
    EXPECT_DOUBLE_EQ(sparge.GetDouble(MiscField::WaterVolume), 333);
    // Guards the comparison after it, which would also hold if both volumes were 0.
    EXPECT_GT(recipe.GetDouble(R::MashTotalWater), 0);
    EXPECT_DOUBLE_EQ(mash.GetDouble(MiscField::WaterVolume), recipe.GetDouble(R::MashTotalWater));
}

// The agents are dosed after the mash is rescaled, so one pass gives the final volume.
TEST_F(RecipeRecalc, AgentVolumeFollowsAGrainChangeInOnePass) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddMashStep(recipe, 400);
    BData grain = AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    BData agent = AddMisc(recipe, "Gypsum", kMiscMash, kWaterAgent);
    RecalcRecipe(recipe);
    const double before = agent.GetDouble(MiscField::WaterVolume);
    // Doubling the mashed grain makes the second pass scale the infusion up. The test asks only
    // for a larger volume that equals the current mash water, so it does not depend on how the
    // first pass scaled the 400 fl oz.
    grain.SetDouble(GrainField::Amount, 320);
    RecalcRecipe(recipe);
    EXPECT_DOUBLE_EQ(Mash(recipe).GetDouble(MashField::GrainWeight), 320);
    EXPECT_GT(agent.GetDouble(MiscField::WaterVolume), before);
    EXPECT_DOUBLE_EQ(agent.GetDouble(MiscField::WaterVolume), recipe.GetDouble(R::MashTotalWater));
}

TEST_F(RecipeRecalc, MashTakesTheTunDataOfTheRecipeEquipment) {
    FixFigure(R::BiabMashVol, [](BData&) { return 900.0; });
    struct Case {
        bool adjustForDeadspace;
        bool biab;
    };
    // The first case keeps the plain addition of 20 and the stored bag water of 5. The second adds
    // the lauter deadspace, 20 + 32 = 52, and takes the pinned 900 as the water.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        BData recipe = NewRecipe(RecipeType::PartialMash);
        BData equipment = LinkedOf(recipe, R::Equipment);
        equipment.SetDouble(EquipmentField::TunWeight, 96);
        equipment.SetDouble(EquipmentField::TunSpecificHeat, 0.12);
        equipment.SetDouble(EquipmentField::TunVolume, 1280);
        equipment.SetDouble(EquipmentField::MashAddition, 20);
        equipment.SetDouble(EquipmentField::LauterDeadspace, 32);
        equipment.SetInt(EquipmentField::AdjustDeadspace, c.adjustForDeadspace);
        Mash(recipe).SetInt(MashField::Biab, c.biab);
        Mash(recipe).SetDouble(MashField::BiabWater, 5);
        AddGrain(recipe, "Pale", 80, GrainPhase::Mash);
        AddGrain(recipe, "Oats", 16, GrainPhase::Mash, GrainType::Adjunct);
        AddGrain(recipe, "Crystal", 8, GrainPhase::Steep);
        // Sugar is left out of the mash weight even in the mash phase, and so is the steeped
        // crystal: 80 + 16 = 96 of the 120 oz in the recipe.
        AddGrain(recipe, "Sugar", 16, GrainPhase::Mash, GrainType::Sugar);
        RecalcRecipe(recipe);
        BData mash = Mash(recipe);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::TunWeight), 96);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::TunSpecificHeat), 0.12);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::TunVolume), 1280);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::FirstStepAddition), c.adjustForDeadspace ? 52 : 20);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::BiabWater), c.biab ? 900 : 5);
        EXPECT_DOUBLE_EQ(mash.GetDouble(MashField::GrainWeight), 96);  // mashed grains and adjuncts only
    }
}

TEST_F(RecipeRecalc, MissingIngredientTableAssertsAndWritesNothing) {
    BData recipe = NewRecipe();
    BData readings(&db, recipe.GetInt(R::Readings));
    BData reading(&db, db.NewRecordById(AgeDataField::TypeId));
    // The pass derives this field from the reading's date, so a surviving 7 shows that it stopped
    // before the readings.
    reading.SetDouble(AgeDataField::Days, 7);
    readings.TableAppend(reading.GetId());
    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    // Emptied just before the read, so an assertion found below was raised by the pass and not by
    // the setup.
    testsupport::Failures().Clear();
    EXPECT_EQ(recipe.GetDouble(R::Recalc), 0);
    EXPECT_FALSE(testsupport::Failures().assertions.empty());
    EXPECT_DOUBLE_EQ(reading.GetDouble(AgeDataField::Days), 7);
}

TEST_F(RecipeRecalc, BrewingOrderFollowsTheKeyNotTheTableOrder) {
    BData recipe = NewRecipe();
    BData late = AddHop(recipe, "Late", 1, HopUse::Boil, 15);
    BData bittering = AddHop(recipe, "Bittering", 1, HopUse::Boil, 60);
    BData grain = AddGrain(recipe, "Pale", 160, GrainPhase::Mash);
    // The keys are 3000 for the mashed grain, 5999 - 60 = 5939 for the bittering hop and 5999 - 15
    // = 5984 for the late one, the reverse of the order in which they were added. Only the order
    // numbers change; the table keeps its sequence.
    RecalcRecipe(recipe);
    EXPECT_EQ(Order(grain), 1);
    EXPECT_EQ(Order(bittering), 2);
    EXPECT_EQ(Order(late), 3);
    EXPECT_EQ(Names(Ingredients(recipe)), (std::vector<wxString>{"Late", "Bittering", "Pale"}));
}

TEST_F(RecipeRecalc, EqualKeysOrderByAmountThenName) {
    BData recipe = NewRecipe();
    BData small = AddGrain(recipe, "Alpha", 16, GrainPhase::Mash);
    BData bravo = AddGrain(recipe, "Bravo", 80, GrainPhase::Mash);
    BData large = AddGrain(recipe, "Zulu", 160, GrainPhase::Mash);
    BData alpha = AddGrain(recipe, "Able", 80, GrainPhase::Mash);
    // Numbers the items without the rest of the pass. All four are mashed grains with the same
    // key, so the larger amount goes first. Able and Bravo tie at 80 oz and the name decides,
    // although Bravo was added earlier.
    NumberIngredientsInBrewOrder(recipe);
    EXPECT_EQ(Order(large), 1);
    EXPECT_EQ(Order(alpha), 2);
    EXPECT_EQ(Order(bravo), 3);
    EXPECT_EQ(Order(small), 4);
}

TEST_F(RecipeRecalc, ReadingAgesCountWholeMinutesFromTheBrewDate) {
    BData recipe = NewRecipe();
    const int64_t brewMs = testsupport::kTestNowMs - 10 * 86400000LL;
    recipe.SetDate(R::BrewDate, brewMs);
    // The offsets are added to the date as the record returns it. Measured from brewMs instead, a
    // rounded brew date could push the 59999 ms case over the minute.
    int64_t storedBrewMs = 0;
    recipe.GetDate(R::BrewDate, storedBrewMs);
    struct Case {
        int64_t offsetMs;
        double days;
    };
    // In turn: 36 hours are 1.5 days; an hour before brewing counts as 0, not as a negative age;
    // 59999 ms is less than one minute and gives 0; 90 minutes and 30 seconds drop to 90 whole
    // minutes, 90 / 1440 = 0.0625 days.
    const Case cases[] = {{36 * 3600000LL, 1.5}, {-3600000LL, 0}, {59999, 0}, {90 * 60000LL + 30000, 90.0 / 1440}};
    BData readings(&db, recipe.GetInt(R::Readings));
    std::vector<BData> added;
    for (const Case& c : cases) {
        BData reading(&db, db.NewRecordById(AgeDataField::TypeId));
        reading.SetDate(AgeDataField::Date, storedBrewMs + c.offsetMs);
        readings.TableAppend(reading.GetId());
        added.push_back(reading);
    }
    RecalcRecipe(recipe);
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_DOUBLE_EQ(added[i].GetDouble(AgeDataField::Days), cases[i].days) << i;
}

TEST_F(RecipeRecalc, PassLeavesTheDatabaseAsLargeAsItFoundIt) {
    BData recipe = NewRecipe();
    AddMashStep(recipe, 400);
    // The remainders spread the items over grain phases 0 to 2 and hop uses 0 to 4, with hop times
    // from 0 to 45 minutes, so the count covers many branches of the pass.
    for (int i = 0; i < 10; ++i) {
        AddGrain(recipe, wxString::Format("Grain %d", i), 16 + i, i % 3);
        AddHop(recipe, wxString::Format("Hop %d", i), 1, i % 5, 5 * i);
    }
    RecalcRecipe(recipe);
    // Counted after a first pass, so that blocks needed once do not matter. Temporary records left
    // behind by later passes would add up over the five repeats.
    const size_t blocks = db.BlockCount();
    for (int i = 0; i < 5; ++i) RecalcRecipe(recipe);
    EXPECT_EQ(db.BlockCount(), blocks);
    NumberIngredientsInBrewOrder(recipe);
    EXPECT_EQ(db.BlockCount(), blocks);
}
}  // namespace
