#include <gtest/gtest.h>

#include <cmath>

#include "OptionsRecord.h"
#include "brewing/Kettlewise.h"
#include "corekit/services/Units.h"

namespace mash_heat_test {
double Oz(double kg) { return ConvertWeight(Unit::Kg, Unit::Oz, kg); }
double FlOz(double litres) { return ConvertVolume(Unit::L, Unit::FlOz, litres); }
double Litres(double flOz) { return ConvertVolume(Unit::FlOz, Unit::L, flOz); }
double F(double celsius) { return ConvertTemperature(Unit::C, Unit::F, celsius); }
double C(double fahrenheit) { return ConvertTemperature(Unit::F, Unit::C, fahrenheit); }

// The unit conversions round-trip to about 1e-6 (their constants are not exact inverses).
constexpr double kRoundTrip = 1e-4;

// A 5 kg grain bill: with 0.67 l/kg grain volume it fills 3.35 litres of the mash; grain
// holds 0.4 of the heat of the same weight of water.
class MashHeat : public OptionsRecordTest {
protected:
    void SetUp() override {
        OptionsRecordTest::SetUp();
        SetOption(7520, 0.67);
        SetOption(7521, 0.4);
    }
    const double grain = Oz(5);
};

TEST_F(MashHeat, GrainVolumeUsesTheGrainVolumeOption) {
    EXPECT_NEAR(Litres(Kettlewise::GrainVolume(grain)), 3.35, kRoundTrip);
}

TEST_F(MashHeat, StrikeTempBalancesGrainAndTunHeat) {
    // 15 L onto 5 kg of grain at 20 C for 66 C: 66 + 46 x 5 x 0.4 / 15 without a tun;
    // a 2 kg tun (specific heat 0.3) at 20 C adds 46 x 2 x 0.3 / 15.
    double noTun = 66 + 46.0 * 5 * 0.4 / 15;
    double wholeTun = noTun + 46.0 * 2 * 0.3 / 15;
    EXPECT_NEAR(C(Kettlewise::StrikeTemp(FlOz(15), F(66), grain, F(20), 0, 0, 0, F(20))), noTun, kRoundTrip);
    EXPECT_NEAR(C(Kettlewise::StrikeTemp(FlOz(15), F(66), grain, F(20), Oz(2), 0.3, 0, F(20))), wholeTun, kRoundTrip);
    // A tun whose 80 % holds twice the 18.35 L mash takes part with half its mass.
    double halfShareTun = FlOz(2 * 18.35 / 0.8);
    EXPECT_NEAR(C(Kettlewise::StrikeTemp(FlOz(15), F(66), grain, F(20), Oz(2), 0.3, halfShareTun, F(20))),
                noTun + 46.0 * 1 * 0.3 / 15, kRoundTrip);
}

TEST_F(MashHeat, InfusionTempHeatsWaterGrainAndTunFromTheMashTemperature) {
    // 5 L into 10 L of mash water at 50 C, for 65 C: 65 + 15 x (10 + 5 x 0.4) / 5.
    EXPECT_NEAR(C(Kettlewise::InfusionTemp(FlOz(5), F(65), FlOz(10), F(50), grain, 0, 0, 0)), 101, kRoundTrip);
    // A tun volume of 0 counts the whole 2 kg tun; a huge tun only a sliver of it.
    double wholeTun = C(Kettlewise::InfusionTemp(FlOz(5), F(65), FlOz(10), F(50), grain, Oz(2), 0.3, 0));
    double hugeTun = C(Kettlewise::InfusionTemp(FlOz(5), F(65), FlOz(10), F(50), grain, Oz(2), 0.3, FlOz(1e6)));
    EXPECT_NEAR(wholeTun, 101 + 15 * 2 * 0.3 / 5, kRoundTrip);
    EXPECT_NEAR(hugeTun, 101, 0.01);
    EXPECT_GT(hugeTun, 101);
}

TEST_F(MashHeat, NoInfusionLeavesTheTargetTemperature) {
    EXPECT_EQ(Kettlewise::StrikeTemp(0, 152, grain, 68, Oz(2), 0.3, FlOz(40), 68), 152);
    EXPECT_EQ(Kettlewise::InfusionTemp(-10, 152, FlOz(10), 120, grain, Oz(2), 0.3, FlOz(40)), 152);
    EXPECT_EQ(Kettlewise::InfusionTemp(0, 152, FlOz(10), 120, grain, Oz(2), 0.3, FlOz(40)), 152);
}

TEST_F(MashHeat, DecoctionDrawsAShareOfTheMashUpToAllOfIt) {
    // Mash 18.35 L at 50 C to 65 C with a boiled part at 100 C: 15 / 50 of the mash without a tun.
    EXPECT_NEAR(Litres(Kettlewise::DecoctionAmount(F(65), FlOz(15), F(50), grain, 0, 0, 0, F(100))), 18.35 * 0.3,
                kRoundTrip);
    // A heavy tun would need more than the whole mash: the whole mash is the most.
    EXPECT_NEAR(Litres(Kettlewise::DecoctionAmount(F(90), FlOz(15), F(50), grain, Oz(10), 1, 0, F(100))), 18.35,
                kRoundTrip);
}

TEST_F(MashHeat, DecoctionIsZeroWhenNothingCanBeDrawn) {
    struct Case {
        const char* what;
        double mashWaterFlOz, mashF, grainOz, decoctionF;
    };
    const Case cases[] = {
        {"mash at the decoction temperature", FlOz(15), 212, grain, 212},
        {"mash above the decoction temperature", FlOz(15), 213, grain, 212},
        {"empty mash", 0, 120, 0, 212},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kettlewise::DecoctionAmount(150, c.mashWaterFlOz, c.mashF, c.grainOz, Oz(2), 0.3, 0, c.decoctionF),
                  0)
            << c.what;
}

TEST_F(MashHeat, DecoctionOfADryMashWithoutGrainHeatOptionIsZeroNotInfinite) {
    SetOption(7521, 0);
    EXPECT_EQ(Kettlewise::DecoctionAmount(150, 0, 120, grain, Oz(2), 0.3, 0, 212), 0);
}

TEST_F(MashHeat, MashAdjustWaterMovesTheMashToTheTarget) {
    // Mash of 15 L and 5 kg grain: heat capacity 15 + 2 = 17 L of water.
    EXPECT_NEAR(Litres(Kettlewise::MashAdjustWater(F(90), F(65), FlOz(15), F(60), grain, 0, 0, 0)), 5 * 17.0 / 25,
                kRoundTrip);
    EXPECT_NEAR(Litres(Kettlewise::MashAdjustWater(F(10), F(65), FlOz(15), F(70), grain, 0, 0, 0)), 5 * 17.0 / 55,
                kRoundTrip);
}

TEST_F(MashHeat, MashAdjustWaterIsZeroUnlessWaterAndMashLieOnOppositeSides) {
    struct Case {
        const char* what;
        double waterF, mashF;
    };
    const Case cases[] = {
        {"water at the target", 150, 140},
        {"mash at the target", 180, 150},
        {"both below", 140, 145},
        {"both above", 180, 160},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kettlewise::MashAdjustWater(c.waterF, 150, FlOz(15), c.mashF, grain, 0, 0, 0), 0) << c.what;
}

TEST(Carbonation, PressureFollowsTheChartAndIsNeverNegative) {
    EXPECT_NEAR(Kettlewise::CarbonationPressure(2.5, 38), 11.246, 0.001);
    EXPECT_EQ(Kettlewise::CarbonationPressure(2.5, 20), Kettlewise::CarbonationPressure(2.5, 32));
    EXPECT_EQ(Kettlewise::CarbonationPressure(0.5, 32), 0);
}

TEST(Carbonation, PrimingSugarForFiveGallons) {
    // 2.4 volumes at 68 F in 5 gallons: about 117 g of corn sugar.
    EXPECT_NEAR(ConvertWeight(Unit::Oz, Unit::G, Kettlewise::PrimingSugar(false, 2.4, 68, 5)), 116.8885, 1e-3);
    EXPECT_NEAR(Kettlewise::PrimingSugar(true, 2.4, 68, 5), Kettlewise::PrimingSugar(false, 2.4, 68, 5) * 1.538,
                1e-12);
    EXPECT_EQ(Kettlewise::PrimingSugar(false, 2.4, 10, 5), Kettlewise::PrimingSugar(false, 2.4, 32, 5));
    EXPECT_LT(Kettlewise::PrimingSugar(false, 0.5, 68, 5), 0) << "below the residual CO2 sugar is not clamped";
}

TEST(Alcohol, ContentGivesVolumeAndWeight) {
    double byWeight = -1;
    double byVolume = Kettlewise::AlcoholContent(byWeight, 1.050, 1.010);
    EXPECT_NEAR(byVolume, 5.3, 0.1);
    EXPECT_NEAR(byVolume, byWeight * 1.010 / 0.79661, 1e-12);
}

TEST(Alcohol, AFinalGravityAboveTheOriginalGivesNoAlcohol) {
    double byWeight = -1;
    EXPECT_EQ(Kettlewise::AlcoholContent(byWeight, 1.010, 1.020), 0);
    EXPECT_EQ(byWeight, 0);
}

TEST(SmallFormulas, StarterExtractBoilingPointAndPitchRate) {
    // Half a gallon of 1.040 starter: 20 points / 45 points per pound = 7.11 oz.
    EXPECT_NEAR(Kettlewise::StarterExtractOz(64, 1.040), 40 * 0.5 / 45 * 16, 1e-12);
    EXPECT_NEAR(Kettlewise::BoilingPoint(0), 212, 1e-12);
    EXPECT_NEAR(Kettlewise::BoilingPoint(5280), F(100 - 5280 * 0.3048 * 0.00324), 1e-12);
    EXPECT_EQ(Kettlewise::PitchRate(1.050), 0.25);
    EXPECT_EQ(Kettlewise::PitchRate(1.130), 0.5);
    // 1.110 is 25.93 Plato.
    EXPECT_NEAR(Kettlewise::PitchRate(1.110), 0.25 + 1.932981907 * 0.0625, 1e-6);
}
}  // namespace
