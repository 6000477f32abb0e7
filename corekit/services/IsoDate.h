#pragma once
#include <cstdint>
#include <wx/string.h>

// Dates as "%Y-%m-%d" in local time, the form stored files and exports use.
void FormatIsoDate(wxString& out, int64_t milliseconds);
// True only when the whole text is such a date; on failure milliseconds is left as it was.
bool ParseIsoDate(int64_t& milliseconds, const wxString& text);
