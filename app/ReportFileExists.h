#pragma once
#include <wx/string.h>

// Whether the file of that name is in the reports folder (report templates live there).
bool ReportFileExists(const wxString& fileName);
