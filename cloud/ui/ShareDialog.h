#pragma once
class BData;
class SPanel;
class wxSizer;

// The share dialog on a cloud recipe (template 8773): the share state, and the recipe's web link
// and share id, each with a button that copies it to the clipboard.
void AttachShareDialog();

wxSizer* ShareDialogLayout(SPanel* pane, BData* record, int flags);
// A newly chosen state sets the private and unlisted flags.
void ShareDialogChanged(SPanel* pane, BData* record, int fieldId);
// The link (9815) or the share id (9816) onto the clipboard; the click is handled whether or
// not the clipboard could be opened.
bool CopyShareText(int controlId, SPanel* pane, BData* record);
