/*
 * Converts times to local calendar days and back, and bounds day counts read from records.
 */
#include "documents/CalendarDays.h"

#include <cmath>

namespace {
constexpr double kMaxDays = 36500;
}

CalendarDay LocalDayOf(const wxDateTime& time) {
    using namespace std::chrono;
    // wxDateTime numbers January 0 and std::chrono 1, hence the shift here and its reverse in
    // NoonOf.
    const year_month_day date{year{time.GetYear()}, month{static_cast<unsigned>(time.GetMonth()) + 1},
                              day{static_cast<unsigned>(time.GetDay())}};
    return sys_days{date};
}

CalendarDay LocalDayOf(int64_t milliseconds) { return LocalDayOf(wxDateTime(wxLongLong(milliseconds))); }

wxDateTime NoonOf(CalendarDay day) {
    const std::chrono::year_month_day date{day};
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(date.day())),
                      static_cast<wxDateTime::Month>(static_cast<unsigned>(date.month()) - 1),
                      static_cast<int>(date.year()), 12);
}

int RecordDayCount(double days) {
    if (!std::isfinite(days)) return 0;
    // 2.5 gives 2 and 2.6 gives 3. The bounds come before the cast because converting a double
    // beyond int's range is undefined.
    const double rounded = std::trunc(days + 0.499);
    return static_cast<int>(std::fmax(-kMaxDays, std::fmin(kMaxDays, rounded)));
}
