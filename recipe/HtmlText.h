#pragma once
#include <wx/string.h>

// A record value made safe for an HTML text: names and notes come from imported files and
// shared recipes, so markup in them must show as text, never run in the preview.
// Escapes & < > " and '; every other character stays as it is.
wxString EscapeHtml(const wxString& value);
