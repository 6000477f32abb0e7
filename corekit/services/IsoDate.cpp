#include "corekit/services/IsoDate.h"

#include <array>
#include <atomic>
#include <ctime>
#include <utility>
#include <wx/datetime.h>

namespace {
constexpr int64_t kSecondsPerDay = 86400;
// From 2^31 seconds on, the toolkit formats with its own calendar rather than the C library's.
constexpr int64_t kLibraryRangeEndMs = 2147483648LL * 1000;

bool InLibraryRange(int64_t milliseconds) { return milliseconds >= 0 && milliseconds < kLibraryRangeEndMs; }

// Once per process; later conversions go through localtime_r, which keeps the zone it has.
void ReadZoneOnce() {
    static const bool read = (tzset(), true);
    (void)read;
}

bool LocalFields(int64_t seconds, std::tm& fields) {
    ReadZoneOnce();
    const time_t t = static_cast<time_t>(seconds);
    return localtime_r(&t, &fields) != nullptr;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int DigitsAt(std::wstring_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const wchar_t c = text[i];
        if (c < L'0' || c > L'9') return -1;
        value = value * 10 + (c - L'0');
    }
    return value;
}

// Local midnight of a date, when exactly one instant is that midnight. Midnights that a
// daylight-saving change skips or repeats are left to the toolkit, which has a rule for them.
bool UniqueLocalMidnight(int year, int month, int day, int64_t& seconds) {
    const int64_t asUtc = DaysFromCivil(year, month, day) * kSecondsPerDay;
    int found = 0;
    int64_t candidates[3];
    for (const int64_t probe : {asUtc - kSecondsPerDay, asUtc, asUtc + kSecondsPerDay}) {
        std::tm fields{};
        if (!LocalFields(probe, fields)) return false;
        const int64_t candidate = asUtc - fields.tm_gmtoff;
        bool seen = false;
        for (int i = 0; i < found; ++i) seen = seen || candidates[i] == candidate;
        if (seen || !LocalFields(candidate, fields)) continue;
        if (fields.tm_year + 1900 == year && fields.tm_mon + 1 == month && fields.tm_mday == day &&
            fields.tm_hour == 0 && fields.tm_min == 0 && fields.tm_sec == 0)
            candidates[found++] = candidate;
    }
    if (found != 1) return false;
    seconds = candidates[0];
    return true;
}

// Zone changes the program was told of, so that midnights worked out before are not used after.
std::atomic<unsigned> g_zoneChanges{0};

// A file's dates are mostly one day's (the day it was saved): its midnight is worked out once.
bool CachedLocalMidnight(int year, int month, int day, int64_t& seconds) {
    struct Midnight {
        unsigned zoneChanges = 0;
        int year = 0, month = 0, day = 0;
        bool unique = false;
        int64_t seconds = 0;
    };
    thread_local Midnight last{~0u};
    const unsigned zoneChanges = g_zoneChanges.load(std::memory_order_relaxed);
    if (last.zoneChanges != zoneChanges || last.year != year || last.month != month || last.day != day) {
        last = {zoneChanges, year, month, day, false, 0};
        last.unique = UniqueLocalMidnight(year, month, day, last.seconds);
    }
    if (last.unique) seconds = last.seconds;
    return last.unique;
}

// Three parts of a local time, each {value, digits}, joined by a separator: the length of the
// text, or 0 outside the range where the toolkit formats through the C library.
using LocalParts = std::array<std::pair<int, int>, 3>;
size_t LocalChars(int64_t milliseconds, char separator, LocalParts (*partsOf)(const std::tm&), IsoDateChars& out) {
    std::tm fields{};
    if (!InLibraryRange(milliseconds) || !LocalFields(milliseconds / 1000, fields)) return 0;
    size_t length = 0;
    const LocalParts parts = partsOf(fields);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out[length++] = separator;
        int value = parts[i].first;
        const int width = parts[i].second;
        for (int d = width - 1; d >= 0; --d, value /= 10) out[length + d] = static_cast<char>('0' + value % 10);
        length += width;
    }
    return length;
}

void FormatLocal(wxString& out, int64_t milliseconds, const char* toolkitFormat, const IsoDateChars& chars,
                 size_t length) {
    if (length == 0)
        out = wxDateTime(wxLongLong(milliseconds)).Format(toolkitFormat);
    else
        out = wxString::FromAscii(chars, length);
}

LocalParts DateParts(const std::tm& t) { return {{{t.tm_year + 1900, 4}, {t.tm_mon + 1, 2}, {t.tm_mday, 2}}}; }
LocalParts TimeParts(const std::tm& t) { return {{{t.tm_hour, 2}, {t.tm_min, 2}, {t.tm_sec, 2}}}; }

bool ParseWithToolkit(int64_t& milliseconds, const wxString& text) {
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, "%Y-%m-%d", wxDefaultDateTime, &end) || end != text.end()) return false;
    milliseconds = date.GetValue().GetValue();
    return true;
}
}  // namespace

size_t FormatIsoDate(IsoDateChars& out, int64_t milliseconds) {
    return LocalChars(milliseconds, '-', DateParts, out);
}

void FormatIsoDate(wxString& out, int64_t milliseconds) {
    IsoDateChars chars;
    FormatLocal(out, milliseconds, "%Y-%m-%d", chars, FormatIsoDate(chars, milliseconds));
}

void FormatIsoTime(wxString& out, int64_t milliseconds) {
    IsoDateChars chars;
    FormatLocal(out, milliseconds, "%H:%M:%S", chars, LocalChars(milliseconds, ':', TimeParts, chars));
}

bool ParseIsoDate(int64_t& milliseconds, const wxString& text) {
    return ParseIsoDate(milliseconds, std::wstring_view(text.wc_str(), text.length()));
}

bool ParseIsoDate(int64_t& milliseconds, std::wstring_view text) {
    // The form this program writes, in the years the toolkit converts through the C library,
    // is converted here; every other text takes the toolkit's way, so each result stays its.
    if (text.length() == 10 && text[4] == L'-' && text[7] == L'-') {
        const int year = DigitsAt(text, 0, 4);
        const int month = DigitsAt(text, 5, 2);
        const int day = DigitsAt(text, 8, 2);
        int64_t seconds = 0;
        if (year >= 1970 && year <= 2037 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
            CachedLocalMidnight(year, month, day, seconds)) {
            milliseconds = seconds * 1000;
            return true;
        }
    }
    return ParseWithToolkit(milliseconds, wxString(text.data(), text.size()));
}

void LocalZoneChanged() {
    ReadZoneOnce();
    tzset();
    g_zoneChanges.fetch_add(1, std::memory_order_relaxed);
}
