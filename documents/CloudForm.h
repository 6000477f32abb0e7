#pragma once
// Form bodies of requests to the cloud service: name=value pairs joined by '&', both sides
// percent-encoded as UTF-8 (SCurl::MakeQuery).
#include <utility>
#include <vector>
#include <wx/string.h>

using FormFields = std::vector<std::pair<wxString, wxString>>;

wxString FormQuery(const FormFields& fields);
