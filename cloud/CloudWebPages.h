#pragma once
#include <wx/string.h>

// A page of the cloud service's web site (the web address option, without trailing slashes,
// followed by path): recipe links and the account's lost-password and new-user pages.
wxString CloudWebPage(const wxString& path);
