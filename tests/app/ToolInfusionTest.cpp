#include <gtest/gtest.h>

#include "AppFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "tests/app/usable/UsableScript.h"

// The infusion calculator in the program as it really starts: the tools menu opens it, and the
// strike temperature, total volume and thickness follow what the user types.
namespace apptest {
namespace tool_infusion_test {
constexpr int kInfusion = 7389;
constexpr int kTarget = 6835, kWater = 6836, kGrain = 6839, kGrainTemp = 6840, kTun = 6841;
constexpr int kTotal = 6837, kWaterTemp = 6843, kThickness = 6844;

class ToolInfusionTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);   // no welcome notice
        SetOption(7549, 0);   // tools open in the current tab
        SetOption(7516, 2);   // F
        SetOption(7517, 8);   // lb
        SetOption(7519, 13);  // qt
    }
};

// 10 lb of grain at 68 F in 12.5 qt for 152 F, no tun, on the shipped grain heat (0.38) and
// volume (0.652 l/kg), by hand: 152 + 84 x 4.536 kg x 0.38 / 11.83 l = 164.24 F; total
// 11.83 l + 4.536 x 0.652 l = 15.63 qt; thickness 1.25 qt/lb.
TEST_F(ToolInfusionTest, TheToolsMenuOpensTheCalculatorAndTypedValuesShowTheStrikeTemperature) {
    using namespace usabletest;
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    ASSERT_TRUE(SendMenuCommand(kInfusion));
    ASSERT_TRUE(WaitFor([] { return ActiveView() && ActiveView()->GetViewType() == kInfusion; }, 10));
    SView* view = ActiveView();
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), ResourceText(kInfusion, Fid::ResMenuName));

    ASSERT_TRUE(TypeInto(view, kTarget, "152"));
    ASSERT_TRUE(TypeInto(view, kWater, "12.5"));
    ASSERT_TRUE(TypeInto(view, kGrain, "10"));
    ASSERT_TRUE(TypeInto(view, kGrainTemp, "68"));
    ASSERT_TRUE(TypeInto(view, kTun, "0"));
    EXPECT_NEAR(NumberOf(view, kWaterTemp), 164.24, 0.051);
    EXPECT_NEAR(NumberOf(view, kTotal), 15.63, 0.0051);
    EXPECT_NEAR(NumberOf(view, kThickness), 1.25, 0.0051);
    Idle();
    main->Layout();
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(main, "screenshots/app-infusion-calculator.png"));
    CloseAndExit();
}
}  // namespace
}  // namespace apptest
