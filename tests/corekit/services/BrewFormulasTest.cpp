#include <gtest/gtest.h>

#include <cmath>

#include "corekit/services/BrewFormulas.h"
#include "corekit/services/Units.h"

namespace brew_formulas_test {
TEST(BrewFormulas, AlcoholAndAttenuation) {
    struct Case {
        const char* what;
        double og, fg;
        double abv, realAttenuation, apparentAttenuation;
        double tolerance;
    };
    const Case cases[] = {
        {"ordinary beer", 1.050, 1.010, 5.3, 65.0, 79.3, 0.1},
        {"no fermentation", 1.050, 1.050, 0, 0, 0, 1e-9},
        {"final above original", 1.040, 1.050, 0, 0, 0, 1e-9},  // RE is then AE
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AlcoholByVolume(c.og, c.fg), c.abv, c.tolerance) << c.what;
        EXPECT_NEAR(RealAttenuation(c.og, c.fg), c.realAttenuation, c.tolerance) << c.what;
        EXPECT_NEAR(ApparentAttenuation(c.og, c.fg), c.apparentAttenuation, c.tolerance) << c.what;
    }
}

TEST(BrewFormulas, ExtractsAndTheirSideResults) {
    const double oe = PlatoFromSG(1.050), ae = PlatoFromSG(1.010);
    double originalExtract = 0, realExtract = 0, ratio = 0;
    const double re = RealExtract(1.050, 1.010, &originalExtract);
    EXPECT_DOUBLE_EQ(originalExtract, oe);
    EXPECT_NEAR(re, 0.8192 * ae + 0.1808 * oe, 1e-12);
    AlcoholByWeight(1.050, 1.010, &realExtract);
    EXPECT_DOUBLE_EQ(realExtract, re);
    const double realAttenuation = RealAttenuation(1.050, 1.010, &ratio);
    EXPECT_NEAR(realAttenuation, (1 - ratio) * 100, 1e-12);
    EXPECT_NEAR(ratio, re / oe, 1e-12);
    EXPECT_EQ(RealExtract(1.040, 1.050), PlatoFromSG(1.050));  // above the original: RE = AE
}

TEST(BrewFormulas, AttenuationNearZeroExtract) {
    // SG 1.000 is close to, but not exactly, 0 Plato: finite results.
    EXPECT_TRUE(std::isfinite(RealAttenuation(1.0, 1.0)));
    EXPECT_TRUE(std::isfinite(ApparentAttenuation(1.0, 1.0)));
    // A gravity whose extract is exactly 0 divides by 0.0001 instead.
    const double sg0 = 1.0000116016269898;  // the double root of the Plato polynomial
    if (PlatoFromSG(sg0) != 0) GTEST_SKIP() << "no gravity with an extract of exactly 0";
    EXPECT_DOUBLE_EQ(ApparentAttenuation(sg0, sg0), 100);  // (0.0001 - 0) / 0.0001
    EXPECT_DOUBLE_EQ(RealAttenuation(sg0, sg0), 100);
}

TEST(BrewFormulas, Calories) {
    EXPECT_NEAR(AlcoholCalories(1.050, 1.010), 1881.22 * 1.010 * 0.040 / (1.775 - 1.050), 1e-9);
    EXPECT_NEAR(ExtractCalories(1.050, 1.010), 3550 * 1.010 * (0.1808 * 1.050 + 0.8192 * 1.010 - 1.0004), 1e-9);
    EXPECT_NEAR(AlcoholCalories(1.050, 1.010) + ExtractCalories(1.050, 1.010), 166, 1);  // a 12 oz pale ale
}

TEST(BrewFormulas, FinalGravityForAbv) {
    const double fg = FinalGravityForAbv(1.060, 1.000, 5.0);
    EXPECT_NEAR(AlcoholByVolume(1.060, fg), 5.0, 0.04);
    // A target above what fgStart allows ends near fgStart after 50 steps.
    EXPECT_NEAR(FinalGravityForAbv(1.040, 1.000, 20.0), 1.000, 1e-9);
    // A target of 0 climbs to the original gravity's neighbourhood or beyond (no alcohol above it).
    EXPECT_GE(FinalGravityForAbv(1.040, 1.000, 0.0), 1.040 - 0.001);
}

TEST(BrewFormulas, HopAlphaAfterStorage) {
    struct Case {
        double hsi, tempF, days, factor, expected;
    };
    const Case cases[] = {
        {0, 68, 180, 1, 10},                        // no loss
        {30, 68, 180, 1, 7},                        // the index itself after six months at 68 F
        {150, 68, 180, 1, 0.1},                     // limited to 99
        {30, 41, 180, 1, 10 * std::pow(0.7, 0.5)},  // 27 degrees cooler: half the rate
        {30, 68, 360, 0.5, 7},                      // the storage factor scales the time
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HopAlphaAfterStorage(10, c.hsi, c.tempF, c.days, c.factor), c.expected, 1e-9)
            << c.hsi << " " << c.tempF;
    }
}
}  // namespace
