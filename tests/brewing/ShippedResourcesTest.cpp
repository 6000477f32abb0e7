#include <gtest/gtest.h>

#include "brewing/BrewingResources.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashThickness.h"
#include "brewing/StarterModel.h"
#include "corekit/services/BResource.h"
#include "support/TestSupport.h"
#include "corekit/services/Folders.h"
#include "support/ShippedOptions.h"

namespace shipped_resources_test {
using testsupport::ShippedOptionsTest;

using testsupport::JoinedLines;

TEST(BrewingResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(JoinedLines(CheckResources(res, BrewingResourceUses())), "");
}

// The figures a brewer gets from a fresh install: the formulas read the options that start-up
// builds from the shipped definitions, with nothing set by hand.
class ShippedOptions : public ShippedOptionsTest {};

TEST_F(ShippedOptions, StrikeWaterOfATypicalMash) {
    // 10 lb of grain at 68 F mashed with 3.5 gallons to 152 F, tun left out: grain specific
    // heat 0.38 gives 162.93 F.
    EXPECT_NEAR(Kettlewise::StrikeTemp(448, 152, 160, 68, 0, 0, 0, 68), 162.928, 0.01);
    // Grain volume 0.652 L/kg: 10 lb take up 2.957 L.
    EXPECT_NEAR(Kettlewise::GrainVolume(160), 2.9574 / 0.0295735295625, 0.5);
}

TEST_F(ShippedOptions, StarterGrowthWithAndWithoutAStirPlate) {
    // 500 billion cells from packs of 100: a still starter grows at most 3 times, so 2 packs;
    // a stir plate (factor 2.66) lifts that to the cap of 6, so 1 pack.
    EXPECT_EQ(CalcYeastPacks(false, 500, 100), 2);
    EXPECT_EQ(CalcYeastPacks(true, 500, 100), 1);
}

TEST_F(ShippedOptions, ModelThicknessAndScaleDefaults) {
    // A model of 3 or more means the option: Tinseth out of the box.
    EXPECT_DOUBLE_EQ(Kettlewise::HopUtilization(3, false, 1.050, 60, 0),
                     Kettlewise::HopUtilization(0, false, 1.050, 60, 0));
    wxString units;
    int decimals = -1;
    ConvertMashThickness(units, decimals, 1.25 * 32 / 16);
    EXPECT_EQ(units, "qt/lb");
    EXPECT_EQ(decimals, 2);
    BData none;
    EXPECT_EQ(Kettlewise::GetPrintScale(none), 100);
}
}  // namespace
