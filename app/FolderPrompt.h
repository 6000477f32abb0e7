#pragma once
#include <wx/string.h>

class BData;
class SPanel;
class wxSizer;
class wxWindow;

// The folder prompt: a heading (the caption), the prompt, the path field and a button that opens
// the folder chooser. record is the working record of an options dialog in its folder-prompt
// mode. True on OK, with path set to the folder shown then; path is left alone otherwise.
bool AskForFolder(BData& record, wxWindow* parent, const wxString& prompt, const wxString& caption, wxString& path);

// The prompt's template: its layout and the chooser button's handler. A folder chosen there that
// does not exist is created at once, with its parents.
wxSizer* LayoutFolderPrompt(SPanel* panel, BData* record, int flags);
bool OnBrowseFolder(int controlId, SPanel* panel, BData* record);
// Attaches both to the prompt's template.
void AttachFolderPrompt();
