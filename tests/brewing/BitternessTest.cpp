/*
 * Checks the hop bitterness formulas of Kettlewise: Tinseth, Rager, Garetz, the hop stand and the
 * common entry point HopUtilization. Expected values are worked out from constants or from a
 * second function that must agree, and the functions that return a hop amount are fed back into
 * the matching IBU function. Zero and negative inputs get their own tests, because several
 * formulas divide by volume, alpha acid or utilisation. The last test sweeps gravity, time and
 * temperature to find any value that is not finite, is negative or drops as the boil goes on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "OptionsRecord.h"
#include "brewing/Kettlewise.h"
#include "corekit/services/Units.h"

namespace bitterness_test {
// HopUtilization takes Fahrenheit while TinsethUtilizationAtTemp takes Celsius, so the sweep at
// the end needs this to give both the same wort.
double F(double celsius) { return ConvertTemperature(Unit::C, Unit::F, celsius); }

// Tinseth's published utilisation of a 60-minute boil at 1.050.
constexpr double kTinseth60At1050 = 0.2306641;

// Worked through: 0.2306641 * 10 / 5 / 0.0134 is about 34.43 IBU.
TEST(Tinseth, IbuOfAnHourAt1050) {
    // 1 oz of 10 % alpha in 5 gallons.
    EXPECT_NEAR(Kettlewise::TinsethIbu(1, 10, 60, 1.050, 5), kTinseth60At1050 * 10 / 5 / 0.0134, 1e-3);
    // At 100 C no temperature factor applies, so both functions must give the same figure.
    EXPECT_NEAR(Kettlewise::TinsethIbuAtTemp(1, 10, 60, 1.050, 5, 100), Kettlewise::TinsethIbu(1, 10, 60, 1.050, 5),
                1e-12);
}

TEST(Tinseth, IbuIsZeroForNothingToBitter) {
    struct Case {
        const char* what;
        double ounces, alpha, minutes, gallons;
    };
    // One input at a time is zero or negative while the others stay normal, so each guard is
    // tested by itself.
    const Case cases[] = {
        {"no hops", 0, 10, 60, 5}, {"negative alpha", 1, -1, 60, 5}, {"no boil", 1, 10, 0, 5}, {"no volume", 1, 10, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kettlewise::TinsethIbu(c.ounces, c.alpha, c.minutes, 1.050, c.gallons), 0) << c.what;
    EXPECT_EQ(Kettlewise::TinsethIbuAtTemp(1, 10, 60, 1.050, 0, 80), 0);
}

TEST(Tinseth, TemperatureFactorAppliesBelowBoilingOnly) {
    double atBoil = Kettlewise::TinsethUtilizationAtTemp(60, 1.050, 100);
    EXPECT_NEAR(atBoil, kTinseth60At1050, 1e-6);
    // Above 100 C the result is exactly that of the boil, so the temperature curve is not followed
    // any further up.
    EXPECT_EQ(Kettlewise::TinsethUtilizationAtTemp(60, 1.050, 110), atBoil);
    // Just under boiling the factor is a little above 1; at 80 C it is under a quarter.
    EXPECT_GT(Kettlewise::TinsethUtilizationAtTemp(60, 1.050, 99.9), atBoil);
    // The ratio isolates the temperature factor. At 80 C the utilisation is about 0.2306641 *
    // 0.2290 = 0.0528.
    EXPECT_NEAR(Kettlewise::TinsethUtilizationAtTemp(60, 1.050, 80) / atBoil, 0.2290, 1e-4);
}

TEST(Tinseth, HopAmountInvertsTheIbuAndIsZeroWhenNoAmountCanBitter) {
    // The amount that gives 40 IBU is put back into the IBU formula and has to return 40.
    EXPECT_NEAR(Kettlewise::TinsethIbu(Kettlewise::TinsethHopAmount(40, 10, 60, 1.050, 5), 10, 60, 1.050, 5), 40,
                1e-9);
    // With no alpha acid or no boil time an ounce adds no bitterness, so the amount would be a
    // division by zero. The function answers 0 instead.
    EXPECT_EQ(Kettlewise::TinsethHopAmount(40, 0, 60, 1.050, 5), 0) << "no alpha acid";
    EXPECT_EQ(Kettlewise::TinsethHopAmount(40, 10, 0, 1.050, 5), 0) << "no boil";
}

TEST(Rager, UtilizationTable) {
    struct Case {
        int minutes;
        double expected;
    };
    // The minutes sit on both sides of band edges: 5 and 6, 10 and 11, 20 and 21, 50 and 51, 55
    // and 56. Exactly 0 minutes gives 0, but negative minutes fall into the lowest band, and
    // everything from 56 on stays at 0.3.
    const Case cases[] = {{0, 0},      {-3, 0.05},   {5, 0.05},   {6, 0.06},   {10, 0.06}, {11, 0.08},
                          {20, 0.101}, {21, 0.121},  {30, 0.153}, {35, 0.188}, {40, 0.228}, {45, 0.269},
                          {50, 0.281}, {51, 0.291},  {55, 0.291}, {56, 0.3},   {120, 0.3}};
    for (const Case& c : cases) EXPECT_EQ(Kettlewise::RagerUtilization(c.minutes), c.expected) << c.minutes;
}

TEST(Rager, IbuLooksUpMinutesRoundedHalfUp) {
    // 1 oz of 10 % alpha in 5 gallons at 1.040 (no gravity adjustment).
    const double perUtilization = 10 * 74.62686567164178 / 5;
    // One unit of utilisation is worth 10 * 74.63 / 5 = 149.25 IBU. 5.4 minutes rounds to 5 and
    // gives 7.46 IBU, while 5.5 rounds to 6, the next band, and gives 8.96.
    EXPECT_NEAR(Kettlewise::RagerIbu(1, 10, 5.4, 1.040, 5), 0.05 * perUtilization, 1e-12);
    EXPECT_NEAR(Kettlewise::RagerIbu(1, 10, 5.5, 1.040, 5), 0.06 * perUtilization, 1e-12);
    EXPECT_NEAR(Kettlewise::RagerIbu(1, 10, 10.5, 1.040, 5), 0.08 * perUtilization, 1e-12) << "halves go up";
    // Above 1.050 each 0.2 of gravity adds one to the divisor.
    EXPECT_NEAR(Kettlewise::RagerIbu(1, 10, 60, 1.090, 5), 0.3 * perUtilization / 1.2, 1e-12);
}

TEST(Rager, ZeroDivisorsGiveZero) {
    EXPECT_EQ(Kettlewise::RagerIbu(1, 10, 60, 1.050, 0), 0) << "no volume";
    EXPECT_EQ(Kettlewise::RagerHopAmount(30, 0, 60, 1.050, 5), 0) << "no alpha acid";
    // 0.2 minutes is not zero itself. Only after rounding does the utilisation become 0, so a
    // guard on the raw minutes would miss this case.
    EXPECT_EQ(Kettlewise::RagerHopAmount(30, 10, 0.2, 1.050, 5), 0) << "rounds to 0 minutes";
    // The gravity of 1.090 is above 1.050, so the round trip also covers the gravity divisor.
    EXPECT_NEAR(Kettlewise::RagerIbu(Kettlewise::RagerHopAmount(30, 10, 60, 1.090, 5), 10, 60, 1.090, 5), 30, 1e-9);
}

// The IBU stands on both sides of the Garetz equation. Written as x * x / 260 + x = 157.29 / 5.1,
// its positive root is about 27.86.
TEST(Garetz, IbuReachesTheFixedPoint) {
    // 1 oz of 10 % alpha, 60 minutes (21 %), 5 gallons at 1.050: IBU x (IBU / 260 + 1) x 5.1 = 157.29.
    double expected = 130 * (std::sqrt(1 + 4 * (157.29 / 5.1) / 260) - 1);
    // The tolerance is wide because the function approaches the root by repeated estimates.
    EXPECT_NEAR(Kettlewise::GaretzIbu(1, 10, 60, 1.050, 5, 5), expected, 0.05);
}

TEST(Garetz, BandsStartAtMinuteOneAndEndAtBand14) {
    // Bands are five minutes wide: (minute - 1) / 5 gives band 1 for minute 10, 2 for 11, 12 for
    // 65 and 14 for 71.
    auto ibu = [](double minutes) { return Kettlewise::GaretzIbu(1, 10, minutes, 1.050, 5, 5); };
    EXPECT_EQ(ibu(0.5), 0);
    EXPECT_EQ(ibu(1), 0);
    EXPECT_EQ(ibu(10), 0) << "minutes 6 to 10 are band 1 (0 %)";
    EXPECT_GT(ibu(11), 0) << "minute 11 starts band 2 (2 %)";
    EXPECT_LT(ibu(65), ibu(71)) << "band 12 is 22 %, bands from 13 on 23 %";
    // Minute 500 would be far past the last band, so it must be held at band 14.
    EXPECT_EQ(ibu(71), ibu(500));
}

TEST(Garetz, OddInputsEndWithAFiniteValue) {
    struct Case {
        const char* what;
        double gravity, finalGallons, boilGallons;
    };
    // At gravity 0.85 the factor 1 + (0.85 - 1.050) / 0.2 comes to about 0.
    const Case cases[] = {
        {"gravity 0", 0, 5, 5},
        {"gravity factor of about 0: the estimate swings", 0.85, 5, 5},
        {"no final volume", 1.050, 0, 5},
        {"no boil volume", 1.050, 5, 0},
        {"nothing at all", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(std::isfinite(Kettlewise::GaretzIbu(1, 10, 60, c.gravity, c.finalGallons, c.boilGallons)))
            << c.what;
    EXPECT_EQ(Kettlewise::GaretzIbu(1, 10, 60, 1.050, 0, 5), 0);
}

TEST(Garetz, HopAmountBisectsToTheTarget) {
    double target = Kettlewise::GaretzIbu(500, 10, 60, 1.050, 5, 5);
    // The result must be exactly 500 ounces, not merely close, so the search has to try that very
    // amount.
    EXPECT_EQ(Kettlewise::GaretzHopAmount(target, 10, 60, 1.050, 5), 500);
    double ounces = Kettlewise::GaretzHopAmount(30, 10, 60, 1.050, 5);
    EXPECT_NEAR(Kettlewise::GaretzIbu(ounces, 10, 60, 1.050, 5, 5), 30, 0.05);
    EXPECT_EQ(Kettlewise::GaretzHopAmount(0, 10, 60, 1.050, 5), 0);
    // No amount of alpha-free hops reaches a target; the search still ends.
    EXPECT_TRUE(std::isfinite(Kettlewise::GaretzHopAmount(30, 0, 60, 1.050, 5)));
}

TEST(HopStand, AccumulatesWhileTheWortCools) {
    EXPECT_EQ(Kettlewise::HopStandUtilization(1.050, 0, 0), 0);
    EXPECT_EQ(Kettlewise::HopStandUtilization(1.050, 10, -5), 0);
    double twenty = Kettlewise::HopStandUtilization(1.050, 0, 20);
    EXPECT_GT(twenty, 0);
    // Twenty minutes at a full boil is the upper limit for a stand of the same length, because the
    // wort cools meanwhile.
    EXPECT_LT(twenty, Kettlewise::TinsethUtilizationAtTemp(20, 1.050, 100));
    // A stand long enough for the cooling line to pass absolute zero stays a small finite figure.
    double day = Kettlewise::HopStandUtilization(1.050, 0, 24 * 60);
    EXPECT_TRUE(std::isfinite(day));
    EXPECT_LT(day, 1);
    EXPECT_GE(day, Kettlewise::HopStandUtilization(1.050, 0, 120));
}

// The base fixture supplies the options, which HopUtilization consults for model numbers above 2.
class HopUtilizationTest : public OptionsRecordTest {};

TEST_F(HopUtilizationTest, TemperatureFactorIsAppliedOnce) {
    // Whether the caller asks for the temperature curve or not, a 170 F wort is slowed once.
    double withCurve = Kettlewise::HopUtilization(0, true, 1.050, 60, 170);
    double plain = Kettlewise::HopUtilization(0, false, 1.050, 60, 170);
    EXPECT_NEAR(withCurve, plain, 1e-15);
    // 170 F is 76.67 C. Comparing with the Tinseth function directly rules out that both calls
    // above are wrong in the same way, such as applying the factor twice.
    EXPECT_NEAR(withCurve, Kettlewise::TinsethUtilizationAtTemp(60, 1.050, ConvertTemperature(Unit::F, Unit::C, 170)),
                1e-15);
    EXPECT_NEAR(Kettlewise::HopUtilization(1, false, 1.050, 60, 212), 0.3, 1e-15);
    // -0.6 + 0.5 has the whole part 0: no utilisation, not the 0.05 of negative minutes.
    EXPECT_EQ(Kettlewise::HopUtilization(1, false, 1.050, -0.6, 212), 0);
    EXPECT_NEAR(Kettlewise::HopUtilization(0, false, 1.050, 60, 212), kTinseth60At1050, 1e-6);
}

TEST_F(HopUtilizationTest, GaretzFollowsTinsethsCurveAndLargeModelsReadTheOption) {
    EXPECT_EQ(Kettlewise::HopUtilization(2, false, 1.070, 45, 212), Kettlewise::HopUtilization(0, false, 1.070, 45, 212));
    SetIntOption(7544, 1);
    // With the option at 1, model 7 uses Rager: 45 minutes gives 0.269, divided by 1 + (1.090 -
    // 1.050) / 0.2 = 1.2. With the option at 0, model 3 below follows Tinseth.
    EXPECT_NEAR(Kettlewise::HopUtilization(7, false, 1.090, 45, 212), 0.269 / 1.2, 1e-12);
    SetIntOption(7544, 0);
    EXPECT_EQ(Kettlewise::HopUtilization(3, false, 1.090, 45, 212), Kettlewise::HopUtilization(0, false, 1.090, 45, 212));
}

// For every gravity from 1.000 to 1.150, boil time from 0 to 120 minutes and wort temperature
// from 0 to 100 C, every model gives a finite, non-negative utilisation that does not fall
// as the boil goes on.
TEST_F(HopUtilizationTest, EveryModelIsFiniteNonNegativeAndGrowsWithBoilTime) {
    struct Model {
        std::string name;
        std::function<double(double gravity, double minutes, double tempC)> utilization;
    };
    std::vector<Model> models;
    // Three models with and without the curve make six entries. The lambda captures both loop
    // variables by value, since it runs long after they are gone.
    for (unsigned model : {0u, 1u, 2u})
        for (bool curve : {false, true})
            models.push_back({"HopUtilization model " + std::to_string(model) + (curve ? " with curve" : ""),
                              [model, curve](double g, double t, double c) {
                                  return Kettlewise::HopUtilization(model, curve, g, t, F(c));
                              }});
    models.push_back({"Tinseth at temperature", [](double g, double t, double c) {
                          return Kettlewise::TinsethUtilizationAtTemp(t, g, c);
                      }});
    // Garetz's utilisation per ounce of 10 % alpha in 5 gallons, from its IBU.
    models.push_back({"Garetz", [](double g, double t, double) {
                          // This undoes the IBU formula: IBU times gallons, divided by alpha times
                          // the constant 74.63, leaves the utilisation.
                          return Kettlewise::GaretzIbu(1, 10, t, g, 5, 5) * 5 / (10 * 74.62686567164178);
                      }});

    for (const Model& m : models) {
        for (int gp = 0; gp <= 150; gp += 5) {
            double gravity = 1 + gp / 1000.0;
            // 99.9 and 100 lie on either side of the point where the temperature factor stops
            // applying.
            for (double tempC : {0.0, 20.0, 50.0, 80.0, 99.9, 100.0}) {
                // The comparison restarts for each temperature, because only a longer boil is
                // required not to lower the result.
                double previous = 0;
                // A quarter is exact in binary, so the steps add up without error and 120 is
                // included.
                for (double minutes = 0; minutes <= 120; minutes += 0.25) {
                    double u = m.utilization(gravity, minutes, tempC);
                    ASSERT_TRUE(std::isfinite(u)) << m.name << " at " << gravity << ", " << minutes << " min";
                    ASSERT_GE(u, 0) << m.name << " at " << gravity << ", " << minutes << " min";
                    // Equal values are allowed, because the banded models stay flat within a band.
                    // The ASSERT stops at the first failure instead of reporting every later step.
                    ASSERT_GE(u, previous) << m.name << " at " << gravity << ", " << minutes << " min, " << tempC
                                           << " C";
                    previous = u;
                }
            }
        }
    }
}
}  // namespace
