// Acid additions for the mash and the sparge water and the mash pH figures, on a hand-worked
// All Grain recipe and on the shipped options (weights in pounds).
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/services/Corekit.h"
#include "recipe/AcidAdditions.h"
#include "support/TestSupport.h"

namespace acid_additions_test {
namespace R = RecipeField;

constexpr int kLactic = 1, kPhosphoric = 2, kAcidMalt = 3;

class AcidAdditions : public WaterTest {
protected:
    void TearDown() override {
        Corekit::GetOptions().SetDefault(7517);
        WaterTest::TearDown();
    }

    // All Grain, 6 gal boil, no deadspace; a mash of 160 oz grain and 200 fl oz water
    // (4.5359 kg, 5.9147 l: 1.30397 l/kg), so the sparge is 768 + 160 x 0.96 - 200 = 721.6 fl oz.
    // Waters 320 fl oz (Ca 40, Mg 10, Na 20, SO4 50, Cl 30, HCO3 100, pH 7.5) and 960 fl oz
    // (20, 6, 10, 30, 20, 60, pH 8): means 25, 7, 12.5, 35, 22.5, 70 and pH 7.875. In the mash
    // water (1.5625 gal) 2 g gypsum (1.28 g/gal) and 1 g calcium chloride (0.64 g/gal), 2 ml of
    // lactic acid 88 %; 1 ml phosphoric acid 85 % for the sparge. Grist: 136 oz pale (3 SRM),
    // 16 oz crystal (60 SRM), 8 oz acid malt (2 SRM, 2 % acid). The recipe asks for lactic acid
    // 88 % to bring the mash from pH 5.6 to 5.3.
    BData HandWorkedAllGrain(int acidModel) {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {});
        SetMash(recipe, 160, 200);
        LinkedOf(recipe, R::Equipment).SetInt(EquipmentField::AcidModel, acidModel);
        AddWaterProfile(recipe, "Well", 320, {40, 10, 20, 50, 30, 100}, 7.5);
        AddWaterProfile(recipe, "Town", 960, {20, 6, 10, 30, 20, 60}, 8);
        AddAgent(recipe, "Gypsum", 1, 2);
        AddAgent(recipe, "Calcium Chloride", 1, 1);
        AddAcidAgent(recipe, "Lactic Acid", 1, 2, 88);
        AddAcidAgent(recipe, "Phosphoric Acid", 5, 1, 85);
        AddMashGrain(recipe, "Pale", 136, 3);
        AddMashGrain(recipe, "Crystal 60", 16, 60);
        AddMashGrain(recipe, "Acid Malt", 8, 2).SetDouble(GrainField::AcidContent, 2);
        SetAcid(recipe, kLactic, 88, 5.6, 5.3);
        Recalculate(recipe);
        return recipe;
    }
    static void SetAcid(BData& recipe, int acid, double percent, double mashPh, double targetPh) {
        recipe.SetInt(R::Acid, acid);
        recipe.SetDouble(R::AcidConcentration, percent);
        recipe.SetDouble(R::MashPh, mashPh);
        recipe.SetDouble(R::TargetPh, targetPh);
    }
    static double Relative(double expected) { return std::fabs(expected) * 1e-4 + 1e-9; }
};

