/*
 * Runs the hydrometer, gravity adjustment, refractometer, dilution and boil-off calculators
 * through rows of inputs and compares their computed fields with fixed figures. A row names the
 * tool, the inputs to set, the expected fields with a tolerance each and, where needed, stored
 * options; calcrows::Check takes it together with the fixture's database. Two refractometer tests
 * add to this: one holds its alcohol against the attenuation calculator's, the other feeds unusual
 * stored factors through the options.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CalculatorRows.h"
#include "tools/ToolIds.h"

// The gravity calculators' results against figures worked by hand from their formulas (Python
// on paper, not this code) and, where named, published tables. Inputs are in the internal units:
// gravities as SG, temperatures in F, volumes in fl oz, weights in oz.
namespace gravity_calculators_test {
using calcrows::Row;

constexpr int kZeroOption = 7532;
// Divides the reading after the offset is off: (10 - 0.5) / 1.04 is 9.135, while dividing first
// would give 10 / 1.04 - 0.5 = 9.115.
constexpr int kFactorOption = 7533;

TEST_F(ConverterTest, HydrometerCorrectsTheReadingToTheCalibrationTemperature) {
    using namespace HydrometerField;
    // An empty input list leaves the record at its defaults, so the first row pins those too. The
    // second and last rows also rely on the default calibration of 60 F.
    const Row rows[] = {
        {"defaults: 1.040 at 150 F, calibrated at 60 F, by hand 1.0594", ToolId::Hydrometer, {}, {{Corrected, 1.0594, 0.00005}}},
        {"1.050 at 100 F, by hand 1.0561", ToolId::Hydrometer, {{Reading, 1.050}, {SampleTemp, 100}}, {{Corrected, 1.0561, 0.00005}}},
        {"sample at the calibration temperature: unchanged", ToolId::Hydrometer,
         {{Reading, 1.050}, {SampleTemp, 68}, {CalibrationTemp, 68}}, {{Corrected, 1.050, 1e-12}}},
        {"sample colder than the calibration: lowered, by hand 1.04888", ToolId::Hydrometer,
         {{Reading, 1.050}, {SampleTemp, 40}}, {{Corrected, 1.04888, 0.00005}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

TEST_F(ConverterTest, GravityAdjustmentGivesExtractOrWater) {
    using namespace GravityAdjField;
    const int gain = ToolId::GravityAdj;
    const Row rows[] = {
        {"3 points in 5 gal, dry extract: 3 x 5 x 16 / 44 oz", gain, {{Gravity, 1.040}, {Target, 1.043}, {Volume, 640}},
         {{Extract, 3.0 * 5 * 16 / 44, 1e-6}, {Water, 0, 0}}},
        {"3 points in 5 gal, liquid extract: 3 x 5 x 16 / 36 oz", gain,
         {{Gravity, 1.040}, {Target, 1.043}, {Volume, 640}, {ExtractKind, 1}}, {{Extract, 3.0 * 5 * 16 / 36, 1e-6}}},
        {"target at the current gravity: nothing to add", gain, {{Gravity, 1.050}, {Target, 1.050}},
         {{Extract, 0, 0}, {Water, 0, 0}}},
        {"target below: no extract; 60 points to 40 in 640 fl oz takes 320 fl oz of water", gain,
         {{Gravity, 1.060}, {Target, 1.040}, {Volume, 640}}, {{Extract, 0, 0}, {Water, 320, 1e-6}}},
        {"a volume of 0 counts as 0.01 fl oz: 10 points x 0.01 / 128 gal x 16 / 44", gain,
         {{Gravity, 1.040}, {Target, 1.050}, {Volume, 0}}, {{Extract, 10 * 0.01 / 128 * 16 / 44, 1e-9}}},
        {"a target of plain water has no water amount: 0, not a division by zero", gain,
         {{Gravity, 1.040}, {Target, 1.000}, {Volume, 640}}, {{Water, 0, 0}, {Extract, 0, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// Calculation decides what Gravity means: the original one for the current gravity, the present
// one for the original gravity. The wort rows leave it unset and expect no alcohol.
TEST_F(ConverterTest, RefractometerWorksOutGravitiesFromReadings) {
    using namespace RefractometerField;
    const int tool = ToolId::Refractometer;
    const Row rows[] = {
        // ASBC table: 10 degrees Plato is SG 1.04003.
        {"unfermented wort, 10 Bx, no offset, factor 1: SG of 10 P (ASBC 1.0400, +-0.0002)", tool,
         {{Calculation, FromWort}, {Brix, 10}}, {{Corrected, 1.0400, 0.0002}, {Abv, 0, 0}, {Abw, 0, 0}},
         {{kZeroOption, 0}, {kFactorOption, 1}}},
        {"offset 0.5 and factor 1.04: (10 - 0.5) / 1.04 = 9.135 P, by hand 1.03645", tool,
         {{Calculation, FromWort}, {Brix, 10}}, {{Corrected, 1.03645, 0.00005}}, {{kZeroOption, 0.5}, {kFactorOption, 1.04}}},
        {"current gravity from OG 1.050 and 8 Bx, by hand 1.01997", tool,
         {{Calculation, CurrentGravity}, {Brix, 8}, {Gravity, 1.050}}, {{Corrected, 1.01997, 0.00005}},
         {{kZeroOption, 0}, {kFactorOption, 1.04}}},
        {"original gravity from 1.010 and 8 Bx, by hand 1.06683", tool,
         {{Calculation, OriginalGravity}, {Brix, 8}, {Gravity, 1.010}}, {{Corrected, 1.06683, 0.00005}},
         {{kZeroOption, 0}}},
        {"the offset is taken from the reading in every calculation: 8.5 Bx less 0.5 is 8", tool,
         {{Calculation, OriginalGravity}, {Brix, 8.5}, {Gravity, 1.010}}, {{Corrected, 1.06683, 0.00005}},
         {{kZeroOption, 0.5}}},
        {"a calculation outside the list works as unfermented wort", tool, {{Calculation, 7}, {Brix, 10}},
         {{Corrected, 1.0400, 0.0002}, {Abv, 0, 0}}, {{kZeroOption, 0}, {kFactorOption, 1}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// The alcohol of the two fermentation calculations is that of (original, final): the recipe
// gravity first for the current gravity, the computed one first for the original gravity.
TEST_F(ConverterTest, RefractometerAlcoholUsesTheGravitiesInFermentationOrder) {
    using namespace RefractometerField;
    BData tool = New(ToolId::Refractometer);
    BData attenuation = New(ToolId::Attenuation);
    tool.SetDouble(Brix, 8);
    struct Case {
        int calculation;
        double gravity;  // the original gravity, or the gravity now
    };
    for (const Case& c : {Case{CurrentGravity, 1.050}, Case{OriginalGravity, 1.010}}) {
        SCOPED_TRACE(c.calculation);
        tool.SetInt(Calculation, c.calculation);
        tool.SetDouble(Gravity, c.gravity);
        const double corrected = tool.GetDouble(Corrected);
        // With 1.010 now, 8 Bx and an offset of 0 the computed gravity is about 1.067, the earlier
        // of the two, so it goes to Og and 1.010 to Fg. For the current gravity 1.050 goes to Og
        // and the result to Fg.
        const bool computedFirst = c.calculation == OriginalGravity;
        attenuation.SetDouble(AttenuationField::Og, computedFirst ? corrected : c.gravity);
        attenuation.SetDouble(AttenuationField::Fg, computedFirst ? c.gravity : corrected);
        // Without this, two calculators that both gave 0 would pass the comparisons below.
        EXPECT_GT(tool.GetDouble(Abv), 0);
        EXPECT_NEAR(tool.GetDouble(Abv), attenuation.GetDouble(AttenuationField::Abv), 1e-9);
        EXPECT_NEAR(tool.GetDouble(Abw), attenuation.GetDouble(AttenuationField::Abw), 1e-9);
    }
}

// A calibration that read at or below plain water left older options files with a factor of 0
// or less; such a factor counts as 1, a factor above 0 divides as it always did.
TEST_F(ConverterTest, RefractometerFactorNotAboveZeroCountsAsOne) {
    using namespace RefractometerField;
    // NaN fails every ordered comparison, so a test for "0 or less" would let it through to the
    // division.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinity is above 0, yet it is expected to count as 1 as well: dividing by it would leave 0
    // P, a gravity of 1.000 instead of 1.0400.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double factor;
        double expected;  // 10 Bx over the factor as degrees Plato; ASBC: 10 P 1.04003, 5 P 1.01970
    };
    for (const Case& c : {Case{1, 1.0400}, Case{2, 1.0197}, Case{0, 1.0400}, Case{-0.5, 1.0400}, Case{nan, 1.0400},
                          Case{inf, 1.0400}}) {
        const Row row{"stored factor", ToolId::Refractometer, {{Calculation, FromWort}, {Brix, 10}},
                      {{Corrected, c.expected, 0.0002}}, {{kZeroOption, 0}, {kFactorOption, c.factor}}};
        SCOPED_TRACE(c.factor);
        calcrows::Check(m_db, row);
    }
}

TEST_F(ConverterTest, DilutionMixesVolumesAndGravities) {
    using namespace DilutionField;
    const int tool = ToolId::Dilution;
    // A negative addition lowers the total, 640 - 100 = 540, but stays out of the gravity;
    // counted, 640 x 60 / 540 would give 1.071. With no volume the 0.01 serves only as divisor, so
    // the total is still 0.
    const Row rows[] = {
        {"640 fl oz at 1.060 with 640 of water: 1.030", tool, {{Volume, 640}, {Gravity, 1.060}, {Added, 640}},
         {{TotalVolume, 1280, 1e-9}, {Result, 1.030, 1e-9}}},
        {"water ignores the added liquid's gravity", tool,
         {{Volume, 640}, {Gravity, 1.060}, {Added, 640}, {AddedGravity, 1.100}, {Kind, 0}}, {{Result, 1.030, 1e-9}}},
        {"640 at 1.060 with 640 of a wort at 1.040: 1.050", tool,
         {{Volume, 640}, {Gravity, 1.060}, {Added, 640}, {AddedGravity, 1.040}, {Kind, 1}}, {{Result, 1.050, 1e-9}}},
        {"a negative addition leaves the gravity as it is", tool, {{Volume, 640}, {Gravity, 1.060}, {Added, -100}},
         {{Result, 1.060, 1e-12}, {TotalVolume, 540, 1e-9}}},
        {"no volume at all: 1.000 over the guarded 0.01 fl oz", tool, {{Volume, 0}, {Gravity, 1.060}, {Added, 0}},
         {{Result, 1.000, 1e-12}, {TotalVolume, 0, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// Boil-off comes off first and shrinkage is a share of what remains: 4 % of 691.2 is 27.648, where
// 4 % of 768 would be 30.72. The sugar stays, so 50 points in 768 fl oz become 57.87 in 663.552.
TEST_F(ConverterTest, BoilOffFollowsTheBoilAndTheCooling) {
    using namespace BoilOffField;
    // The hourly loss is a share of the starting volume and does not compound. The empty kettle
    // must give exactly 1, which a division by the 0 left over could not.
    const Row rows[] = {
        {"defaults: 768 fl oz at 1.050, 10 %/h, 60 min, 4 % shrinkage", ToolId::BoilOff, {},
         {{PerHour, 76.8, 1e-9}, {BoiledOff, 76.8, 1e-9}, {CoolingLoss, 27.648, 1e-9}, {Final, 663.552, 1e-9},
          {FinalGravity, 1 + 0.05 * 768 / 663.552, 1e-9}}},
        {"90 minutes: 1.5 hours of the hourly loss", ToolId::BoilOff, {{Minutes, 90}},
         {{PerHour, 76.8, 1e-9}, {BoiledOff, 115.2, 1e-9}, {Final, 768 - 115.2 - 0.04 * (768 - 115.2), 1e-9}}},
        {"nothing left: gravity 1.000", ToolId::BoilOff, {{Volume, 0}}, {{Final, 0, 0}, {FinalGravity, 1, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}
}  // namespace
