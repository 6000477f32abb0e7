/*
 * Splits a version file's text into a version line and an announcement, and compares that version
 * with the built-in one. The reading functions share SplitLines, so they agree on where the first
 * line ends; IsPlainVersionText is a separate check that callers make themselves.
 */
#include "documents/VersionCompare.h"

#include <wx/arrstr.h>

namespace {
bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterOrDigit(wxUniChar c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

wxArrayString SplitLines(const wxString& text) {
    // The '\0' turns off wxSplit's escape character, so a backslash before a line feed does not
    // join two lines.
    wxArrayString lines = wxSplit(text, '\n', '\0');
    // A text ending in a line feed has no line after it.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}
}  // namespace

wxString VersionFileFirstLine(const wxString& fileText) {
    const wxArrayString lines = SplitLines(fileText);
    if (lines.empty()) return {};
    wxString first = lines[0];
    // One character at most is dropped: "2.1\r" gives "2.1".
    if (!first.empty() && !IsDigit(first.Last())) first.RemoveLast();
    return first;
}

bool IsNewerVersion(const wxString& fileText, const wxString& builtIn) {
    // wxString::compare orders by character code, a proper prefix first.
    return VersionFileFirstLine(fileText).compare(builtIn) > 0;
}

wxString VersionAnnouncement(const wxString& fileText) {
    const wxArrayString lines = SplitLines(fileText);
    wxString joined;
    for (size_t i = 1; i < lines.size(); ++i) joined += lines[i];
    return joined;
}

bool IsPlainVersionText(const wxString& text) {
    if (text.empty()) return false;
    for (wxUniChar c : text)
        if (!IsAsciiLetterOrDigit(c) && c != '_' && c != '.') return false;
    return true;
}
