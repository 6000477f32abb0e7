#include <gtest/gtest.h>
#include <wx/datetime.h>

#include "corekit/services/IsoDate.h"
#include "support/TestSupport.h"

namespace {
int64_t LocalMs(int day, wxDateTime::Month month, int year) {
    return wxDateTime(day, month, year).GetValue().GetValue();
}

TEST(IsoDate, FormatsLocalDate) {
    wxString text;
    FormatIsoDate(text, LocalMs(12, wxDateTime::Feb, 2015) + 23 * 3600 * 1000LL);
    EXPECT_EQ(text, "2015-02-12");
}

TEST(IsoDate, ParsesOnlyTheWholeText) {
    int64_t ms = 0;
    EXPECT_TRUE(ParseIsoDate(ms, "2015-02-12"));
    EXPECT_EQ(ms, LocalMs(12, wxDateTime::Feb, 2015));
    for (const char* bad : {"2015-02-12 ", "2015-02-12x", "12/02/2015", "", "2015-02-30"}) {
        int64_t kept = 42;
        EXPECT_FALSE(ParseIsoDate(kept, bad)) << bad;
        EXPECT_EQ(kept, 42) << bad;
    }
}
}  // namespace
