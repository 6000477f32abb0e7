#include <gtest/gtest.h>

#include "ProfileTypes.h"
#include "corekit/services/ResourceChecker.h"
#include "support/TestSupport.h"

namespace profile_shipped_test {
namespace E = EquipmentField;
namespace M = MashField;
namespace S = MashStepField;

// The profile types as a fresh install computes them: every option at its shipped default
// (grain specific heat 0.38, grain volume 0.652 L/kg, mash water in quarts, thickness taken at
// 152 F, two decimals).
class ShippedProfiles : public ProfileTypesTest {};

TEST_F(ShippedProfiles, NamesReadBackFromXml) {
    EXPECT_EQ(testsupport::JoinedLines(CheckSchemaNames(db)), "");
}

TEST_F(ShippedProfiles, EquipmentMashAndRatioAtTheDefaults) {
    BData equipment = New(E::TypeId);
    equipment.GetDouble(E::Recalc);
    EXPECT_NEAR(equipment.GetDouble(E::BoilSize), 730.67, 0.005);  // 64 + 640 / 0.96

    // 10 lb of grain at 72 F with 3.75 gallons (1.5 qt/lb) to 152 F in the default tun
    // (10 lb, specific heat 0.3, 5 gallons, 72 F): the mash (17.15 L) overfills 80 % of the
    // tun, so the whole tun counts: strike water 169.38 F.
    BData mash = New(M::TypeId);
    BData step = New(S::TypeId);
    step.SetDouble(S::StepTemp, 152);
    BData(&db, mash.GetInt(M::Steps)).TableAppend(step.GetId());
    mash.GetDouble(M::Recalc);
    step.SetString(S::WaterGrainRatio, "1.5");
    mash.GetDouble(M::Recalc);
    EXPECT_DOUBLE_EQ(step.GetDouble(S::InfuseAmount), 480);
    EXPECT_NEAR(step.GetDouble(S::InfuseTemp), 169.38, 0.005);
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TotalWater), 480);
    EXPECT_NEAR(mash.GetDouble(M::MashVolume), 580.0, 0.01);  // 10 lb of grain take up 100 fl oz
    EXPECT_NEAR(mash.GetDouble(M::Thickness), 3 * 1.0431928076064294, 1e-9);
    EXPECT_EQ(step.GetStringValue(S::WaterGrainRatio), "1.500");
    wxString units;
    step.GetUnitsText(S::WaterGrainRatio, units);
    EXPECT_EQ(units, "qt/lb");
    EXPECT_EQ(step.GetSchema()->FieldById(S::WaterGrainRatio)->decimals, 2);
    EXPECT_EQ(step.GetStringValue(S::Description), "Add 15.00 qt of water at 169.4 F");
}
}  // namespace
