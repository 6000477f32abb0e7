// Water volumes and the small recipe figures beside them, on the shipped options: grain
// absorption 0.96 fl oz per oz, 0.586 in a bag.
#include <gtest/gtest.h>

#include "BrewDayFixture.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "corekit/services/Corekit.h"
#include "recipe/RecipeOperations.h"
#include "recipe/VolumeFigures.h"
#include "support/TestSupport.h"

namespace volume_figures_test {
namespace R = RecipeField;
using testsupport::kTestNowMs;

class VolumeFigures : public BrewDayTest {
protected:
    void TearDown() override {
        for (int option : {7961, 7962, 7963, 7964}) Corekit::GetOptions().SetDefault(option);
        BrewDayTest::TearDown();
    }
    // All Grain: 6 gal boil less 1 gal boil-off, 1/4 gal fermenter top-up, 1/8 gal kettle
    // top-up, 24 fl oz lauter deadspace; a mash of 10 lb grain and 200 fl oz water; in the
    // sparge 16 oz grain and 8 oz adjunct (24 oz) beside 10 oz sugar, which keeps no water.
    BData AllGrain() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {.topUp = 32, .topUpKettle = 16, .deadspace = 24});
        SetMash(recipe, 160, 200);
        AddGrain(recipe, "Sparge grain", 16, GrainPhase::Sparge, GrainType::Grain);
        AddGrain(recipe, "Sparge adjunct", 8, GrainPhase::Sparge, GrainType::Adjunct);
        AddGrain(recipe, "Sparge sugar", 10, GrainPhase::Sparge, GrainType::Sugar);
        AddGrain(recipe, "Mash grain", 32, GrainPhase::Mash, GrainType::Grain);
        return recipe;
    }
};

TEST_F(VolumeFigures, MashAndSpargeVolumesInATunAndInABag) {
    const struct {
        bool bag, adjustForDeadspace;
        double grainAbsorb, spargeAbsorb, biabMash, sparge, total, available;
    } cases[] = {
        // 160 x 0.96 = 153.6; 24 x 0.96 = 23.04; bag 768 + 24 - 16 + 153.6 = 929.6;
        // sparge 768 + 153.6 + 23.04 - 16 + 24 - 200 = 752.64; total 200 + 752.64 + 16 + 32;
        // available 200 - 153.6 - 24 deadspace.
        {false, false, 153.6, 23.04, 929.6, 752.64, 1000.64, 22.4},
        // The mash is adjusted for the deadspace: it is not taken off again.
        {false, true, 153.6, 23.04, 929.6, 752.64, 1000.64, 46.4},
        // In a bag: 160 x 0.586 = 93.76; 24 x 0.586 = 14.064; 768 + 24 - 16 + 93.76 = 869.76;
        // 768 + 93.76 + 14.064 - 16 + 24 - 200 = 683.824; 200 + 683.824 + 48; 200 - 93.76 - 24.
        {true, false, 93.76, 14.064, 869.76, 683.824, 931.824, 82.24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bag);
        BData recipe = AllGrain();
        LinkedOf(recipe, R::Mash).SetInt(MashField::Biab, c.bag);
        LinkedOf(recipe, R::Equipment).SetInt(EquipmentField::AdjustDeadspace, c.adjustForDeadspace);
        EXPECT_DOUBLE_EQ(SpargeGrainWeight(recipe), 24);
        EXPECT_NEAR(recipe.GetDouble(R::GrainAbsorb), c.grainAbsorb, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::SpargeAbsorb), c.spargeAbsorb, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::BiabMashVol), c.biabMash, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::SpargeVolume), c.sparge, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::TotalWater), c.total, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::MashWaterAvailable), c.available, 1e-9);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PostBoilVolume), 640);  // 768 - 128
    }
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

// Total water: the mash and sparge for mashed types; else the boil and the fermenter top-up
// when something boils, else the batch. 768 + 32 = 800; batch 640.
TEST_F(VolumeFigures, TotalWaterFollowsTheTypeAndWhetherAnythingBoils) {
    enum Boils { Nothing, BoiledFermentable, BoilingEquipment, MeadEquipmentWithoutBoil };
    const struct {
        int type;
        Boils boils;
        double total;
    } cases[] = {
        {RecipeType::Extract, Nothing, 800},      // beer types always boil
        {RecipeType::Cider, Nothing, 640},
        {RecipeType::Cider, BoiledFermentable, 800},
        {RecipeType::Mead, BoilingEquipment, 800},
        {RecipeType::Mead, MeadEquipmentWithoutBoil, 640},
        {RecipeType::Wine, Nothing, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.boils);
        BData recipe = MakeRecipe(c.type, {.topUp = 32});
        AddGrain(recipe, "Honey", 48, GrainPhase::Primary, GrainType::Sugar);
        if (c.boils == BoiledFermentable) AddGrain(recipe, "Juice", 16, GrainPhase::Boil, GrainType::Juice);
        BData equipment = LinkedOf(recipe, R::Equipment);
        equipment.SetInt(EquipmentField::EquipmentType, c.boils >= BoilingEquipment ? 5 : 0);
        equipment.SetInt(EquipmentField::ShowDetails, c.boils == BoilingEquipment);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::TotalWater), c.total);
        EXPECT_EQ(HasBoilIngredients(recipe), c.total == 800);
    }
}

