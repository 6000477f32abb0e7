#pragma once
#include <string>
#include <string_view>
#include <wx/string.h>

// Element names stand for names with every blank written as '-'.
wxString XmlElementName(const wxString& name);
wxString NameFromXmlElement(const wxString& element);

// A tag name as reading takes it: every byte of the file one character.
wxString TagNameText(std::string_view bytes);
// The bytes of the tags that reading takes for name (NameFromXmlElement of them is name); empty
// when no tag is, as for a name with a '-' or with a character past one byte.
std::string XmlTagBytes(const wxString& name);
