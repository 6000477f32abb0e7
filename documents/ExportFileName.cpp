/*
 * Gives an export path the extension of the chosen filter.
 */
#include "documents/ExportFileName.h"

wxString ExportExtension(int filterIndex) {
    static const char* const extensions[] = {".kwmx", ".kwm", ".xml"};
    if (filterIndex < 0 || filterIndex >= 3) return {};
    return extensions[filterIndex];
}

wxString WithExportExtension(const wxString& path, int filterIndex) {
    const wxString extension = ExportExtension(filterIndex);
    if (extension.empty() || path.length() <= 4 || path.find(extension) != wxString::npos) return path;
    // Four characters never equal the five of ".kwmx", so this test can only spare ".kwm" and
    // ".xml" paths.
    if (path.Right(4).Lower() == extension) return path;
    return path + extension;
}
