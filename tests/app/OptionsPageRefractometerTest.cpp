// The refractometer page's correction factor: a calibration whose sample reads at or below plain
// water is shown as an error beside the factor.
#include <algorithm>

#include "corekit/ui/FieldControls.h"
#include "support/Screenshot.h"
#include "tests/app/OptionsPagesFixture.h"

namespace optionspagestest {
namespace options_page_refractometer_test {
constexpr int kRefractometerPage = 7973;
constexpr int kWaterReading = 7969, kSampleReading = 7971, kFactor = 7972;

TEST_F(OptionsPagesTest, RefractometerFactorOfASampleNotAboveWaterIsAnError) {
    const bool status = GetShowFieldStatus();
    SetShowFieldStatus(true);  // the icons beside the fields, as the appearance option shows them
    Working().SetDouble(kWaterReading, 2);
    Working().SetDouble(kSampleReading, 1);
    SPanel* pane = ShowPage(kRefractometerPage);
    ASSERT_NE(SPanel::FindControl(pane, kFactor), nullptr);
    int message = 0;
    EXPECT_EQ(Working().ValidateField(kFactor, &message), 7382);
    EXPECT_EQ(message, 7979);
    const int height = std::max(500, pane->GetSizer()->GetMinSize().y);
    pane->GetParent()->SetSize(700, height);
    pane->SetSize(700, height);
    pane->Layout();
    EXPECT_TRUE(testsupport::SaveScreenshot(pane, wxGetCwd() + "/screenshots/options-page-refractometer-factor-error.png"));
    pane->Destroy();
    SetShowFieldStatus(status);
}
}  // namespace
}  // namespace optionspagestest
