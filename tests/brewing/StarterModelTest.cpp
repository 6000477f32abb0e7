/*
 * Checks the yeast starter arithmetic, the mash thickness conversion and the gravity reached at a
 * given attenuation. The starter tests follow one chain: cells needed and cells per pack give a
 * pack count limited by the largest growth option, the growth per pack gives an inoculation rate
 * from a table, and the rate gives a volume. Options 7681 (largest growth) and 7708 (stir plate
 * factor) steer that chain, so the tests set them before they calculate.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OptionsRecord.h"
#include "brewing/FgForAttenuation.h"
#include "brewing/MashThickness.h"
#include "brewing/StarterModel.h"
#include "corekit/services/Units.h"
#include "support/TestSupport.h"

namespace starter_model_test {
// Starter sizes come back in fluid ounces, while the expected values are billions of cells divided
// by a rate per litre.
double Litres(double flOz) { return ConvertVolume(Unit::FlOz, Unit::L, flOz); }

class StarterModel : public OptionsRecordTest {};

TEST_F(StarterModel, CellsNeededScaleWithVolumeAndPlato) {
    // 0.75 billion cells per litre and degree Plato, 20 L at 12 Plato.
    double og = ConvertGravity(Unit::Plato, Unit::SG, 12);
    // The product is 180 billion cells. The tolerance leaves room for the gravity being passed as
    // SG instead of Plato.
    EXPECT_NEAR(CalcCellsNeeded(0.75, ConvertVolume(Unit::L, Unit::FlOz, 20), og), 0.75 * 20 * 12, 0.05);
}

TEST_F(StarterModel, PacksCoveringTheNeedNeedNoStarter) {
    double packs = 0;
    EXPECT_EQ(CalcStarterSizeAndPacks(false, packs, 90, 100), 0);
    EXPECT_EQ(packs, 1);
    EXPECT_EQ(CalcYeastStarter(false, 90, 100, 1), 0);
    EXPECT_EQ(CalcYeastPacks(false, 90, 100), 1);
}

TEST_F(StarterModel, PacksThatExactlyFillTheNeedStillGetAStarterAt200) {
    SetOption(7681, 1.4);
    double packs = 0;
    // 200 / 140 rounds up to 2 packs, which gives a growth of exactly 1.0. That still counts as
    // needing a starter, at the top rate of 200.
    double starter = CalcStarterSizeAndPacks(false, packs, 200, 100);
    EXPECT_EQ(packs, 2);
    EXPECT_NEAR(Litres(starter), 200.0 / 200, 1e-9);
}

TEST_F(StarterModel, PacksRoundUpOnlyPastOnePercent) {
    SetOption(7681, 1.5);
    // Each pack can grow to 150 here. An excess of 0.005 pack is dropped, while 0.02 pack costs a
    // whole extra one.
    EXPECT_EQ(CalcYeastPacks(false, 2.005 * 150, 100), 2);
    EXPECT_EQ(CalcYeastPacks(false, 2.02 * 150, 100), 3);
    SetOption(7681, 0);
    EXPECT_EQ(CalcYeastPacks(false, 230, 100), 2) << "an unset largest growth counts as 1.2";
}

TEST_F(StarterModel, StirPlateRaisesTheLargestGrowthUpToSix) {
    // The factor multiplies only the growth above 1, so 1 + 0.5 * 2 = 2.0. With a factor of 20 the
    // cap of 6 needs 1300 / 600, hence 3 packs, where 11 would need only 2.
    SetOption(7681, 1.5);
    SetOption(7708, 2);
    EXPECT_EQ(CalcYeastPacks(true, 400, 100), 2) << "growth 2.0 per pack";
    EXPECT_EQ(CalcYeastPacks(false, 400, 100), 3);
    SetOption(7708, 20);
    EXPECT_EQ(CalcYeastPacks(true, 1300, 100), 3) << "growth capped at 6, not 11";
}

TEST_F(StarterModel, StirPlateStarterIsSizedForTheStillGrowth) {
    SetOption(7681, 1.4);
    SetOption(7708, 2);
    // 2 packs of 100 for 340: growth 1.7 on the stir plate is 1.35 still, a rate between 200 and 125.
    double packs = 0;
    double starter = CalcStarterSizeAndPacks(true, packs, 340, 100);
    EXPECT_EQ(packs, 2);
    // The still growth is 1 + 0.7 / 2 = 1.35, and interpolation gives a rate of about 133.7. The
    // volume divides the 200 pitched cells by it, not the 340 wanted, for about 1.5 litres.
    double rate = 200 - 75 * (1.35 - 1.12) / (1.38 - 1.12);
    EXPECT_NEAR(Litres(starter), 200 / rate, 1e-9);
    EXPECT_NEAR(CalcYeastStarter(true, 340, 100, 2), starter, 1e-12);
    EXPECT_FALSE(testsupport::Failures().log.empty()) << "the rate lookup leaves its trace";
}

TEST_F(StarterModel, AnUnsetStirPlateFactorActsAsNoStirPlate) {
    SetOption(7681, 1.4);
    for (double need : {200.0, 340.0, 1000.0}) {
        double stirPacks = 0;
        double stillPacks = 0;
        double stirred = CalcStarterSizeAndPacks(true, stirPacks, need, 100);
        // Converting stirred growth to still growth divides by the factor, so a factor of zero
        // would show up here as an infinite or undefined size.
        EXPECT_TRUE(std::isfinite(stirred)) << need;
        EXPECT_EQ(stirred, CalcStarterSizeAndPacks(false, stillPacks, need, 100)) << need;
        EXPECT_EQ(stirPacks, stillPacks) << need;
        EXPECT_EQ(CalcYeastStarter(true, need, 100, 2), CalcYeastStarter(false, need, 100, 2)) << need;
    }
}

TEST_F(StarterModel, InoculationRateForAGrowth) {
    // Growths at or below 1.12 stay at rate 200, and those beyond 6 stay at 5. Between table rows
    // the rate is interpolated.
    const double cases[][2] = {{1.0, 200}, {1.12, 200}, {1.38, 125}, {1.665, 83.5}, {6.0, 5}, {10, 5}};
    for (const auto& c : cases) EXPECT_NEAR(GetStarterInoculationRate(c[0]), c[1], 1e-9) << c[0];
}

TEST_F(StarterModel, GrowthForAnInoculationRate) {
    // Not an exact inverse of the lookup above: a rate over 200 still gives a growth, 1.05. A rate
    // of 150 lies 50 of the 75 steps from 200 to 125, so the growth is about 1.293.
    const double cases[][2] = {{250, 1.05}, {200, 1.12}, {150, 1.12 + 50 * 0.26 / 75}, {9, 5.0}, {5, 6}, {0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(GetStarterGrowthFactor(c[0]), c[1], 1e-9) << c[0];
}

TEST_F(StarterModel, TableEndsWithAZeroRate) {
    EXPECT_EQ(StarterGrowthTable[0].inoculationRate, 200);
    EXPECT_EQ(StarterGrowthTable[7].growthFactor, 6.0);
    EXPECT_EQ(StarterGrowthTable[8].inoculationRate, 0);
}

class MashThicknessTest : public OptionsRecordTest {};

TEST_F(MashThicknessTest, QuartsPerPoundOrLitresPerKilogram) {
    wxString unit;
    int decimals = -1;
    SetIntOption(7535, 2);
    SetIntOption(7519, 14);
    // 2.5 becomes 1.25 qt/lb, so the input is in pints per pound. The metric result is 1.25 *
    // 2.0864, about 2.608 l/kg.
    EXPECT_DOUBLE_EQ(ConvertMashThickness(unit, decimals, 2.5), 1.25);
    EXPECT_EQ(unit, "qt/lb");
    EXPECT_EQ(decimals, 2);
    for (int metric : {15, 16}) {
        SetIntOption(7519, metric);
        EXPECT_NEAR(ConvertMashThickness(unit, decimals, 2.5), 2.608, 0.001);
        EXPECT_EQ(unit, "l/kg");
    }
}

TEST(FgForAttenuationTest, GravityPartWayThroughFermentation) {
    BDb db;
    // A schema with just the two gravity fields is enough, since they are found by their fixed
    // ids.
    auto* recipe = new BSchema(&db, 9993, "ProbeRecipe");
    recipe->AddDouble(7180, "est_og", 0, 0);
    recipe->AddDouble(7181, "est_fg", 0, 0);
    BData mead(&db, db.NewRecord(recipe));
    mead.SetDouble(7180, 1.090);
    mead.SetDouble(7181, 1.000);
    EXPECT_DOUBLE_EQ(FgForAttenuation(mead, 1), 1.000);
    EXPECT_DOUBLE_EQ(FgForAttenuation(mead, 0), 1.090);
    // A third of the 0.090 drop is 0.030, which leaves 1.060.
    EXPECT_NEAR(FgForAttenuation(mead, 1.0 / 3), 1.060, 1e-12);
}
}  // namespace
