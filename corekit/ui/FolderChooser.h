#pragma once
#include <wx/string.h>

class wxWindow;

// Lets the user pick a folder: a heading with the title, the explanatory text, the folder chosen
// so far in bold and a button (3540, labelled buttonLabel) that opens the toolkit's folder picker,
// then OK and Cancel. `path` is the starting folder and, on OK, receives the folder chosen; true
// on OK. A picked folder that does not exist is created (0755, with its parents) and becomes the
// process's working folder; one that cannot be created is reported and not chosen. Asks through
// the question hook first (a Folder question: text, title, starting folder).
bool ChooseFolderDialog(wxWindow* parent, const wxString& text, const wxString& title, const wxString& buttonLabel,
                        wxString& path);

// The dialog itself, run through RunModal.
bool RunChooseFolderDialog(wxWindow* parent, const wxString& text, const wxString& title, const wxString& buttonLabel,
                           wxString& path);
