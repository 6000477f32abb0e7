#include <gtest/gtest.h>

#include "AppFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "tests/app/RibbonFixture.h"
#include "tests/app/usable/UsableScript.h"

// The carbonation calculator in the program as it really starts: the ribbon's button opens it,
// and the keg pressure and the priming amounts follow what the user types.
namespace apptest {
namespace tool_carbonation_test {
constexpr int kCarbonation = 7390;
constexpr int kVolumes = 6845, kTemperature = 6846, kBeerVolume = 6847, kPressure = 6848;
constexpr int kHalf = 6851, kScaled = 6850, kBase = 6849, kReduced = 9494;

class ToolCarbonationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
        SetOption(7549, 0);  // tools open in the current tab
        SetOption(7516, 2);  // F
        SetOption(7518, 14);  // gal
        SetOption(7522, 5);  // PSI
        SetOption(7523, 9);  // oz
    }
    // The tab of the ribbon that holds the button, chosen, and its button clicked.
    static bool ClickRibbonButton(KWFrame* frame, int id) {
        auto* tabs = dynamic_cast<NotebookKit*>(frame->GetRibbonNotebook());
        for (size_t i = 0; tabs && i < tabs->GetPageCount(); ++i) {
            tabs->SetSelection(i);
            usabletest::WaitFor([] { return true; }, 1);
            if (SButton* button = ribbontest::FindShownButton(tabs->GetPage(i), id)) {
                button->SendClick();
                return true;
            }
        }
        return false;
    }
};

// 2.5 volumes at 38 F in 5 gal: the HBD keg carbonation chart gives 11.2 PSI; corn sugar worked
// by hand, (2.5 - 3.0378 + 0.050062 x 38 - 0.00026555 x 38^2) x 15.195 x 5 = 74.54 g = 2.629 oz.
TEST_F(ToolCarbonationTest, TheRibbonButtonOpensTheCalculatorAndTypedValuesShowPressureAndPriming) {
    using namespace usabletest;
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    ASSERT_TRUE(ClickRibbonButton(main, kCarbonation));
    ASSERT_TRUE(WaitFor([] { return ActiveView() && ActiveView()->GetViewType() == kCarbonation; }, 10));
    SView* view = ActiveView();
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), ResourceText(kCarbonation, Fid::ResMenuName));

    ASSERT_TRUE(TypeInto(view, kVolumes, "2.5"));
    ASSERT_TRUE(TypeInto(view, kTemperature, "38"));
    ASSERT_TRUE(TypeInto(view, kBeerVolume, "5"));
    const double base = 74.54 / 28.349523;
    EXPECT_NEAR(NumberOf(view, kPressure), 11.2, 0.15);
    EXPECT_NEAR(NumberOf(view, kBase), base, 0.006);
    EXPECT_NEAR(NumberOf(view, kScaled), base * 1.538, 0.006);
    EXPECT_NEAR(NumberOf(view, kHalf), base / 2, 0.006);
    EXPECT_NEAR(NumberOf(view, kReduced), base / 1.099, 0.006);
    Idle();
    main->Layout();
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(main, "screenshots/app-carbonation-calculator.png"));
    CloseAndExit();
}
}  // namespace
}  // namespace apptest
