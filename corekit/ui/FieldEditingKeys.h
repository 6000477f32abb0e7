#pragma once
// A text field keeps its editing keys. Delete, Command+A, C, X, V and Z are accelerators of list
// views and their list panes, and under GTK a parent's accelerator acts before the focused field
// sees the key: while a text field has the focus these keys are its own, not list commands.
class wxCommandEvent;
class wxWindow;

// Called first by the handlers of the window an accelerator sends its command to (the view, the
// list pane): true when the command is one of those keys made while a text field below `owner`
// has the focus. The command is then left unhandled and stops there, so the toolkit gives the
// key on to the field.
bool LeaveKeyToTextField(wxWindow* owner, wxCommandEvent& event);