// Without Water records the water ingredients are the total water; with them, their sum.
TEST_F(VolumeFigures, WaterIngredientVolumeFallsBackToTheTotalWater) {
    BData recipe = MakeRecipe(RecipeType::Extract, {.topUp = 32});
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::WaterIngVol), 800);
    AddWater(recipe, "Soft").SetDouble(WaterField::Amount, 100);
    AddWater(recipe, "Hard").SetDouble(WaterField::Amount, 50);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::WaterIngVol), 150);
}

TEST_F(VolumeFigures, SpargeVolumeAssertsWithoutEquipmentAndBatchSpargeCountsItAsZero) {
    BData recipe = AllGrain();
    recipe.SetInt(R::Equipment, 0);
    EXPECT_EQ(recipe.GetDouble(R::SpargeVolume), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
}

// Whole days to now: minutes truncated, then days truncated; 0 for a brew date to come.
TEST_F(VolumeFigures, BatchAgeCountsWholeDaysUpToNow) {
    constexpr int64_t minute = 60000, day = 1440 * minute;
    const struct {
        int64_t brewedMs;
        int days;
    } cases[] = {
        {kTestNowMs - 3 * day - minute, 3},
        {kTestNowMs - 3 * day + minute, 2},
        {kTestNowMs - day + 59999, 0},  // 1439.99 minutes: 1439 whole minutes
        {kTestNowMs, 0},
        {kTestNowMs + day, 0},  // brewed tomorrow
    };
    for (const auto& c : cases) {
        BData recipe = NewRecipe();
        recipe.SetDate(R::BrewDate, c.brewedMs);
        EXPECT_EQ(recipe.GetInt(R::BatchAge), c.days) << c.brewedMs;
    }
}

// 64 fl oz at 1.040: 40 x 64 / 128 / 45 x 16 = 7.1111 oz; the second step of 128 fl oz at
// 1.036 only when it is made: 36 x 1 / 45 x 16 = 12.8 oz.
TEST_F(VolumeFigures, StarterExtractOfBothStepsUsesTheSharedFormula) {
    BData recipe = NewRecipe();
    recipe.SetDouble(R::StarterSize, 64);
    recipe.SetDouble(R::StarterGravity, 1.040);
    recipe.SetDouble(R::StarterSize2, 128);
    recipe.SetDouble(R::StarterGravity2, 1.036);
    EXPECT_NEAR(recipe.GetDouble(R::StarterDme), 7.111111, 1e-6);
    EXPECT_EQ(recipe.GetDouble(R::StarterDme), Kettlewise::StarterExtractOz(64, 1.040));
    EXPECT_EQ(recipe.GetDouble(R::StarterDme2), 0);
    recipe.SetInt(R::SecondStarterStep, 1);
    EXPECT_NEAR(recipe.GetDouble(R::StarterDme2), 12.8, 1e-9);
}

TEST_F(VolumeFigures, YeastNameIsThePrimaryYeastsLongNameElseNone) {
    BData recipe = NewRecipe();
    EXPECT_EQ(recipe.GetStringValue(R::YeastName), "None");
    AddYeast(recipe, "Brett", true);
    EXPECT_EQ(recipe.GetStringValue(R::YeastName), "None");
    BData primary = AddYeast(recipe, "Ale yeast", false);
    AddYeast(recipe, "Second ale yeast", false);
    wxString longName;
    primary.ToString(GenericId::LongName, longName, 0);
    EXPECT_TRUE(longName.Contains("Ale yeast")) << longName;
    EXPECT_EQ(recipe.GetStringValue(R::YeastName), longName);
}

TEST_F(VolumeFigures, ContactDetailsComeFromTheOptions) {
    BData recipe = NewRecipe();
    EXPECT_EQ(recipe.GetStringValue(R::Club), "");  // shipped default
    const struct {
        int option, field;
    } cases[] = {{7961, R::Address}, {7962, R::Club}, {7963, R::Email}, {7964, R::Phone}};
    for (const auto& c : cases) {
        Corekit::GetOptions().SetString(c.option, wxString::Format("text %d", c.option));
        EXPECT_EQ(recipe.GetStringValue(c.field), wxString::Format("text %d", c.option));
    }
}

// The carbonation amounts are those of the shared text for the bottling volume (batch less
// fermenter loss, with the starter when the recipe counts it) and the measured final volume.
TEST_F(VolumeFigures, CarbonationAmountsFollowTheBottlingAndMeasuredVolumes) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {.fermenterLoss = 40});
    recipe.SetDouble(R::Carbonation, 2.4);
    recipe.SetDouble(R::FinalVolMeasured, 500);
    recipe.SetDouble(R::StarterSize, 64);
    recipe.SetInt(R::StarterInBottlingVolume, 1);
    wxString expected, measured;
    FormatCarbonationAmount(recipe, expected, 664);  // 640 - 40 + 64
    FormatCarbonationAmount(recipe, measured, 500);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(recipe.GetStringValue(R::CarbAmount), expected);
    EXPECT_EQ(recipe.GetStringValue(R::CarbActualAmount), measured);
    EXPECT_NE(expected, measured);
}
}  // namespace
