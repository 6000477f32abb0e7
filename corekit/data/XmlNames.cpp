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
wxString NameFromXmlElement(const wxString& element) { return Swapped(element, L'-', L' '); }
