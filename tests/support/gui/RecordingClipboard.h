#pragma once
// The clipboard of a window test: what the code did with it, in order, and the text it put
// there; installed for one scope. A test may make it refuse to open.
#include <string>
#include <vector>

#include "corekit/ui/TextClipboard.h"

namespace testsupport {

class RecordingClipboard : public ClipboardPort {
public:
    RecordingClipboard() : m_previous(SetClipboardPort(this)) {}
    ~RecordingClipboard() override { SetClipboardPort(m_previous); }
    RecordingClipboard(const RecordingClipboard&) = delete;
    RecordingClipboard& operator=(const RecordingClipboard&) = delete;

    bool Open() override {
        calls.push_back(opens ? "open" : "open refused");
        return opens;
    }
    void Clear() override {
        calls.push_back("clear");
        text.clear();
    }
    bool SetText(const wxString& value) override {
        calls.push_back("set");
        text = value;
        return true;
    }
    bool Flush() override {
        calls.push_back("flush");
        return true;
    }
    void Close() override { calls.push_back("close"); }

    bool opens = true;
    std::vector<std::string> calls;
    wxString text;

private:
    ClipboardPort* m_previous;
};

}  // namespace testsupport
