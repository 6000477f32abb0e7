#include <gtest/gtest.h>

#include <cmath>

#include "brewing/Kettlewise.h"

TEST(AcidCharge, StrongAndPolyproticAcids) {
    EXPECT_NEAR(Kettlewise::AcidCharge(6, 5.4), 1, 1e-12) << "hydrochloric gives up its one proton";
    double phosphoric = Kettlewise::AcidCharge(2, 5.4);
    EXPECT_GT(phosphoric, 1);
    EXPECT_LT(phosphoric, 1.02);
    // Lactic acid (pK 3.86) is 97.2 % dissociated at 5.4.
    EXPECT_NEAR(Kettlewise::AcidCharge(1, 5.4), 1 / (1 + std::pow(10, 3.86 - 5.4)), 1e-12);
    EXPECT_EQ(Kettlewise::AcidCharge(99, 5.4), Kettlewise::AcidCharge(1, 5.4)) << "unknown codes count as lactic";
}

TEST(AcidVolume, MillilitresOfSolutionOrGramsOfMalt) {
    // 88 % lactic acid holds about 11.8 mEq per ml.
    EXPECT_NEAR(Kettlewise::AcidVolume(1, 0, 1, 88), 1 / 11.8, 0.001);
    // 10 % phosphoric acid holds about 1.07 mEq per ml.
    EXPECT_NEAR(Kettlewise::AcidVolume(2, 0, 1, 10), 1 / 1.074, 0.001);
    // Acid malt is weighed: no solution density, 2 % lactic acid by weight.
    EXPECT_NEAR(Kettlewise::AcidVolume(3, 0, 10, 2), 10 * 100 * 90.09 / (2 * 1000), 1e-12);
    // Model 1 divides by the acid's charge at mash pH.
    EXPECT_NEAR(Kettlewise::AcidVolume(2, 1, 1, 10), Kettlewise::AcidVolume(2, 0, 1, 10) / Kettlewise::AcidCharge(2, 5.4),
                1e-12);
}

TEST(AcidVolume, NoAcidOrNoStrengthGivesZero) {
    for (int model : {0, 1}) {
        EXPECT_EQ(Kettlewise::AcidVolume(0, model, 25, 88), 0);
        EXPECT_EQ(Kettlewise::AcidVolume(0, model, -3, 0), 0);
        for (int acid : {1, 2, 3, 6}) EXPECT_EQ(Kettlewise::AcidVolume(acid, model, 25, 0), 0) << acid;
    }
}

TEST(SpargeAcid, BothCarbonateModelsAgreeAndVanishWithoutAPhChange) {
    // 100 ppm bicarbonate from pH 8 to 5.5: the moles of lactic acid of model 1 times their
    // charge are the equivalents of model 0, to within half a percent.
    double moles = Kettlewise::AlkalinityAcid(1, 100, 8, 5.5);
    double equivalents = Kettlewise::CarbonateShift(100, 8, 5.5);
    EXPECT_GT(equivalents, 0.0014);
    EXPECT_NEAR(moles * Kettlewise::AcidCharge(1, 5.5), equivalents, equivalents * 0.005);

    EXPECT_EQ(Kettlewise::AlkalinityAcid(1, 100, 6.5, 6.5), 0);
    EXPECT_NEAR(Kettlewise::CarbonateShift(100, 6.5, 6.5), 0, 1e-15);
}

TEST(SpargeAcid, AnAcidWithNoChargeAtTheTargetGivesZero) {
    // So far below lactic acid's pK that its charge underflows to 0.
    ASSERT_EQ(Kettlewise::AcidCharge(1, -400), 0);
    EXPECT_EQ(Kettlewise::AlkalinityAcid(1, 100, 8, -400), 0);
}
