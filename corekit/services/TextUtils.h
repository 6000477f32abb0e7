#pragma once
#include <cstddef>
#include <vector>
#include <wx/string.h>

class wxOutputStream;

// Escapes the characters that break a file:// URL handed to the browser; the rest is unchanged.
void UrlEscape(const wxString& in, wxString& out);
// Percent-encodes bytes onto a stream: letters, digits and "-._~" stay, every other byte is "%xx".
void UrlEncodeToStream(const void* bytes, size_t length, wxOutputStream& out);
// The same rules on text, taken as UTF-8: "a b~c*" gives "a%20b~c%2a", "\u00e9" gives "%c3%a9".
// A character that has no UTF-8 form (a lone surrogate) contributes nothing.
void UrlEncode(const wxString& text, wxString& out);
wxString UrlEncoded(const wxString& text);
void UrlEncodeTextToStream(const wxString& text, wxOutputStream& out);
// Appends every byte as "%xx", whatever it is.
void PercentEncodeBytes(const void* bytes, size_t length, wxString& out);
// The pieces between separators, empty ones included except a trailing one; answers their number.
int SplitString(const wxString& text, wchar_t separator, std::vector<wxString>& pieces);
// Wraps text in place at blanks so that lines keep to width; maxLines > 0 cuts the text after
// that many lines.
void HardWrap(wxString& text, int width, int maxLines);
// "Tap water (default)" -> "Tap water".
void StripParenthesized(wxString& out, const wxString& text);
