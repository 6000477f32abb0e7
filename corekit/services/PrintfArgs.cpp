/*
 * Reduces a printf-style text to the letters of the arguments it takes, so that two texts can be
 * compared by their letters. PrintfArgumentKinds walks the text and hands each '%' that is not
 * doubled to ReadConversion, which moves the index past the conversion and answers its letters. An
 * empty answer makes the walk go on right after that '%'.
 */
#include "corekit/services/PrintfArgs.h"

namespace {
bool IsFlag(wxUniChar c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

// Reads one conversion after its '%'; answers its letters, empty when it is no conversion.
wxString ReadConversion(const wxString& text, size_t& i) {
    const size_t n = text.length();
    wxString kinds;
    // Digits may be a position or a width, so j looks ahead and i moves only when a '$' follows:
    // "%2$s" skips to 's', "%10d" rereads 10 as the width.
    size_t j = i;
    while (j < n && IsDigit(text[j])) ++j;  // a positional "%2$s"
    if (j < n && j > i && text[j] == '$')
        i = j + 1;
    while (i < n && IsFlag(text[i])) ++i;
    if (i < n && text[i] == '*') {
        kinds += 'd';
        ++i;
    }
    while (i < n && IsDigit(text[i])) ++i;
    if (i < n && text[i] == '.') {
        ++i;
        if (i < n && text[i] == '*') {
            kinds += 'd';
            ++i;
        }
        while (i < n && IsDigit(text[i])) ++i;
    }
    bool wide = false;
    while (i < n && wxString("hlLqjzt").Find(text[i]) != wxNOT_FOUND) {
        // An 'h' argument is promoted to int in the call, so "%hd" stays 'd' while "%ld" becomes
        // 'D'.
        if (text[i] != 'h') wide = true;
        ++i;
    }
    if (i >= n) return wxString();
    const wxUniChar c = text[i];
    if (wxString("diouxXc").Find(c) != wxNOT_FOUND)
        kinds += (wide && c != 'c') ? 'D' : 'd';
    else if (wxString("fFeEgGaA").Find(c) != wxNOT_FOUND)
        kinds += 'f';
    else if (c == 's' || c == 'S')
        kinds += 's';
    else if (c == 'p')
        kinds += 'p';
    else if (c == 'n')
        kinds += 'n';
    else
        return wxString();
    ++i;
    return kinds;
}
}  // namespace

wxString PrintfArgumentKinds(const wxString& text) {
    wxString kinds;
    for (size_t i = 0; i < text.length(); ++i) {
        if (text[i] != '%') continue;
        if (i + 1 < text.length() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t next = i + 1;
        const wxString conversion = ReadConversion(text, next);
        if (conversion.empty()) continue;
        kinds += conversion;
        i = next - 1;
    }
    return kinds;
}
