#pragma once
#include <wx/string.h>

// The token rules of report templates, shared by the expansion (BData::ExpandTemplate) and the
// checker of shipped templates. A token runs from a "$" to the first delimiter.
bool IsTemplateDelimiter(int c);
// The link field that a token prefix such as "style" in $style.name follows; 0 for any other.
int TemplatePrefixLinkField(const wxString& prefix);
