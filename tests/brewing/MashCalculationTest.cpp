/*
 * Runs the mash pass on small step lists and checks the water, temperatures and thickness it
 * leaves behind. Reading the mash's Recalc field starts the pass, which walks the steps in order
 * and writes into each one the context it was computed from, such as the water already in the mash
 * and the previous temperature. Totals and thickness are then read from the mash. Expected
 * temperatures come from the Kettlewise formulas, so the tests check which values are handed to
 * them, not the formulas. After an input changes, Recalc has to be read again before step fields
 * are looked at.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProfileTypes.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashCalculation.h"
#include "brewing/MashSchema.h"
#include "support/TestSupport.h"

namespace mash_calculation_test {
namespace M = MashField;
namespace S = MashStepField;
constexpr int I = MashStepType::Infusion;
constexpr int D = MashStepType::Decoction;
constexpr int T = MashStepType::Temperature;
// Turns the ratio of stored water to stored grain into litres per kilogram: 400 to 160 is 2.5,
// which gives about 2.608.
constexpr double kLitresPerKg = 1.0431928076064294;

class MashCalculation : public ProfileTypesTest {
protected:
    struct StepSpec {
        int type;
        double temp, infusion;
    };
    // Builds a mash whose steps stand in the order given. The mash's Steps field holds the id of a
    // table, and the steps are appended to that; their context fields stay unfilled until the pass
    // runs.
    BData MashOf(std::initializer_list<StepSpec> specs) {
        BData mash = New(M::TypeId);
        for (const StepSpec& spec : specs) {
            BData step = New(S::TypeId);
            step.SetInt(S::StepType, spec.type);
            step.SetDouble(S::StepTemp, spec.temp);
            step.SetDouble(S::InfuseAmount, spec.infusion);
            BData(&db, mash.GetInt(M::Steps)).TableAppend(step.GetId());
        }
        return mash;
    }
    // Gives a handle on the record in the mash's own table, so setting a field through it changes
    // the mash.
    BData Step(const BData& mash, int index) { return BData(&db, BData(&db, mash.GetInt(M::Steps)).TableGetAt(index)); }
    double Get(const BData& mash, int index, int field) { return Step(mash, index).GetDouble(field); }
};

TEST_F(MashCalculation, NormalPassAccumulatesTheWater) {
    BData mash = MashOf({{I, 122, 400}, {I, 152, 100}});
    // Read for its effect; the value returned is not used.
    mash.GetDouble(M::Recalc);
    // MashWater is the water present before the step adds its own, hence 0 for the first step and
    // 400 for the second.
    EXPECT_EQ(Get(mash, 0, S::MashWater), 0);
    EXPECT_EQ(Get(mash, 1, S::MashWater), 400);
    EXPECT_EQ(Get(mash, 0, S::PreviousTemp), 0);
    EXPECT_EQ(Get(mash, 1, S::PreviousTemp), 122);
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TotalWater), 500);
    // The grain takes up room besides the 500 of water.
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::MashVolume), 500 + Kettlewise::GrainVolume(160));
    EXPECT_EQ(mash.GetInt(M::StepCount), 2);
    // The tun's weight counts while the mash adjusts for the equipment.
    EXPECT_DOUBLE_EQ(Get(mash, 0, S::InfuseTemp), Kettlewise::StrikeTemp(400, 122, 160, 72, 160, 0.3, 640, 72));
    EXPECT_DOUBLE_EQ(Get(mash, 1, S::InfuseTemp), Kettlewise::InfusionTemp(100, 152, 400, 122, 160, 160, 0.3, 640));
    // Without the equipment adjustment the tun counts as weightless, so the same strike formula
    // gets 0 in place of 160.
    mash.SetInt(M::EquipAdjust, 0);
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(Get(mash, 0, S::TunWeight), 0);
    EXPECT_DOUBLE_EQ(Get(mash, 0, S::InfuseTemp), Kettlewise::StrikeTemp(400, 122, 160, 72, 0, 0.3, 640, 72));
}

TEST_F(MashCalculation, FirstStepAdditionGoesToTheFirstStepOnly) {
    BData mash = MashOf({{I, 122, 400}, {I, 152, 100}});
    mash.SetDouble(M::FirstStepAddition, 32);
    Step(mash, 1).SetDouble(S::Addition, 99);  // stale: the pass clears it
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(Get(mash, 0, S::Addition), 32);
    EXPECT_EQ(Get(mash, 1, S::Addition), 0);
    // The addition is struck together with the step's own water, 400 + 32 = 432, and the second
    // step then finds 432 in the mash.
    EXPECT_DOUBLE_EQ(Get(mash, 0, S::InfuseTemp), Kettlewise::StrikeTemp(432, 122, 160, 72, 160, 0.3, 640, 72));
    EXPECT_EQ(Get(mash, 1, S::MashWater), 432);
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TotalWater), 532);
}

TEST_F(MashCalculation, LaterDecoctionAddsNoWater) {
    BData mash = MashOf({{I, 122, 400}, {D, 152, 0}, {I, 168, 100}});
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(Get(mash, 1, S::InfuseTemp), 0);
    // Part of the mash itself is boiled and returned, so the amount follows from the 400 of water
    // already present, the rise from 122 to 152 and the boiling point of 212.
    EXPECT_DOUBLE_EQ(Get(mash, 1, S::DecoctionAmount),
                     Kettlewise::DecoctionAmount(152, 400, 122, 160, 160, 0.3, 640, 212));
    EXPECT_GT(Get(mash, 1, S::DecoctionAmount), 0);
    // The decoction brought no water, so the third step finds the same 400 as the decoction did,
    // and the total is 400 + 100.
    EXPECT_EQ(Get(mash, 2, S::MashWater), Get(mash, 1, S::MashWater));
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TotalWater), 500);
}

// A first step of type decoction is still struck with its water: it counts in the mash water,
// the total, the mash volume and the thickness like an infusion's.
TEST_F(MashCalculation, FirstDecoctionStepCountsItsWater) {
    BData infusion = MashOf({{I, 122, 400}, {I, 152, 100}});
    BData decoction = MashOf({{D, 122, 400}, {I, 152, 100}});
    // Both mashes get the same inputs and differ just in the type of the first step, so each
    // result can be compared pairwise.
    for (BData* mash : {&infusion, &decoction}) {
        mash->SetDouble(M::FirstStepAddition, 32);
        mash->GetDouble(M::Recalc);
    }
    EXPECT_DOUBLE_EQ(decoction.GetDouble(M::TotalWater), 532);
    EXPECT_DOUBLE_EQ(decoction.GetDouble(M::TotalWater), infusion.GetDouble(M::TotalWater));
    EXPECT_DOUBLE_EQ(decoction.GetDouble(M::MashVolume), infusion.GetDouble(M::MashVolume));
    EXPECT_EQ(Get(decoction, 1, S::MashWater), 432);
    EXPECT_DOUBLE_EQ(Get(decoction, 1, S::InfuseTemp), Get(infusion, 1, S::InfuseTemp));
    EXPECT_DOUBLE_EQ(Get(decoction, 0, S::InfuseTemp), Get(infusion, 0, S::InfuseTemp));
    EXPECT_EQ(Get(decoction, 0, S::DecoctionAmount), 0);
    // Moves the rest temperature onto the first step, so the thickness is taken from the decoction
    // itself: 432 / 160 = 2.7, or about 2.817 litres per kilogram.
    SetOption(7537, 122);
    EXPECT_DOUBLE_EQ(decoction.GetDouble(M::Thickness), infusion.GetDouble(M::Thickness));
    EXPECT_NEAR(decoction.GetDouble(M::Thickness), 432.0 / 160 * kLitresPerKg, 1e-9);
}

TEST_F(MashCalculation, BiabFirstStepTakesTheRest) {
    // The 50 given to the first step is overwritten: it gets the bag's total less the later
    // infusions, 800 - 100 = 700. The temperature step adds no water.
    BData mash = MashOf({{I, 122, 50}, {I, 152, 100}, {T, 168, 0}});
    mash.SetInt(M::Biab, 1);
    mash.SetDouble(M::BiabWater, 800);
    mash.SetDouble(M::FirstStepAddition, 32);  // BIAB ignores it
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(Get(mash, 0, S::InfuseAmount), 700);
    EXPECT_EQ(Get(mash, 0, S::MashWater), 0);
    EXPECT_EQ(Get(mash, 1, S::MashWater), 700);
    // By the third step the whole 800 is in, 700 from the first and 100 from the second.
    EXPECT_EQ(Get(mash, 2, S::MashWater), 800);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(mash, i, S::Addition), 0) << i;
    EXPECT_DOUBLE_EQ(Get(mash, 0, S::InfuseTemp), Kettlewise::StrikeTemp(700, 122, 160, 72, 160, 0.3, 640, 72));
    EXPECT_DOUBLE_EQ(Get(mash, 1, S::InfuseTemp), Kettlewise::InfusionTemp(100, 152, 700, 122, 160, 160, 0.3, 640));
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TotalWater), 800);
    // Later infusions beyond the total leave the first step a negative amount, which its error
    // text reports.
    mash.SetDouble(M::BiabWater, 80);
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(Get(mash, 0, S::InfuseAmount), -20);
    EXPECT_FALSE(Step(mash, 0).GetStringValue(S::ErrorText).empty());
}

// The pass leaves every infusion step with the context it computed from, so the step dialog
// computes the same temperature from the step alone.
TEST_F(MashCalculation, StepsAloneComputeWhatThePassComputed) {
    for (int biab : {0, 1}) {
        // The decoction at index 2 is left out of the comparison below because a later decoction
        // has no infusion temperature. With BIAB on, the first step becomes 900 - 120 - 200 = 580;
        // otherwise it keeps 300 and gets the addition of 24.
        BData mash = MashOf({{I, 104, 300}, {I, 122, 120}, {D, 152, 0}, {I, 168, 200}});
        mash.SetInt(M::Biab, biab);
        mash.SetDouble(M::BiabWater, 900);
        mash.SetDouble(M::FirstStepAddition, 24);
        // These temperatures and the volume differ from each other, so a step that lacked one of
        // them, or held the wrong one, would compute another temperature.
        mash.SetDouble(M::GrainTemp, 65);
        mash.SetDouble(M::TunTemp, 60);
        mash.SetDouble(M::TunVolume, 1000);
        mash.GetDouble(M::Recalc);
        for (int i : {0, 1, 3}) {
            BData alone(&db, Step(mash, i).Duplicate());
            // Cleared first, so the copy cannot pass with the temperature it brought along from
            // the pass.
            alone.SetDouble(S::InfuseTemp, 0);
            CalcStepInfusionTemp(alone);
            EXPECT_DOUBLE_EQ(alone.GetDouble(S::InfuseTemp), Get(mash, i, S::InfuseTemp)) << biab << " " << i;
            EXPECT_GT(alone.GetDouble(S::InfuseTemp), 0);
        }
    }
}

TEST_F(MashCalculation, GrainWeightScalesTheInfusions) {
    struct Case {
        int biab;
        double weight, firstInfusion, grain;
    };
    // In BIAB mode the first step takes the bag's total water (640), whatever the grain.
    const Case cases[] = {{0, 240, 600, 240}, {0, 0, 400, 160}, {0, 160, 400, 160}, {1, 240, 640, 240}};
    for (const Case& c : cases) {
        BData mash = MashOf({{I, 122, 400}, {T, 152, 0}});
        mash.SetInt(M::Biab, c.biab);
        EXPECT_EQ(SetMashGrainWeight(mash, c.weight), 0);
        EXPECT_DOUBLE_EQ(Get(mash, 0, S::InfuseAmount), c.firstInfusion) << c.biab << " " << c.weight;
        EXPECT_EQ(Get(mash, 1, S::InfuseAmount), 0);
        EXPECT_DOUBLE_EQ(mash.GetDouble(M::GrainWeight), c.grain);
        // Recalc is not read in this test, so the new weight in the step shows that
        // SetMashGrainWeight ran the pass itself.
        EXPECT_DOUBLE_EQ(Get(mash, 0, S::GrainWeight), c.grain);  // recalculated
    }
}

TEST_F(MashCalculation, ThicknessOfTheStepNearestTheRest) {
    SetOption(7537, 152);
    struct Case {
        const char* what;
        double firstTemp, secondTemp;
        double expected;
    };
    // The rest is at 152. In the first case the steps are 30 and 2 away, so the second one counts,
    // with the 400 + 100 present by then. In the second both are 2 away and the first wins with
    // its 400. In the third they are 52 and 48 away, too far, so the mash totals are used.
    const Case cases[] = {
        {"154 F is 2 F away", 122, 154, 500.0 / 160 * kLitresPerKg},
        {"the first of two equally near", 150, 154, 400.0 / 160 * kLitresPerKg},
        {"none within 40 F: the totals", 100, 200, 500.0 / 160 * kLitresPerKg},
    };
    for (const Case& c : cases) {
        BData mash = MashOf({{I, c.firstTemp, 400}, {I, c.secondTemp, 100}});
        mash.GetDouble(M::Recalc);
        EXPECT_NEAR(mash.GetDouble(M::Thickness), c.expected, 1e-9) << c.what;
    }
    // With no steps there is no water to relate to the grain, and the result is 0.
    BData empty = MashOf({});
    EXPECT_EQ(empty.GetDouble(M::Thickness), 0);
}

// A step that has no grain yet (never recalculated, or a grain weight of 0) is passed over;
// the thickness stays finite.
TEST_F(MashCalculation, StepWithoutGrainGivesAFiniteThickness) {
    SetOption(7537, 152);
    BData mash = MashOf({{I, 152, 400}});
    // The step's own grain weight is still 0, so dividing by it has to be avoided; the mash
    // totals, 400 over 160, are used instead.
    const double thickness = mash.GetDouble(M::Thickness);  // context never filled: 7141 is 0
    EXPECT_TRUE(std::isfinite(thickness));
    EXPECT_NEAR(thickness, 400.0 / 160 * kLitresPerKg, 1e-9);
    // Now the mash has no grain either, so the totals cannot help and the thickness is 0.
    mash.SetDouble(M::GrainWeight, 0);
    mash.GetDouble(M::Recalc);
    EXPECT_EQ(mash.GetDouble(M::Thickness), 0);
}

TEST_F(MashCalculation, StepFieldThatIsNotATableAsserts) {
    BData mash = New(M::TypeId);
    // Deletes the step table and clears the field, so the field no longer leads to a table.
    BData(&db, mash.GetInt(M::Steps)).Delete();
    mash.SetInt(M::Steps, 0);
    // Starts the count afresh, so the two assertions expected at the end belong to the three reads
    // that follow. Each of those reads must still return 0.
    testsupport::Failures().Clear();
    EXPECT_EQ(mash.GetDouble(M::Recalc), 0);
    EXPECT_EQ(mash.GetDouble(M::TotalWater), 0);
    EXPECT_EQ(mash.GetInt(M::StepCount), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
}
}  // namespace
