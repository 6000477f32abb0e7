#pragma once
#include <wx/string.h>

// Element names stand for names with every blank written as '-'.
wxString XmlElementName(const wxString& name);
wxString NameFromXmlElement(const wxString& element);
