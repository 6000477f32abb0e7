#pragma once
#include <cstdint>

class wxDateTime;

// The date a date picker gives a field that shows shownMs, in milliseconds. The toolkit's date
// picker holds a day without a time of day: the time comes from the field's time picker when it
// has one (clock valid), else from the shown value, so a day picked keeps the stored time of day.
// A day and time that match the shown value's give shownMs itself; an invalid day gives the
// invalid date.
int64_t PickedDateMs(const wxDateTime& day, const wxDateTime& clock, int64_t shownMs);
