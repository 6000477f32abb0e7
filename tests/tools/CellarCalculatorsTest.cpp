#include <gtest/gtest.h>

#include "CalculatorRows.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "tools/ToolIds.h"

// Volume by weight, hop ageing, attenuation and carbonation against figures worked by hand from
// their formulas and against published tables where the row names one. Inputs in internal
// units: gravities as SG, temperatures in F, volumes in fl oz, weights in oz.
namespace cellar_calculators_test {
using calcrows::Row;

constexpr double kOzPerGram = 1 / 28.349523125;
constexpr int kVolumeUnitOption = 7518;
constexpr int kWarningIcon = 7384;

TEST_F(ConverterTest, VolumeByWeightIsTheNetWeightOverTheGravity) {
    using namespace WeightVolField;
    const double kilogram = 1000 * kOzPerGram;
    const double litre = 128 / 3.785411784;  // fl oz
    const Row rows[] = {
        {"defaults: equal weights, nothing in it", ToolId::WeightVol, {}, {{Volume, 0, 0}}},
        {"1 kg of water is 1 litre", ToolId::WeightVol, {{Full, 112 + kilogram}}, {{Volume, litre, 0.001}}},
        {"1 kg at 1.050 is 1 / 1.05 litre", ToolId::WeightVol, {{Full, 112 + kilogram}, {Gravity, 1.05}},
         {{Volume, litre / 1.05, 0.001}}},
        {"a gravity of 0 or less is ignored", ToolId::WeightVol, {{Full, 112 + kilogram}, {Gravity, 0}}, {{Volume, litre, 0.001}}},
        {"", ToolId::WeightVol, {{Full, 112 + kilogram}, {Gravity, -1}}, {{Volume, litre, 0.001}}},
        {"emptier than empty: 0", ToolId::WeightVol, {{Full, 100}}, {{Volume, 0, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

TEST_F(ConverterTest, HopAgeingKeepsLessAlphaWhenWarmOrOpen) {
    using namespace HopAgeField;
    const int tool = ToolId::HopAge;
    const Row rows[] = {
        {"defaults (6 %, index 25, 28 F, 6 months), open", tool, {{Storage, 0}}, {{AlphaLeft, 5.41, 0.005}}},
        {"sealed", tool, {{Storage, 1}}, {{AlphaLeft, 5.55, 0.005}}},
        {"sealed without oxygen", tool, {{Storage, 2}}, {{AlphaLeft, 5.70, 0.005}}},
        {"a storage kind outside the list counts as open", tool, {{Storage, 5}}, {{AlphaLeft, 5.41, 0.005}}},
        {"six months at 68 F lose the index: 6 x 0.75", tool, {{Temperature, 68}}, {{AlphaLeft, 4.5, 1e-9}}},
        {"an index of 100 counts as 99: 1 % left", tool, {{Temperature, 68}, {StorageIndex, 100}}, {{AlphaLeft, 0.06, 1e-9}}},
        {"", tool, {{Temperature, 68}, {StorageIndex, 150}}, {{AlphaLeft, 0.06, 1e-9}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

TEST_F(ConverterTest, AttenuationFromTwoGravities) {
    using namespace AttenuationField;
    const int tool = ToolId::Attenuation;
    const Row rows[] = {
        // ASBC table: 12 P is SG 1.04838, so 1.048 is 11.9 P.
        {"defaults 1.048 and 1.010", tool, {},
         {{OriginalExtract, 11.91, 0.005}, {ApparentExtract, 2.56, 0.005}, {RealExtract, 4.25, 0.005},
          {Abv, 5.0, 0.05}, {Abw, 3.95, 0.005}, {Apparent, 78.5, 0.05}, {Real, 64.3, 0.05},
          {Calories, 158.4, 0.05}, {AlcoholCalories, 99.3, 0.05}},
         {{kVolumeUnitOption, Unit::Gal}}},
        {"ASBC table: 1.048 is 11.9 P (+-0.05)", tool, {}, {{OriginalExtract, 11.9, 0.05}}},
        // Daniels, Designing Great Beers: ABV = 76.08 (OG - FG) / (1.775 - OG) x FG / 0.794 gives 5.34.
        {"1.050 to 1.010: 5.28 % by hand; Daniels' formula 5.34 (+-0.1)", tool, {{Og, 1.050}, {Fg, 1.010}},
         {{Abv, 5.28, 0.005}, {Abv, 5.34, 0.1}, {Calories, 165.2, 0.05}}, {{kVolumeUnitOption, Unit::Gal}}},
        {"per litre with litres shown: 165.2 / 12 x 33.814", tool, {{Og, 1.050}, {Fg, 1.010}},
         {{Calories, 465.5, 0.05}}, {{kVolumeUnitOption, Unit::L}}},
        {"final above original: no alcohol, the larger taken as original", tool, {{Og, 1.010}, {Fg, 1.048}},
         {{Abv, 0, 1e-9}, {Abw, 0, 1e-9}, {AlcoholCalories, 0, 1e-9}, {OriginalExtract, 2.56, 0.005}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// The calories' unit text follows the volume option at the next reading, wherever the option
// was changed.
TEST_F(ConverterTest, CaloriesUnitFollowsTheVolumeOption) {
    using namespace AttenuationField;
    BData record = New(ToolId::Attenuation);
    const BSchema* schema = record.GetSchema();
    EXPECT_EQ(schema->FieldById(Calories)->unitsText, "kCal/12 oz ") << "before a first reading";
    struct Case {
        int unit;
        const char* text;
    };
    for (const Case& c : {Case{Unit::L, "kcal/l"}, Case{Unit::FlOz, "kcal/12oz"}, Case{Unit::Ml, "kcal/l"}}) {
        Corekit::GetOptions().SetInt(kVolumeUnitOption, c.unit);
        record.GetDouble(Calories);
        record.GetDouble(AlcoholCalories);
        EXPECT_EQ(schema->FieldById(Calories)->unitsText, c.text) << c.unit;
        EXPECT_EQ(schema->FieldById(AlcoholCalories)->unitsText, c.text) << c.unit;
        EXPECT_EQ(schema->FieldById(Calories)->decimals, 1);
    }
}

TEST_F(ConverterTest, CarbonationGivesKegPressureAndPriming) {
    using namespace CarbonationToolField;
    const int tool = ToolId::Carbonation;
    // Keg pressures: the HBD keg carbonation chart (hbd.org, "Pressure required for desired
    // carbonation"), to its 0.1 PSI plus 0.05 of rounding.
    const Row rows[] = {
        {"chart: 2.5 volumes at 38 F, 11.2 PSI", tool, {{Volumes, 2.5}, {Temperature, 38}}, {{Pressure, 11.2, 0.15}}},
        {"chart: 2.5 volumes at 40 F, 12.3 PSI", tool, {{Volumes, 2.5}, {Temperature, 40}}, {{Pressure, 12.3, 0.15}}},
        {"chart: 2.0 volumes at 50 F, 11.3 PSI", tool, {{Volumes, 2.0}, {Temperature, 50}}, {{Pressure, 11.3, 0.15}}},
        {"chart: 3.0 volumes at 32 F, 12.9 PSI", tool, {{Volumes, 3.0}, {Temperature, 32}}, {{Pressure, 12.9, 0.15}}},
        {"defaults, chart 24.5 PSI; priming by hand", tool, {},
         {{Pressure, 24.5, 0.15}, {Base, 3.86, 0.005}, {Scaled, 5.93, 0.005}, {Half, 1.93, 0.005}, {Reduced, 3.51, 0.005}}},
        {"2.4 volumes at 68 F for 5 gal: 116.89 g of corn sugar", tool, {{Volumes, 2.4}},
         {{Base, 116.89 * kOzPerGram, 0.01 * kOzPerGram}}},
        // Palmer, How to Brew: about 3/4 cup, 4 oz, of corn sugar primes 5 gal to about 2.5 volumes.
        {"How to Brew: 5 gal at 2.5 volumes take about 4 oz (+-0.5)", tool, {{Volumes, 2.5}}, {{Base, 4.0, 0.5}}},
        {"below 32 F computes as 32 F", tool, {{Temperature, 20}},
         {{Pressure, 6.3248, 0.0001}, {Base, 1.5872, 0.0001}}},
        {"", tool, {{Temperature, 32}}, {{Pressure, 6.3248, 0.0001}, {Base, 1.5872, 0.0001}}},
        {"a level that gives a negative pressure shows 0", tool, {{Volumes, 0.5}, {Temperature, 32}}, {{Pressure, 0, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);

    // The defaults' 24.5 PSI is kept and flagged as above what a keg should hold.
    BData record = New(tool);
    int message = 0;
    EXPECT_EQ(record.ValidateField(Pressure, &message), kWarningIcon);
    EXPECT_NE(message, 0);
}
}  // namespace
