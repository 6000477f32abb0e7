#pragma once
// Form bodies of requests to the cloud service: name=value pairs joined by '&', both sides
// percent-encoded as UTF-8 (letters, digits and "-_.~" stay as they are).
#include <utility>
#include <vector>
#include <wx/string.h>

using FormFields = std::vector<std::pair<wxString, wxString>>;

wxString UrlEncode(const wxString& text);
wxString FormQuery(const FormFields& fields);
