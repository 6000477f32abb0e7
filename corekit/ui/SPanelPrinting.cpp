// Printing a pane: its texts wrapped to a width in the window's font.
#include <wx/textwrapper.h>

#include "corekit/ui/SPanel.h"

namespace {
class JoinedLines : public wxTextWrapper {
public:
    wxString text;

protected:
    void OnOutputLine(const wxString& line) override { text += line; }
    void OnNewLine() override { text += "\n"; }
};
}  // namespace

wxString SPanel::WrapText(wxWindow* window, const wxString& text, int width) {
    JoinedLines lines;
    lines.Wrap(window, text, width);
    return lines.text;
}
