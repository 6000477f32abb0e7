#pragma once
#include <chrono>
#include <cstdint>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/string.h>

// A day of the local calendar as a day count: adding days never meets a daylight-saving change.
using CalendarDay = std::chrono::sys_days;

// The days a calendar shows, both included.
struct CalendarDays {
    CalendarDay from;
    CalendarDay to;
};

// What the entries of one band of days show.
struct CalendarBand {
    wxString text;
    wxColour background;
    wxColour textColour;
    int icon = 0;     // 0: the record's own icon
    wxString extra;   // the tool tip's second line
};

// The local calendar day of a time.
CalendarDay LocalDayOf(int64_t milliseconds);
CalendarDay LocalDayOf(const wxDateTime& time);
// 12:00 local time of the day, where the calendar pane places its entries.
wxDateTime NoonOf(CalendarDay day);
// A day count read from a record: rounded by adding 0.499 and truncating, bounded to plus or
// minus 36,500 days (a value that is not finite counts as 0), so no file can overflow it.
int RecordDayCount(double days);