TEST_F(AcidAdditions, HandWorkedRecipeUnderBothAcidModels) {
    // The inputs the figures start from.
    BData recipe = HandWorkedAllGrain(0);
    ASSERT_NEAR(recipe.GetDouble(R::MashGrainWeight), 160, 1e-9);
    ASSERT_NEAR(recipe.GetDouble(R::MashTotalWater), 200, 1e-9);
    ASSERT_NEAR(recipe.GetDouble(R::MashThickness), 1.30397, 1e-4);
    ASSERT_NEAR(recipe.GetDouble(R::SpargeVolume), 721.6, 1e-9);

    // Ions with the mash agents: Ca 25 + 61.5 x 1.28 + 72 x 0.64 = 149.8; SO4 35 + 147.4 x 1.28 =
    // 223.672; Cl 22.5 + 127.4 x 0.64 = 104.036. Alkalinity 70 x 50 / 61 = 57.377, hardness
    // 149.8 / 1.4 + 7 / 1.7 = 111.118, residual alkalinity -53.7406.
    const double ions[] = {149.8, 7, 12.5, 223.672, 104.036, 70};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(recipe.GetDouble(R::WaterCa + i), ions[i], 1e-9) << i;
    EXPECT_NEAR(recipe.GetDouble(R::ResidualAlkalinity), -53.7405979, 1e-6);
    // S = (136 x 1.1 + 16 x (0.453 x 60 + 5) + 8 x 0.1) / 160 = 4.158: 5.72 - 0.0337 S.
    EXPECT_NEAR(recipe.GetDouble(R::GristPh), 5.5798754, 1e-7);
    // Acid already in the mash, per litre of mash water (5.9147 l): lactic 2 ml x 0.88 x
    // 1.20856 g/ml / 90.09 g/mol = -3.99182; acid malt 226.8 g x 2 % / 90.09 = -8.51248.
    EXPECT_NEAR(CalcAcidAdditionsMeq(recipe, true), -12.5042997, Relative(12.5));
    // The sparge counts its own phosphoric acid: 1 ml x 0.85 x (1 + 0.49 x 0.85 + 0.365 x
    // 0.85^2) g/ml / 98 g/mol.
    EXPECT_NEAR(CalcAcidAdditionsMeq(recipe, false), -2.4639047, Relative(2.46));

    // Malt acidity M: model 0 0.014 t + 0.037; model 1 t x 0.4793 x 0.17 / 1.5. Estimated pH
    // RA x M / 50 + grist; adjusted (RA / 50 + meq) x M + grist. Mash acid (0.3 / M) meq at the
    // acid's molar mass, strength, density and, under model 1, its charge at pH 5.4 (lactic
    // 0.97197, phosphoric 1.01508) times the mash water. Sparge acid from the water's 70 ppm
    // bicarbonate at pH 7.875 to 5.3 for (200 + 721.6) fl oz less the mash water = 21.3403 l,
    // phosphoric with 0.365 A^2 in its density (1.5521 and 1.5361 ml with 0.375).
    const struct {
        int model;
        double estPh, adjPh;
        int acid;
        double percent, mashAmount, spargeAmount;
    } cases[] = {
        {0, 5.5204861, 4.8295538, kLactic, 88, 2.7202200, 1.9242088},
        {0, 5.5204861, 4.8295538, kPhosphoric, 85, 2.1941069, 1.5587248},
        {0, 5.5204861, 4.8295538, kAcidMalt, 2, 144.65216, 0},
        {1, 5.5037428, 4.6180208, kLactic, 88, 2.1831824, 1.9968615},
        {1, 5.5037428, 4.6180208, kPhosphoric, 85, 1.6861519, 1.5427427},
        {1, 5.5037428, 4.6180208, kAcidMalt, 2, 116.09430, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " acid " << c.acid);
        BData r = HandWorkedAllGrain(c.model);
        SetAcid(r, c.acid, c.percent, 5.6, 5.3);
        EXPECT_NEAR(r.GetDouble(R::EstMashPh), c.estPh, 1e-5);
        EXPECT_NEAR(r.GetDouble(R::AdjMashPh), c.adjPh, 1e-5);
        EXPECT_NEAR(CalcAcidAddition(r, false), c.mashAmount, Relative(c.mashAmount));
        EXPECT_NEAR(CalcAcidAddition(r, true), c.spargeAmount, Relative(c.spargeAmount));
    }
}

