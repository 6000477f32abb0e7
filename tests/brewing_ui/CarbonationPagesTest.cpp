// The carbonation editor's primer rule.
#include "LibraryPagesFixture.h"

namespace pagetest {
namespace carbonation_pages_test {
using namespace CarbonationField;

using CarbonationPages = LibraryPagesTest;

// A keg carbonated by pressure takes no primer: its rate and primer name go grey with their
// labels and units, and come back with any other kind.
TEST_F(CarbonationPages, KegWithoutPrimerDisablesRateAndPrimer) {
    const struct {
        int kind;
        bool primer;
    } rows[] = {{1, false}, {0, true}, {2, true}, {1, false}, {2, true}};
    BData profile = New(Type);
    SPanel* pane = Show(profile, 7478);
    ASSERT_TRUE(Enabled(pane, Rate));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        Choose(pane, Kind, row.kind);
        EXPECT_EQ(pane->GetWorkingCopy().GetInt(Kind), row.kind);
        for (int id : {Rate, PrimerName}) {
            EXPECT_EQ(Enabled(pane, id), row.primer) << id;
            wxWindow* label = pane->FindWindow(BData::GetLabelId(id));
            ASSERT_NE(label, nullptr) << id;
            EXPECT_EQ(label->IsEnabled(), row.primer) << id;
        }
        if (wxWindow* units = pane->FindWindow(Rate + 10000)) EXPECT_EQ(units->IsEnabled(), row.primer);
        for (int id : {Name, Temperature, Notes}) EXPECT_TRUE(Enabled(pane, id)) << id;
    }
    // Opening a keg profile starts with them grey.
    BData keg = New(Type);
    keg.SetInt(Kind, 1);
    SPanel* kegPane = Show(keg, 7478);
    EXPECT_FALSE(Enabled(kegPane, Rate));
    EXPECT_FALSE(Enabled(kegPane, PrimerName));
}

}  // namespace
}  // namespace pagetest
