/*
 * Keeps one list of page paths for the whole run, in call order, duplicates included.
 */
#include "corekit/ui/TempPages.h"

namespace {
std::vector<wxString>& Pages() {
    static std::vector<wxString> pages;
    return pages;
}
}  // namespace

void NoteTemporaryPage(const wxString& path) { Pages().push_back(path); }
const std::vector<wxString>& TemporaryPagesWritten() { return Pages(); }
