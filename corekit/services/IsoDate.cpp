#include "corekit/services/IsoDate.h"

#include <wx/datetime.h>

void FormatIsoDate(wxString& out, int64_t milliseconds) {
    out = wxDateTime(wxLongLong(milliseconds)).Format("%Y-%m-%d");
}

bool ParseIsoDate(int64_t& milliseconds, const wxString& text) {
    wxDateTime date;
    wxString::const_iterator end;
    if (!date.ParseFormat(text, "%Y-%m-%d", wxDefaultDateTime, &end) || end != text.end()) return false;
    milliseconds = date.GetValue().GetValue();
    return true;
}
