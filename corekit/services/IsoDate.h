#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <wx/string.h>

// Dates as "%Y-%m-%d" and times as "%H:%M:%S" in local time, the forms stored files and exports
// use. The local time zone is read once per process, not at every conversion (the C library's
// own conversions re-read the zone file each time when TZ is unset).
void FormatIsoDate(wxString& out, int64_t milliseconds);
// The same date as ASCII characters, without a text in between: their count, or 0 for a date the
// toolkit formats (before 1970 or from 2038 on), which only the form above writes.
using IsoDateChars = char[10];
size_t FormatIsoDate(IsoDateChars& out, int64_t milliseconds);
void FormatIsoTime(wxString& out, int64_t milliseconds);
// True only when the whole text is such a date; on failure milliseconds is left as it was.
bool ParseIsoDate(int64_t& milliseconds, const wxString& text);
bool ParseIsoDate(int64_t& milliseconds, std::wstring_view text);
// Reads the local time zone again: for when TZ or the system's zone has changed.
void LocalZoneChanged();
