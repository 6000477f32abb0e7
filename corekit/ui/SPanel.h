#pragma once
#include <wx/scrolwin.h>

#include "corekit/ui/SThemed.h"

// The pane that edits a record's working copy. Templates, control groups and the field
// controls need only a themed scrolled window of it; the pane's own behaviour (working copy,
// focus, keys, commands) extends this class.
class SPanel : public wxScrolledWindow, public SThemed {
public:
    SPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL)
        : wxScrolledWindow(parent, id, pos, size, style) {}
};
