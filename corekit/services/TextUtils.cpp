#include "corekit/services/TextUtils.h"

#include <wx/stream.h>

void UrlEscape(const wxString& in, wxString& out) {
    out.clear();
    for (wxUniChar c : in) {
        switch (c.GetValue()) {
            case ' ': out += "%20"; break;
            case '#': out += "%23"; break;
            case '\'': out += "%27"; break;
            case '(': out += "%28"; break;
            case ')': out += "%29"; break;
            case '?': out += "%3F"; break;
            case '@': out += "%40"; break;
            case '^': out += "%5E"; break;
            case '{': out += "%7B"; break;
            case '}': out += "%7D"; break;
            default: out += c; break;
        }
    }
}

void UrlEncodeToStream(const void* bytes, size_t length, wxOutputStream& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char b = in[i];
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' ||
                           b == '.' || b == '_' || b == '~';
        if (plain) {
            out.PutC(static_cast<char>(b));
        } else {
            const char encoded[3] = {'%', kHex[b >> 4], kHex[b & 15]};
            out.Write(encoded, sizeof encoded);
        }
    }
}

int SplitString(const wxString& text, wchar_t separator, std::vector<wxString>& pieces) {
    pieces.clear();
    size_t start = 0;
    while (start < text.length()) {
        const size_t end = text.find(separator, start);
        if (end == wxString::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return static_cast<int>(pieces.size());
}

void HardWrap(wxString& text, int width, int maxLines) {
    std::wstring result;
    int lines = 0;
    int column = 0;
    for (wxUniChar ch : text) {
        if (maxLines > 0 && lines >= maxLines) break;
        const wchar_t c = static_cast<wchar_t>(ch.GetValue());
        if (c == '\r') continue;
        result.push_back(c);
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if (++column <= width) continue;
        ++lines;
        // Break at the last blank or tab of the line; a word longer than the width stays whole.
        int scanned = 0;
        size_t i = result.length() - 1;
        for (; i > 0; --i) {
            if (result[i] == ' ' || result[i] == '\t') {
                result[i] = '\n';
                scanned = static_cast<int>(result.length() - i);
                break;
            }
            if (result[i] == '\n') break;
            ++scanned;
        }
        column = scanned;
    }
    text = result;
}

void StripParenthesized(wxString& out, const wxString& text) {
    const size_t open = text.find('(');
    out = open == wxString::npos || open == 0 ? text : text.substr(0, open - 1);
}
