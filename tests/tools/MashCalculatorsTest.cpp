#include <gtest/gtest.h>

#include "CalculatorRows.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "tools/MashCalculators.h"
#include "tools/ToolIds.h"

// The infusion, mash adjustment, decoction and mash pH calculators against figures worked by
// hand from their formulas, and against published worked examples where a row names one.
// Inputs in internal units: temperatures in F, volumes in fl oz, weights in oz. The shipped
// options count 0.652 l of mash per kg of grain and grain at 0.38 of water's heat.
namespace mash_calculators_test {
using calcrows::Row;

constexpr int kMashWaterUnitOption = 7519, kGrainHeatOption = 7521, kWeightUnitOption = 7517;
constexpr int kErrorIcon = 7382;
constexpr double kFlOzPerQuart = 32, kOzPerLb = 16;
// Palmer's "0.2 quarts of water per pound of grain" as the heat of a kilogram of grain: 0.2 qt
// (0.189271 l) over 0.453592 kg.
constexpr double kPalmerGrainHeat = 0.2 * 0.946352946 / 0.45359237;

TEST_F(ConverterTest, InfusionWaterTemperature) {
    using namespace InfusionField;
    const int tool = ToolId::Infusion;
    const Row rows[] = {
        // Strike-water worked example of calcdomain.com's strike water temperature calculator
        // (Palmer's Tw = (0.2 / r)(T2 - T1) + T2): 152 F from grain at 68 F at 1.25 qt/lb is 165.44 F.
        // Here 10 lb and 12.5 qt, no tun; +-0.01 F.
        {"published strike example: 165.44 F", tool,
         {{Grain, 10 * kOzPerLb}, {Water, 12.5 * kFlOzPerQuart}, {GrainTemp, 68}, {Tun, 0}},
         {{WaterTemp, 165.44, 0.01}},
         {{kGrainHeatOption, kPalmerGrainHeat}}},
        // Palmer's mash infusion equation (How to Brew, "Infusion calculations"),
        // Wa = (T2 - T1)(0.2 G + Wm) / (Tw - T2): 8 lb in 8 qt at 104 F raised to 140 F takes
        // 36 x 9.6 / 70 = 4.937 qt of water at 210 F; so 4.937 qt must be asked for at 210 F. +-0.01 F.
        {"published infusion example: 210 F", tool,
         {{Calculation, IntoMash}, {Grain, 8 * kOzPerLb}, {MashWater, 8 * kFlOzPerQuart}, {GrainTemp, 104},
          {Target, 140}, {Water, 36 * 9.6 / 70 * kFlOzPerQuart}, {Tun, 0}},
         {{WaterTemp, 210, 0.01}},
         {{kGrainHeatOption, kPalmerGrainHeat}}},
        // By hand: 66.67 C + 22.22 x (4.082 kg x 0.3 + 4.082 kg x 0.38) / 9.464 l = 73.185 C; the
        // whole tun counts. Total 320 fl oz + 4.082 kg x 0.652 l; thickness 320 / 144 x 16 / 32.
        {"defaults, first infusion", tool, {},
         {{WaterTemp, 163.733, 0.001}, {Total, 410.002, 0.001}, {Thickness, 1.1111, 0.0001}}},
        {"into a mash holding 160 fl oz, adding 160", tool,
         {{Calculation, IntoMash}, {Water, 160}, {MashWater, 160}},
         {{WaterTemp, 215.467, 0.001}, {Total, 410.002, 0.001}, {Thickness, 1.1111, 0.0001}}},
        {"the mash water counts only when infusing into a mash", tool, {{Water, 160}, {MashWater, 160}},
         {{Total, 250.002, 0.001}, {Thickness, 0.5556, 0.0001}}},
        {"into a mash without water in it: as the first infusion", tool, {{Calculation, IntoMash}},
         {{WaterTemp, 163.733, 0.001}}},
        {"no water to add: the target, first infusion", tool, {{Water, 0}}, {{WaterTemp, 152, 1e-9}}},
        {"no water to add: the target, into a mash", tool, {{Calculation, IntoMash}, {Water, 0}, {MashWater, 200}},
         {{WaterTemp, 152, 1e-9}}},
        {"no grain: thickness 0", tool, {{Grain, 0}}, {{Thickness, 0, 0}}},
        {"litres shown: 320 / 144 fl oz per oz is 2.3182 l/kg", tool, {}, {{Thickness, 2.3182, 0.0001}},
         {{kMashWaterUnitOption, Unit::L}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// The thickness label is the record type's: each reading writes the unit the mash-water
// option calls for, litres and millilitres giving l/kg.
TEST_F(ConverterTest, ThicknessUnitsFollowTheMashWaterOption) {
    struct Case {
        int toolId, field;
        int unit;
        const char* text;
    };
    const Case cases[] = {
        {ToolId::Infusion, InfusionField::Thickness, Unit::L, "l/kg"},
        {ToolId::Infusion, InfusionField::Thickness, Unit::Qt, "qt/lb"},
        {ToolId::MashAdjust, MashAdjustField::Thickness, Unit::Ml, "l/kg"},
        {ToolId::MashAdjust, MashAdjustField::Thickness, Unit::Gal, "qt/lb"},
        {ToolId::Decoction, DecoctionField::Thickness, Unit::L, "l/kg"},
        {ToolId::Decoction, DecoctionField::Thickness, Unit::FlOz, "qt/lb"},
    };
    for (const Case& c : cases) {
        Corekit::GetOptions().SetInt(kMashWaterUnitOption, c.unit);
        BData record = New(c.toolId);
        record.GetDouble(c.field);
        EXPECT_EQ(record.GetSchema()->FieldById(c.field)->unitsText, c.text) << c.toolId << " unit " << c.unit;
    }
}

TEST_F(ConverterTest, MashAdjustmentWater) {
    using namespace MashAdjustField;
    const int tool = ToolId::MashAdjust;
    const Row rows[] = {
        {"published: Palmer's 4.937 qt of 210 F water raise 8 lb in 8 qt from 104 F to 140 F (+-0.01 qt)", tool,
         {{Grain, 8 * kOzPerLb}, {Water, 8 * kFlOzPerQuart}, {MashTemp, 104}, {Target, 140}, {WaterTemp, 210},
          {Tun, 0}},
         {{Added, 36 * 9.6 / 70 * kFlOzPerQuart, 0.01 * kFlOzPerQuart}},
         {{kGrainHeatOption, kPalmerGrainHeat}}},
        // By hand: 1.111 C x (9.464 l + 4.536 kg x 0.3 + 4.082 kg x 0.38) / 32.22 C = 0.4267 l;
        // 1.2 x the water (11.36 l) is below the mash (12.13 l), so the whole tun counts.
        {"defaults: 152 F to 154 F with boiling water", tool, {}, {{Added, 14.430, 0.001}}},
        {"cold water cools: 40 F takes 152 F down to 150 F", tool, {{Target, 150}, {WaterTemp, 40}},
         {{Added, 7.6085, 0.001}}},
        // No grain: 1.2 x 9.464 l exceeds the 9.464 l mash, so the tun counts by 1 / 1.2.
        {"no grain: the tun scaled to the share the mash fills", tool, {{Grain, 0}, {MashTemp, 140}},
         {{Added, 86.497, 0.001}, {Thickness, 0, 0}}},
        {"target equal to the mash: 0", tool, {{Target, 152}}, {{Added, 0, 0}}},
        {"boiling water and a target below the mash: 0", tool, {{Target, 150}}, {{Added, 0, 0}}},
        {"water at the target: 0", tool, {{WaterTemp, 154}}, {{Added, 0, 0}}},
        {"thickness after: (320 + 14.43) / 144 x 0.5 qt/lb", tool, {}, {{Thickness, 1.1612, 0.0001}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

TEST_F(ConverterTest, DecoctionVolume) {
    using namespace DecoctionField;
    const int tool = ToolId::Decoction;
    // The mash of the defaults: 4.082 kg x 0.652 l + 9.464 l = 410.002 fl oz.
    const double wholeMash = 410.002;
    const Row rows[] = {
        // The brewer's cross (daveybrewing.blogspot.com, "Brewer's cross", 2009): without a tun the
        // share to pull is (target - mash) / (boil - mash); 50 C to 64 C is 14 / 50 of the mash.
        {"published: brewer's cross, 28 % of the mash (+-0.01 fl oz)", tool,
         {{MashTemp, 122}, {Target, 147.2}, {Tun, 0}}, {{Pulled, 0.28 * wholeMash, 0.01}}},
        // By hand: 23.33 / 55.56 x (4.082 x 0.18 + 4.082 x 0.38 + 9.464) / (4.082 x 0.38 + 9.464).
        {"defaults: 44.8 % of the mash", tool, {}, {{Pulled, 183.689, 0.001}, {Thickness, 1.1111, 0.0001}}},
        {"more than the whole mash would take: the whole mash", tool, {{Target, 210}}, {{Pulled, wholeMash, 0.001}}},
        {"the mash at the boil: 0", tool, {{MashTemp, 212}}, {{Pulled, 0, 0}}},
        {"neither grain nor water: 0", tool, {{Grain, 0}, {Water, 0}}, {{Pulled, 0, 0}, {Thickness, 0, 0}}},
        {"a target below the mash: negative", tool, {{Target, 100}}, {{Pulled, -52.482, 0.001}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);

    BData record = New(tool);
    record.SetDouble(Target, 100);
    int message = 0;
    EXPECT_EQ(record.ValidateField(Pulled, &message), kErrorIcon) << "a negative volume is flagged";
    EXPECT_NE(message, 0);
}

// The mash pH figures by hand from the acid formulas with the defaults: 384 fl oz (11.356 l) of
// mash water on 160 oz (4.536 kg) of grain, model 0's buffer 0.014 x 2.5036 + 0.037 = 0.07205,
// a drop of 0.3 pH, 4.1637 mEq per litre.
TEST_F(ConverterTest, MashPhAcid) {
    using namespace MashPhField;
    struct Case {
        const char* what;
        std::vector<calcrows::Value> inputs;
        double mash, sparge, tolerance;
    };
    const Case cases[] = {
        {"no acid", {}, 0, 0, 0},
        // 4.1637 x 100 x 90.09 / (88 x (1 + 0.237 x 0.88) x 1000) x 11.356 l.
        {"lactic at 88 %", {{Acid, Lactic}}, 4.0054, -1, 0.0005},
        // 4.1637 x 100 x 98 / (10 x (1 + 0.049 + 0.000375) x 1000) x 11.356 l.
        {"phosphoric at 10 %", {{Acid, Phosphoric}, {Strength, 10}}, 44.017, -1, 0.001},
        // 4.1637 x 100 x 90.09 / (2 x 1000) x 11.356 l, no density term.
        {"acidulated malt at 2 %: grams, none in the sparge", {{Acid, AcidMalt}, {Strength, 2}}, 212.99, 0, 0.01},
        {"no grain counts as 0.1 kg", {{Acid, Lactic}, {Grain, 0}}, 0.17739, -1, 0.00005},
        {"a target above the pH without acid: 0", {{Acid, Lactic}, {Target, 5.8}}, 0, 0, 0},
        {"", {{Acid, Phosphoric}, {Target, 5.8}, {Bicarbonate, 200}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BData record = New(ToolId::MashPh);
        for (const auto& in : c.inputs) calcrows::Set(record, in.id, in.value);
        EXPECT_NEAR(CalcMashPhAcid(record, MashPhAcidFor::Mash), c.mash, c.tolerance);
        if (c.sparge >= 0) EXPECT_NEAR(CalcMashPhAcid(record, MashPhAcidFor::Sparge), c.sparge, c.tolerance);
    }
}

// The sparge acid scales with 1 / (w x density term) of the strength w; the carbonate part
// cancels in a ratio, which the hand-worked figures below use.
TEST_F(ConverterTest, SpargeAcidStrengthTerms) {
    using namespace MashPhField;
    auto sparge = [&](int acid, double strength) {
        BData record = New(ToolId::MashPh);
        record.SetInt(Acid, acid);
        record.SetDouble(Bicarbonate, 150);
        record.SetDouble(Strength, strength);
        return CalcMashPhAcid(record, MashPhAcidFor::Sparge);
    };
    ASSERT_GT(sparge(Lactic, 10), 0);
    // Strengths of 1 % or less count as 1 %.
    EXPECT_DOUBLE_EQ(sparge(Lactic, 0), sparge(Lactic, 1));
    EXPECT_DOUBLE_EQ(sparge(Lactic, 0.5), sparge(Lactic, 1));
    // Lactic: (0.1 x 1.0237) / (0.01 x 1.00237) = 10.2128.
    EXPECT_NEAR(sparge(Lactic, 1) / sparge(Lactic, 10), 10.2128, 0.0001);
    // Phosphoric with the sparge's 0.365: (1 x 1.855) / (0.1 x 1.05265) = 17.6222 (0.375 would give 17.7155).
    EXPECT_NEAR(sparge(Phosphoric, 10) / sparge(Phosphoric, 100), 17.6222, 0.0001);
    EXPECT_EQ(sparge(AcidMalt, 2), 0);
}

TEST_F(ConverterTest, MashPhAcidTexts) {
    using namespace MashPhField;
    struct Case {
        const char* what;
        std::vector<calcrows::Value> inputs;
        int weightUnit;
        const char* mash;
        const char* sparge;
    };
    const Case cases[] = {
        {"no acid: a blank and a dash", {}, Unit::Oz, "  - ", "  - "},
        {"lactic: millilitres with one decimal", {{Acid, Lactic}}, Unit::Oz, " 4.0 ml", nullptr},
        {"a target above the pH without acid: 0 in the acid's unit", {{Acid, Lactic}, {Target, 5.8}}, Unit::Oz,
         " 0.0 ml", " 0.0 ml"},
        {"acidulated malt in grams", {{Acid, AcidMalt}, {Strength, 2}}, Unit::G, " 213.0 g", " 0.0 g"},
        // 212.99 g is 0.46957 lb: 7.5 oz.
        {"acidulated malt with pounds: pounds and ounces", {{Acid, AcidMalt}, {Strength, 2}}, Unit::Lb, " 7.5 oz",
         " 0.0 oz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Corekit::GetOptions().SetInt(kWeightUnitOption, c.weightUnit);
        BData record = New(ToolId::MashPh);
        for (const auto& in : c.inputs) calcrows::Set(record, in.id, in.value);
        wxString text = record.GetStringValue(MashAcid);
        text.Replace(",", ".");  // the comma-locale run
        EXPECT_EQ(text, c.mash);
        if (c.sparge) {
            text = record.GetStringValue(SpargeAcid);
            text.Replace(",", ".");
            EXPECT_EQ(text, c.sparge);
        }
    }
}
}  // namespace
