#pragma once
#include <wx/choice.h>

// The drop-down of a choice field. The field-control builder names it "choice" and gives it the
// field's id, by which the pane finds it.
class SChoice : public wxChoice {
public:
    SChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxArrayString& choices,
            long style = 0, const wxValidator& validator = wxDefaultValidator, const wxString& name = "choice")
        : wxChoice(parent, id, pos, size, choices, style, validator, name) {}
};
