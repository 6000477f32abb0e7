/*
 * Exercises the free functions that work on a recipe record: the mash efficiency needed for a
 * gravity, the carbonation amount as text, the inventory date reset, the yeast filter and the read
 * of a number through a linked record. Each test makes records in the fixture's database, calls
 * the function directly and compares the result with worked figures or stored fields. Tests of a
 * missing link delete the linked record and then set the handle to 0.
 */
#include <gtest/gtest.h>

#include "RecipeOpsFixture.h"
#include "corekit/services/IsoDate.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeOperations.h"
#include "support/TestSupport.h"

namespace recipe_operations_test {
namespace R = RecipeField;

class RecipeOperations : public RecipeOpsTest {};

// 10 lb of pale malt at 80 % gives 368 points in a gallon; 1 lb of sugar at 100 % gives 46.
// In 5 gallons at 1.050: mash only 50 / (368 / 5) = 67.93 %; with the sugar taken off first
// (50 - 46 / 5) / (368 / 5) = 55.43 %.
TEST_F(RecipeOperations, MashEfficiencyForAGravity) {
    // Fixes the estimated gravity at 1.050 on the schema, so the case that passes a gravity of 0
    // has a known value to fall back on.
    ASSERT_TRUE(db.FindSchema(R::TypeId)->SetComputedGetter(R::EstOg, [](BData&) { return 1.050; }));
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddGrain(recipe, "Pale", 160, GrainPhase::Mash).SetDouble(GrainField::Yield, 80);
    AddGrain(recipe, "Sugar", 16, GrainPhase::Boil, GrainType::Sugar).SetDouble(GrainField::Yield, 100);
    // Neither this bottling sugar nor the malt added in the secondary enters the expected figures,
    // which rest on the 368 mash points and the 46 of the boil sugar.
    AddGrain(recipe, "Priming", 16, GrainPhase::Bottling, GrainType::Sugar).SetDouble(GrainField::Yield, 100);
    AddGrain(recipe, "Late malt", 16, GrainPhase::Secondary).SetDouble(GrainField::Yield, 80);
    struct Case {
        bool mashOnly;
        double og, volume, percent;
    };
    // Volumes are in fluid ounces, so 640 is 640 / 128 = 5 gallons. At 1.005 the gravity needs 5
    // points per gallon but the sugar gives 46 / 5 = 9.2, and the negative remainder comes back as
    // 0.
    const Case cases[] = {
        {true, 1.050, 640, 67.934783},
        {false, 1.050, 640, 55.434783},
        {true, 0, 640, 67.934783},    // no gravity: the estimated original gravity
        {false, 1.005, 640, 0},       // the sugar alone gives more than the gravity
        {true, 1.050, 0, 50 / (368 / (0.01 / 128)) * 100},  // no volume: a hundredth of a fluid ounce
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcMashEfficiencyForOg(recipe, c.mashOnly, c.og, c.volume), c.percent, 1e-5)
            << c.mashOnly << " " << c.og << " " << c.volume;
}

// Extract, cider, mead and wine give 0 even with a grain marked for the mash. An all-grain recipe
// holding only boil sugar has no mash points to divide by, and gives 0 as well.
TEST_F(RecipeOperations, NoMashEfficiencyWithoutAMashOrMashedGrain) {
    for (int type : {RecipeType::Extract, RecipeType::Cider, RecipeType::Mead, RecipeType::Wine}) {
        BData recipe = NewRecipe(type);
        AddGrain(recipe, "Pale", 160, GrainPhase::Mash).SetDouble(GrainField::Yield, 80);
        EXPECT_EQ(CalcMashEfficiencyForOg(recipe, false, 1.050, 640), 0) << type;
    }
    BData sugarOnly = NewRecipe(RecipeType::AllGrain);
    AddGrain(sugarOnly, "Sugar", 16, GrainPhase::Boil, GrainType::Sugar).SetDouble(GrainField::Yield, 100);
    EXPECT_EQ(CalcMashEfficiencyForOg(sugarOnly, true, 1.050, 640), 0);
}

// Shipped units: PSI and ounces. Pressure at 2.3 volumes and 40 F: -16.6999 - 0.40424 + 1.86419
// + 15.94857 + 9.75814 - 0.36196 = 10.10 PSI. Sugar for 5 gallons at 70 F: (2.3 - 3.0378 +
// 3.50434 - 1.30120) x 15.195 x 5 = 111.33 g = 3.93 oz; half of it keeps a keg; at a rate of 50 %
// it takes twice as much.
TEST_F(RecipeOperations, CarbonationAmountText) {
    struct Case {
        int kind;
        double tempF, rate;
        const char* text;
    };
    // Kind 1 gives a pressure, kind 0 a sugar weight and kind 2 half that weight. The weight is
    // divided by the rate, and a rate of 0 counts as 100 %: at 200 % the keg's 1.96 oz becomes
    // 0.98 oz. Rounding comes last, so 50 % gives 7.85 oz and not twice 3.93.
    const Case cases[] = {
        {1, 40, 100, "10.10 PSI"}, {0, 70, 100, "3.93 oz"}, {2, 70, 100, "1.96 oz"},
        {0, 70, 50, "7.85 oz"},    {0, 70, 0, "3.93 oz"},   {2, 70, 200, "0.98 oz"},
    };
    for (const Case& c : cases) {
        BData recipe = NewRecipe();
        recipe.SetDouble(R::Carbonation, 2.3);
        BData carbonation = LinkedOf(recipe, R::CarbonationProfile);
        carbonation.SetInt(CarbonationField::Kind, c.kind);
        carbonation.SetDouble(CarbonationField::Temperature, c.tempF);
        carbonation.SetDouble(CarbonationField::Rate, c.rate);
        // Starts with other text to show that the result replaces it and is not appended.
        wxString text = "old";
        FormatCarbonationAmount(recipe, text, 640);
        EXPECT_EQ(text, c.text) << c.kind << " " << c.rate;
    }
}

TEST_F(RecipeOperations, NoCarbonationTextWithoutAProfile) {
    BData recipe = NewRecipe();
    // The record has to be deleted while the recipe still holds its handle; zeroing the field
    // first would lose the way to it.
    LinkedOf(recipe, R::CarbonationProfile).Delete();
    recipe.SetInt(R::CarbonationProfile, 0);
    wxString text = "old";
    FormatCarbonationAmount(recipe, text, 640);
    // Without a profile the text is emptied, so a caller does not keep an earlier amount.
    EXPECT_EQ(text, "");
}

TEST_F(RecipeOperations, ResetInventoryDateTouchesRecipesOnly) {
    int64_t never = 0;
    ASSERT_TRUE(ParseIsoDate(never, "1992-02-01"));
    BData recipe = NewRecipe();
    recipe.SetDate(R::InventoryUsedDate, testsupport::kTestNowMs);
    ResetInventoryDate(recipe);
    int64_t stored = 0;
    recipe.GetDate(R::InventoryUsedDate, stored);
    EXPECT_EQ(stored, never);
    BData fresh = NewRecipe();
    int64_t freshDate = 0;
    fresh.GetDate(R::InventoryUsedDate, freshDate);
    EXPECT_EQ(stored, freshDate);  // the field's default

    // A yeast record has a date of its own, which the reset must leave as it was.
    BData yeast(&db, db.NewRecordById(YeastField::TypeId));
    yeast.SetDate(YeastField::ReferenceDate, testsupport::kTestNowMs);
    ResetInventoryDate(yeast);
    int64_t yeastDate = 0;
    yeast.GetDate(YeastField::ReferenceDate, yeastDate);
    // Integer division drops the milliseconds, since the stored date is compared in whole seconds:
    // 12345 would become 12000.
    EXPECT_EQ(yeastDate, testsupport::kTestNowMs / 1000 * 1000);
}

TEST_F(RecipeOperations, YeastFilterAndLinkedDoubles) {
    BData recipe = NewRecipe();
    EXPECT_TRUE(IsYeastRecord(AddYeast(recipe, "Ale", false)));
    EXPECT_FALSE(IsYeastRecord(AddHop(recipe, "Hop", 1, HopUse::Boil)));
    // A default-constructed record must be answered with false as well.
    EXPECT_FALSE(IsYeastRecord(BData()));

    LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::HopUtilization, 87);
    EXPECT_DOUBLE_EQ(GetLinkedDouble(recipe, R::Equipment, EquipmentField::HopUtilization), 87);
    LinkedOf(recipe, R::Equipment).Delete();
    recipe.SetInt(R::Equipment, 0);
    // With the link at 0 the read gives 0, so callers cannot tell a missing record from a stored
    // zero.
    EXPECT_EQ(GetLinkedDouble(recipe, R::Equipment, EquipmentField::HopUtilization), 0);
}
}  // namespace
