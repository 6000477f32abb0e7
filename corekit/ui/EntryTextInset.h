#pragma once
class wxTextCtrl;

// The width a one-line text entry keeps for itself around its text: the theme's border and
// padding on both sides. A text shows whole in an entry at least its width plus this wide.
int EntryTextInset(wxTextCtrl& entry);
