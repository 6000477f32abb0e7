/*
 * Checks the conversion between local dates or times and milliseconds since 1970. Fixed examples
 * come first, then a day-by-day comparison with wxDateTime in zones with unusual clock changes.
 * The conversion keeps what it knows of the local zone, so a change of TZ has to be followed by
 * LocalZoneChanged before it counts.
 */
#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filefn.h>

#include "corekit/services/IsoDate.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"

namespace iso_date_test {
int64_t LocalMs(int day, wxDateTime::Month month, int year) {
    return wxDateTime(day, month, year).GetValue().GetValue();
}

TEST(IsoDate, FormatsLocalDate) {
    wxString text;
    // An hour before midnight is still the same local day; going by UTC could give another date in
    // zones west of Greenwich.
    FormatIsoDate(text, LocalMs(12, wxDateTime::Feb, 2015) + 23 * 3600 * 1000LL);
    EXPECT_EQ(text, "2015-02-12");
}

TEST(IsoDate, ParsesOnlyTheWholeText) {
    int64_t ms = 0;
    EXPECT_TRUE(ParseIsoDate(ms, "2015-02-12"));
    EXPECT_EQ(ms, LocalMs(12, wxDateTime::Feb, 2015));
    for (const char* bad : {"2015-02-12 ", "2015-02-12x", "12/02/2015", "", "2015-02-30"}) {
        // The 42 shows that a failed parse leaves the output alone. "2015-02-30" has the right
        // form but is no date.
        int64_t kept = 42;
        EXPECT_FALSE(ParseIsoDate(kept, bad)) << bad;
        EXPECT_EQ(kept, 42) << bad;
    }
}
}  // namespace

namespace iso_date_test {
using testsupport::ZoneScope;

// Every day of the years dates are stored in (and a little beyond, where the toolkit's way is taken), in zones whose daylight-saving changes fall at
// midnight, skip a whole day or move by half an hour: the conversion of this program and the
// toolkit's must agree on every text and every value.
TEST(IsoDate, AgreesWithTheToolkitOnEveryDayInZonesWithAwkwardChanges) {
    for (const char* zone :
         {"Europe/Berlin", "America/Sao_Paulo", "America/Havana", "Asia/Beirut", "Pacific/Apia", "Australia/Lord_Howe"}) {
        // A zone the system has no data for is passed over, as its rules could not be tested.
        if (!wxFileExists(wxString("/usr/share/zoneinfo/") + zone)) continue;
        ZoneScope scope(zone);
        // Starting before 1970 brings in negative values, where division rounds differently from
        // positive ones.
        const wxDateTime first(25, wxDateTime::Dec, 1969);
        int mismatches = 0;
        // After five mismatches no further day of the zone is begun, so one broken rule does not
        // flood the output with thousands of failures.
        for (wxDateTime day = first; day.GetYear() <= 2038 && mismatches < 5; day += wxDateSpan::Day()) {
            const wxString text = day.Format("%Y-%m-%d");
            wxDateTime parsed;
            wxString::const_iterator end;
            ASSERT_TRUE(parsed.ParseFormat(text, "%Y-%m-%d", wxDefaultDateTime, &end)) << zone << ' ' << text;
            int64_t ms = -1;
            EXPECT_TRUE(ParseIsoDate(ms, text)) << zone << ' ' << text;
            if (ms != parsed.GetValue().GetValue()) ++mismatches;
            EXPECT_EQ(ms, parsed.GetValue().GetValue()) << zone << ' ' << text;
            // The start and the late hours of a day fall on either side of most clock changes. The
            // extra 999 ms must be cut off, not rounded up to the next second.
            for (const int64_t hour : {0, 23}) {
                const int64_t when = parsed.GetValue().GetValue() + hour * 3600 * 1000 + 999;
                wxString date, time;
                FormatIsoDate(date, when);
                FormatIsoTime(time, when);
                // The toolkit formats the same instant, so the check also holds on a 23-hour day,
                // when 23 hours after midnight is already the next date.
                const wxDateTime expected{wxLongLong(when)};
                if (date != expected.Format("%Y-%m-%d") || time != expected.Format("%H:%M:%S")) ++mismatches;
                EXPECT_EQ(date, expected.Format("%Y-%m-%d")) << zone << ' ' << when;
                EXPECT_EQ(time, expected.Format("%H:%M:%S")) << zone << ' ' << when;
            }
        }
    }
}

TEST(IsoDate, FollowsTheZoneOnlyOnceToldItChanged) {
    ZoneScope berlin("Europe/Berlin");
    int64_t inBerlin = 0;
    ASSERT_TRUE(ParseIsoDate(inBerlin, "2023-11-14"));
    // Changing TZ alone must not alter the result, because the zone in use is the one kept from
    // the first parse.
    setenv("TZ", "America/New_York", 1);
    int64_t stillBerlin = 0;
    ASSERT_TRUE(ParseIsoDate(stillBerlin, "2023-11-14"));
    EXPECT_EQ(stillBerlin, inBerlin);
    LocalZoneChanged();
    int64_t inNewYork = 0;
    ASSERT_TRUE(ParseIsoDate(inNewYork, "2023-11-14"));
    // In November Berlin is at UTC+1 and New York at UTC-5, so midnight comes six hours later in
    // New York.
    EXPECT_EQ(inNewYork - inBerlin, 6 * 3600 * 1000LL);
}
}  // namespace
