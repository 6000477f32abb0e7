#include "documents/CloudForm.h"

wxString UrlEncode(const wxString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    wxString out;
    for (size_t i = 0; i < utf8.length(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8.data()[i]);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += static_cast<wchar_t>(byte);
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

wxString FormQuery(const FormFields& fields) {
    wxString body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return body;
}
