#include "corekit/ui/PickedDate.h"

#include <wx/datetime.h>

#include "corekit/data/BData.h"

int64_t PickedDateMs(const wxDateTime& day, const wxDateTime& clock, int64_t shownMs) {
    if (!day.IsValid()) return kInvalidDateMs;
    const wxDateTime shown{wxLongLong(shownMs)};
    const wxDateTime& time = clock.IsValid() ? clock : shown;
    // Compared by their local parts: in the hour a clock turned back, the same local time stands
    // for two instants, and building it again could pick the other one.
    if (day.IsSameDate(shown) && time.IsSameTime(shown)) return shownMs;
    return wxDateTime(day.GetDay(), day.GetMonth(), day.GetYear(), time.GetHour(), time.GetMinute(), time.GetSecond(),
                      time.GetMillisecond())
        .GetValue()
        .GetValue();
}
