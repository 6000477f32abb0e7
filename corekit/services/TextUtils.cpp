/*
 * Encodes text for URLs, and splits, wraps and trims plain text. Two escaping schemes live here:
 * UrlEscape replaces a fixed set of characters and passes the rest on, while the percent-encoders
 * keep only the unreserved ASCII characters. The text encoders share AppendEncoded, which turns
 * each character into UTF-8 bytes and then into lower-case hex; the byte encoders skip the UTF-8
 * step. Nothing here keeps state between calls.
 */
#include "corekit/services/TextUtils.h"

#include <string>
#include <wx/stream.h>

void UrlEscape(const wxString& in, wxString& out) {
    // Clearing comes first, so in and out must be different strings. A '%' is passed on as it is,
    // so an escape already in the text is not escaped twice.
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

namespace {
constexpr char kHex[] = "0123456789abcdef";

bool IsUnreserved(unsigned c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// The UTF-8 bytes of one code point; 0 for a surrogate or a value beyond Unicode.
size_t EncodeUtf8(unsigned c, unsigned char bytes[4]) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    if (c < 0x80) {
        bytes[0] = static_cast<unsigned char>(c);
        return 1;
    }
    size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    // Six bits go into each trailing byte, last byte first; what remains of c fits beside the lead
    // bits. U+00E9 has length 2: bytes[1] is 0x80 | 0x29 = 0xA9, c becomes 3, and bytes[0] is 0xC0
    // | 3 = 0xC3.
    for (size_t i = length - 1; i > 0; --i, c >>= 6) bytes[i] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    bytes[0] = static_cast<unsigned char>(kLead[length] | c);
    return length;
}

// Appends the encoded text to out.
void AppendEncoded(const wxString& text, std::string& out) {
    // Indexing the wide characters is many times faster than the string's own iterator.
    const wchar_t* wide = text.wc_str();
    const size_t count = text.length();
    // Three characters per input character is exact for an escaped ASCII one; longer UTF-8 forms
    // let the string grow.
    out.reserve(out.size() + count * 3);
    for (size_t i = 0; i < count; ++i) {
        const auto code = static_cast<unsigned>(wide[i]);
        if (IsUnreserved(code)) {
            out.push_back(static_cast<char>(code));
            continue;
        }
        unsigned char bytes[4];
        const size_t length = EncodeUtf8(code, bytes);
        for (size_t j = 0; j < length; ++j) {
            out.push_back('%');
            out.push_back(kHex[bytes[j] >> 4]);
            out.push_back(kHex[bytes[j] & 15]);
        }
    }
}
}  // namespace

void UrlEncodeToStream(const void* bytes, size_t length, wxOutputStream& out) {
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char b = in[i];
        if (IsUnreserved(b)) {
            out.PutC(static_cast<char>(b));
        } else {
            const char encoded[3] = {'%', kHex[b >> 4], kHex[b & 15]};
            out.Write(encoded, sizeof encoded);
        }
    }
}

wxString UrlEncoded(const wxString& text) {
    wxString out;
    UrlEncode(text, out);
    return out;
}

void UrlEncode(const wxString& text, wxString& out) {
    std::string encoded;
    AppendEncoded(text, encoded);
    // The encoded text is pure ASCII, so FromAscii loses nothing. As it is built aside, text and
    // out may be the same string.
    out = wxString::FromAscii(encoded.data(), encoded.size());
}

void UrlEncodeTextToStream(const wxString& text, wxOutputStream& out) {
    std::string encoded;
    AppendEncoded(text, encoded);
    out.Write(encoded.data(), encoded.size());
}

void PercentEncodeBytes(const void* bytes, size_t length, wxString& out) {
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        // Adds to what out already holds; the caller clears it if needed.
        out += '%';
        out += kHex[in[i] >> 4];
        out += kHex[in[i] & 15];
    }
}

int SplitString(const wxString& text, wchar_t separator, std::vector<wxString>& pieces) {
    pieces.clear();
    size_t start = 0;
    // Reaching the end of the text stops the loop, which is why a trailing separator adds no empty
    // piece: "a,,b," gives "a", "" and "b". Empty text gives no pieces.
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
        // Dropping carriage returns turns "\r\n" into "\n" and keeps them out of the column count.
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
            // An earlier line break ends the search, so lines already finished are not broken
            // again.
            if (result[i] == '\n') break;
            ++scanned;
        }
        column = scanned;
    }
    text = result;
}

void StripParenthesized(wxString& out, const wxString& text) {
    const size_t open = text.find('(');
    // The character before the '(' is cut as well: in "Tap water (default)" the '(' is at 10, so 9
    // characters stay. Text that starts with '(' is kept whole.
    out = open == wxString::npos || open == 0 ? text : text.substr(0, open - 1);
}
