/*
 * Builds the escaped copy in one pass over the input, so the ampersand that starts each
 * replacement is not escaped a second time.
 */
#include "recipe/HtmlText.h"

wxString EscapeHtml(const wxString& value) {
    wxString out;
    out.reserve(value.length());
    for (const wxUniChar c : value) {
        switch (static_cast<wxChar>(c)) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}
