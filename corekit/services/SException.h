#pragma once
#include <wx/string.h>

// The application's event guard catches this; the library itself never throws it.
class SException {
public:
    SException(int level, const wxString& message, const wxString& detail, const wxString& file, int line,
               const wxString& compileDate)
        : level(level), message(message), detail(detail), file(file), line(line), compileDate(compileDate) {}

    bool IsFatal() const { return level == 1; }

    int level;
    wxString message;
    wxString detail;
    wxString file;
    int line;
    wxString compileDate;
};
