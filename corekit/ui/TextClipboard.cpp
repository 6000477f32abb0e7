/*
 * Puts text on the clipboard through the installed port, or through the toolkit's own when none is
 * installed.
 */
#include "corekit/ui/TextClipboard.h"

#include <wx/clipbrd.h>

namespace {
class ToolkitClipboard : public ClipboardPort {
public:
    bool Open() override { return wxTheClipboard->Open(); }
    void Clear() override { wxTheClipboard->Clear(); }
    // The clipboard takes ownership of the data object, so nothing here deletes it.
    bool SetText(const wxString& text) override { return wxTheClipboard->SetData(new wxTextDataObject(text)); }
    bool Flush() override { return wxTheClipboard->Flush(); }
    void Close() override { wxTheClipboard->Close(); }
};

ClipboardPort*& Installed() {
    static ClipboardPort* port = nullptr;
    return port;
}

ClipboardPort& Port() {
    static ToolkitClipboard toolkit;
    return Installed() ? *Installed() : toolkit;
}
}  // namespace

ClipboardPort* SetClipboardPort(ClipboardPort* port) {
    ClipboardPort* previous = Installed();
    Installed() = port;
    return previous;
}

bool CopyTextToClipboard(const wxString& text) {
    ClipboardPort& port = Port();
    if (!port.Open()) return false;
    port.Clear();
    const bool put = port.SetText(text);
    // A failed flush leaves the answer as it is: that tells only whether SetText succeeded.
    port.Flush();
    port.Close();
    return put;
}
