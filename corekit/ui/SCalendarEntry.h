#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include "corekit/ui/STheme.h"

class BDb;

// One entry of one day of the calendar pane. A multi-day item comes as one entry per day; all
// of them count for their day, and those that show a bar are drawn.
struct SCalendarEntry {
    wxDateTime start;  // the day the entry is shown on; unset until the source sets it
    wxDateTime end;
    wxColour background = Theme().GetColour(STheme::TitleBottom);
    wxColour textColour = Theme().GetColour(STheme::TitleText);
    int record = 0;  // the record the entry stands for
    int icon = 0;    // icon RID; 0 none
    wxString text;   // the bar's and the menu item's label
    wxString secondText;
    wxString note;  // the tool tip's second line
    int cell = -1;     // set by the pane's layout
    int barSlot = -1;  // set by the pane's layout
    bool showsBar = false;
    int recordToOpen = 0;  // the record the open command names
};

using SCalendarEntryList = std::vector<std::unique_ptr<SCalendarEntry>>;
// The entry source: appends new entries for the days from first to last (both at 12:00).
using SCalendarEntries =
    std::function<void(BDb* db, SCalendarEntryList& entries, const wxDateTime& first, const wxDateTime& last)>;
