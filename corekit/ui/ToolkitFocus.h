#pragma once
class wxWindow;

// The control below root that holds the toolkit's keyboard focus, or null. The toolkit tells
// the program of the focus only where it listens: a drop-down clicked open takes it in an inner
// button without a word, so the program's own idea of the focus can be stale.
wxWindow* ToolkitFocusBelow(wxWindow* root);
