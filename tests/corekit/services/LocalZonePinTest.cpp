// The local zone pinned for a run of conversions: with TZ unset every local time converts as it
// does with TZ naming the system's zone, the summer-time switches included; TZ is left as found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <wx/datetime.h>
#include <wx/filefn.h>

#include "corekit/services/LocalZonePin.h"
#include "support/ZoneScope.h"

namespace local_zone_pin_test {
using testsupport::SystemZoneScope;
using testsupport::ZoneScope;

// Around the switches of zones that move at 02:00 (Berlin, New York), at midnight (São Paulo in
// 2018 and 2019) and by half an hour (Lord Howe Island): the hours that do not exist, the hours
// that come twice and their edges.
const char* const kTexts[] = {
    "2024-03-10 01:59:59", "2024-03-10 02:30:00", "2024-03-10 03:00:00", "2024-03-31 01:59:59",
    "2024-03-31 02:00:00", "2024-03-31 02:30:00", "2024-03-31 03:00:00", "2024-10-27 01:59:59",
    "2024-10-27 02:00:00", "2024-10-27 02:30:00", "2024-10-27 03:00:00", "2024-11-03 01:30:00",
    "2024-11-03 02:00:00", "2018-11-04 00:00:00", "2018-11-04 00:30:00", "2018-11-04 01:00:00",
    "2019-02-16 23:30:00", "2019-02-17 00:00:00", "2024-04-07 01:45:00", "2024-10-06 02:15:00",
    "2024-01-15 12:00:00", "2024-07-15 12:00:00"};

std::vector<long long> Converted() {
    std::vector<long long> values;
    for (const char* text : kTexts) {
        wxDateTime when;
        wxString::const_iterator end;
        values.push_back(when.ParseDateTime(text, &end) ? when.GetValue().GetValue() : -1);
    }
    return values;
}

TEST(LocalZonePin, ConvertsWithTZUnsetAsWithTZNamingTheSystemZone) {
    for (const char* zone : {"Europe/Berlin", "America/New_York", "America/Sao_Paulo", "Australia/Lord_Howe"}) {
        if (!wxFileExists(wxString("/usr/share/zoneinfo/") + zone)) continue;
        SCOPED_TRACE(zone);
        std::vector<long long> named;
        {
            ZoneScope tz(zone);
            named = Converted();
        }
        SystemZoneScope system(zone);
        const LocalZonePin pin;
        EXPECT_EQ(Converted(), named);
    }
}

// Noon of 15 January 2024 is 11:00 UTC in Berlin and 17:00 UTC in New York.
TEST(LocalZonePin, FollowsTZWhenSetAndLeavesItAsFound) {
    const auto noonSeconds = [] { return wxDateTime(15, wxDateTime::Jan, 2024, 12).GetValue().GetValue() / 1000; };
    SystemZoneScope system("Europe/Berlin");
    {
        const LocalZonePin pin;
        EXPECT_EQ(noonSeconds(), 1705316400);
    }
    EXPECT_EQ(std::getenv("TZ"), nullptr);
    ZoneScope newYork("America/New_York");
    {
        const LocalZonePin pin;
        EXPECT_EQ(noonSeconds(), 1705338000);
    }
    EXPECT_STREQ(std::getenv("TZ"), "America/New_York");
}
}  // namespace
