/*
 * Converts between names and XML element names by exchanging blanks and hyphens, and between tag
 * bytes and characters one for one.
 */
#include "corekit/data/XmlNames.h"

namespace {
// Most names have no character to swap, so the common case copies nothing.
wxString Swapped(const wxString& text, wchar_t from, wchar_t to) {
    if (text.find(from) == wxString::npos) return text;
    wxString swapped = text;
    for (auto it = swapped.begin(); it != swapped.end(); ++it)
        if (*it == from) *it = to;
    return swapped;
}
}  // namespace

wxString XmlElementName(const wxString& name) { return Swapped(name, L' ', L'-'); }
// Undoes XmlElementName only for names without a hyphen: "A-B" comes back as "A B".
wxString NameFromXmlElement(const wxString& element) { return Swapped(element, L'-', L' '); }

wxString TagNameText(std::string_view bytes) {
    wxString text;
    text.reserve(bytes.size());
    // Through unsigned char, so that byte 0xE9 becomes character 233 even where char is signed.
    for (const char byte : bytes) text.append(1, static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    return text;
}

std::string XmlTagBytes(const wxString& name) {
    std::string bytes;
    bytes.reserve(name.length());
    for (const wxUniChar c : name) {
        const auto code = c.GetValue();
        if (code == '-' || code > 0xFF) return {};
        bytes += code == ' ' ? '-' : static_cast<char>(code);
    }
    return bytes;
}
