#include <gtest/gtest.h>

#include "AppFixture.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/STitle.h"
#include "support/Screenshot.h"
#include "tests/app/usable/UsableScript.h"

// The converters in the program as it really starts: the menu item opens the view, and what the
// user types into one control shows in the others.
namespace apptest {
namespace tool_converters_test {
constexpr int kTemperatureConverter = 7408;
constexpr int kCelsius = 6893;
constexpr int kFahrenheit = 6894;
constexpr int kKelvin = 6895;

class ToolConvertersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice
        SetOption(7549, 0);  // tools open in the current tab
    }
};

TEST_F(ToolConvertersTest, TheConvertersMenuOpensTheTemperatureConverterAndCelsiusTypedShowsTheOthers) {
    using namespace usabletest;
    ASSERT_TRUE(Start());
    Idle();
    KWFrame* main = MainFrame();
    ASSERT_TRUE(main && main->IsShown());
    ASSERT_TRUE(IsCommandEnabled(kTemperatureConverter));
    ASSERT_TRUE(SendMenuCommand(kTemperatureConverter));
    ASSERT_TRUE(WaitFor([] { return ActiveView() && ActiveView()->GetViewType() == kTemperatureConverter; }, 10));
    SView* view = ActiveView();
    EXPECT_EQ(view->GetTitleBar()->GetTitle(), ResourceText(kTemperatureConverter, Fid::ResMenuName));

    ASSERT_TRUE(TypeInto(view, kCelsius, "100"));
    EXPECT_EQ(TextOf(view, kFahrenheit), "212.0");
    EXPECT_EQ(TextOf(view, kKelvin), "373.15");
    Idle();
    main->Layout();
    Idle();
    EXPECT_TRUE(testsupport::SaveScreenshot(main, "screenshots/app-temperature-converter.png"));
    CloseAndExit();
}
}  // namespace
}  // namespace apptest
