#pragma once
// Text put on the system clipboard. The clipboard is reached through a replaceable port: the
// toolkit's clipboard in the program, a recorder in tests.
#include <wx/string.h>

class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual bool Open() = 0;
    virtual void Clear() = 0;
    virtual bool SetText(const wxString& text) = 0;
    // The text stays on the clipboard after the program ends.
    virtual bool Flush() = 0;
    virtual void Close() = 0;
};

// Installs the port, which stays the caller's (null: the toolkit's clipboard); answers the one
// it replaces.
ClipboardPort* SetClipboardPort(ClipboardPort* port);
// Opens the clipboard, clears it, puts the text there, flushes and closes it. Nothing happens
// when the clipboard cannot be opened; whether the text was put there.
bool CopyTextToClipboard(const wxString& text);
