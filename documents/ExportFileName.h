#pragma once
#include <wx/string.h>

// The extension of the export dialog's filter (0 ".kwmx", 1 ".kwm", 2 ".xml"); empty for any
// other index.
wxString ExportExtension(int filterIndex);
// The path the export writes: the filter's extension is appended to a path of more than four
// characters that holds it nowhere (compared exactly), unless the path's last four characters,
// lower-cased, are that extension. So "Hops" becomes "Hops.kwm", "Hops.KWM" stays, and with
// ".kwmx" "A.KWMX" becomes "A.KWMX.kwmx".
wxString WithExportExtension(const wxString& path, int filterIndex);
