// Readings from the hydrometer's web spreadsheet: the sheet id of the user's link and the
// service's JSON reply.
#include <algorithm>
#include <ctime>
#include <rapidjson/document.h>

#include "cloud/BoundedJson.h"
#include "cloud/ReadingsTaker.h"
#include "cloud/ReadingsText.h"
#include "corekit/data/BStream.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"

namespace {
constexpr double kSecondsPerDay = 86400;
constexpr double kSerialOf1970 = 25569;  // the spreadsheet's day number of 1 January 1970

// Seconds to add to local wall-clock time to get UTC, now (daylight saving included).
double UtcOffsetNow() {
    const std::time_t now = NowSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return -static_cast<double>(local.tm_gmtoff);
}

// Element 0 is the sheet's own; the date and the gravity are written with a fraction or an
// exponent (an integer does not count), the temperature is any number.
bool IsReadingRow(const rapidjson::Value& row) {
    return row.IsArray() && row.Size() == 4 && row[1].IsDouble() && row[2].IsDouble() && row[3].IsNumber();
}

// Seconds since 1970 of a serial day number in the sheet's local time, truncated; beyond the
// store's range it is held just outside it, so that it still moves the reference and is refused.
int64_t SecondsOfSerial(double serial, double utcOffset) {
    const double seconds = (utcOffset / kSecondsPerDay + serial - kSerialOf1970) * kSecondsPerDay;
    return static_cast<int64_t>(std::clamp(seconds, -1.0, 2147483647.0));
}

}  // namespace

ReadingsRead ImportTiltJSON(const wxString& path, BData* recipe, bool clear) {
    BStream in;
    if (!in.Open(path, BStream::ModeRead, BStream::FormatText)) return ReadingsRead::Unread;
    wxString text;
    in.ReadAll(text);
    rapidjson::Document json;
    if (!ParseBoundedJson(text.utf8_string(), json) || !json.IsObject() || !json.HasMember("values"))
        return ReadingsRead::Unread;
    const rapidjson::Value& values = json["values"];
    if (!values.IsArray()) return ReadingsRead::NoReadings;
    ReadingsTaker taker(*recipe, ReadingsTaker::IntervalOf(*recipe));
    // One offset for every row, whatever its date: the sheet says nothing of its zone.
    const double offset = UtcOffsetNow();
    const auto rows = values.GetArray();
    for (rapidjson::SizeType i = 1; i < rows.Size(); ++i) {
        if (!IsReadingRow(rows[i])) continue;
        const int64_t seconds = SecondsOfSerial(rows[i][1].GetDouble(), offset);
        const double gravity = rows[i][2].GetDouble();
        const double fahrenheit = rows[i][3].GetDouble();
        if (!taker.MovesOn(seconds)) continue;
        if (!ReadingsTaker::Plausible(fahrenheit, gravity) || !ReadingsTaker::Storable(seconds)) continue;
        taker.Take(seconds, fahrenheit, gravity);
    }
    SLog(L"ImportTiltJSON imported %d records", taker.Taken());
    return taker.PutIntoRecipe(clear) ? ReadingsRead::Taken : ReadingsRead::NoReadings;
}

bool IsSheetIdSegment(const wxString& text) { return text.length() > 22 && text.Find('?') == wxNOT_FOUND; }

bool GetSheetIdFromLink(const wxString& link, wxString& sheetId) {
    if (link.length() < 8) return false;
    wxString rest = link;
    if (rest.StartsWith("https://")) rest.erase(0, 8);
    for (;;) {
        const wxString segment = rest.BeforeFirst('/');
        if (IsSheetIdSegment(segment)) {
            sheetId = segment;
            return true;
        }
        const wxString after = rest.AfterFirst('/');
        if (after == segment) return false;
        rest = after;
    }
}