// The texts on the shipped resources and options (acid malt in pounds and ounces).
TEST_F(AcidAdditions, TextsOfTheHandWorkedRecipe) {
    const struct {
        int model, acid;
        double percent;
        const char *mash, *sparge, *mashText, *spargeText;
    } cases[] = {
        {0, kLactic, 88, " 2.7 ml (0.2 tbsp)", " 1.9 ml (0.1 tbsp)", " 2.7 ml (0.2 tbsp) Lactic (88%)",
         " 1.9 ml (0.1 tbsp) Lactic (88%)"},
        {1, kPhosphoric, 85, " 1.7 ml (0.1 tbsp)", " 1.5 ml (0.1 tbsp)", " 1.7 ml (0.1 tbsp) Phosphoric (85%)",
         " 1.5 ml (0.1 tbsp) Phosphoric (85%)"},
        // 144.652 g = 0.31890 lb = 5.1 oz; 116.094 g = 4.1 oz; none in the sparge.
        {0, kAcidMalt, 2, " 5.1 oz", " 0.0 oz", " 5.1 oz Acid Malt (2%)", "None"},
        {1, kAcidMalt, 2, " 4.1 oz", " 0.0 oz", " 4.1 oz Acid Malt (2%)", "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " acid " << c.acid);
        BData r = HandWorkedAllGrain(c.model);
        SetAcid(r, c.acid, c.percent, 5.6, 5.3);
        EXPECT_EQ(r.GetStringValue(R::MashAcid), c.mash);
        EXPECT_EQ(r.GetStringValue(R::SpargeAcid), c.sparge);
        EXPECT_EQ(r.GetStringValue(R::MashAcidText), c.mashText);
        EXPECT_EQ(r.GetStringValue(R::SpargeAcidText), c.spargeText);
    }
}

TEST_F(AcidAdditions, NoAcidWhenTheMashIsAtOrBelowTheTarget) {
    const struct {
        int acid;
        double mashPh, targetPh;
        bool sparge;
    } cases[] = {
        {kLactic, 5.3, 5.3, false}, {kLactic, 5.2, 5.3, false}, {kLactic, 5.2, 5.3, true},
        {kPhosphoric, 5.2, 5.3, true}, {kAcidMalt, 5.6, 5.3, true}, {0, 5.6, 5.3, false}, {0, 5.6, 5.3, true},
    };
    BData recipe = HandWorkedAllGrain(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.acid << " " << c.mashPh << " " << c.sparge);
        SetAcid(recipe, c.acid, 50, c.mashPh, c.targetPh);
        EXPECT_EQ(CalcAcidAddition(recipe, c.sparge), 0);
        EXPECT_EQ(recipe.GetStringValue(c.sparge ? R::SpargeAcidText : R::MashAcidText), ResourceValue(9285));
    }
}

// A strength of 1 % or less counts as 1 % in the sparge figure.
TEST_F(AcidAdditions, WeakSpargeAcidCountsAsOnePercent) {
    BData recipe = HandWorkedAllGrain(1);
    for (int acid : {kLactic, kPhosphoric}) {
        SetAcid(recipe, acid, 1, 5.6, 5.3);
        const double atOnePercent = CalcAcidAddition(recipe, true);
        ASSERT_GT(atOnePercent, 0);
        recipe.SetDouble(R::AcidConcentration, 0.5);
        EXPECT_DOUBLE_EQ(CalcAcidAddition(recipe, true), atOnePercent);
        recipe.SetDouble(R::AcidConcentration, 2);
        EXPECT_LT(CalcAcidAddition(recipe, true), atOnePercent * 0.6);
    }
}

TEST_F(AcidAdditions, AmountTextsByAcidAndUnit) {
    BData recipe = NewRecipe();
    const struct {
        int acid, weightUnit;
        double amount;
        const char* text;
    } cases[] = {
        {kLactic, 8, 700, " 700.0 ml (47.3 tbsp)"},
        {kPhosphoric, 8, 709.77, " 709.8 ml"},  // 48 tbsp: millilitres only
        {kLactic, 8, 1000, " 1000.0 ml"},
        {kAcidMalt, 8, 500, " 1 lbs 1.6 oz"},  // 1.10231 lb
        {kAcidMalt, 7, 500, " 0.50 kg"},
        {kAcidMalt, 10, 144.652, " 144.7 g"},
        {4, 8, 12, "  - "},  // citric: no text of its own
        {0, 8, 12, "  - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        recipe.SetInt(R::Acid, c.acid);
        Corekit::GetOptions().SetInt(7517, c.weightUnit);
        wxString text = "previous";
        FormatAcidAmount(recipe, text, c.amount);
        EXPECT_EQ(text, c.text);
    }
}

// Without mash water the acid per litre has nothing to spread over and the malt acidity is 0
// under model 1: no acid to add, and the pH figures stay finite.
TEST_F(AcidAdditions, NoMashWaterGivesNoAcidAndFinitePh) {
    for (int model : {0, 1}) {
        SCOPED_TRACE(model);
        BData recipe = HandWorkedAllGrain(model);
        SetMash(recipe, 0, 0);
        ASSERT_EQ(recipe.GetDouble(R::MashThickness), 0);
        EXPECT_EQ(CalcAcidAdditionsMeq(recipe, true), 0);
        EXPECT_EQ(CalcAcidAdditionsMeq(recipe, false), 0);
        EXPECT_EQ(CalcAcidAddition(recipe, false), 0);
        EXPECT_TRUE(std::isfinite(CalcAcidAddition(recipe, true)));
        EXPECT_TRUE(std::isfinite(recipe.GetDouble(R::AdjMashPh)));
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::GristPh), 7);
    }
}
}  // namespace
