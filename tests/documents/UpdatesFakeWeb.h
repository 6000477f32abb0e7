#pragma once
// The web as the document sees it through its cloud layer: every request is recorded and
// answered from what the test scripted. Nothing here opens a connection.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "corekit/data/BCommand.h"
#include "documents/DocumentCloud.h"
#include "support/ScratchFolder.h"

class FakeWeb : public DocumentCloud {
public:
    int FindCloudFolder(BDb*, int) override { return 0; }
    void ShowCloudFolder(SView*, BData*, int) override {}

    bool FetchLater(BCommand* answer, const wxString& source) override {
        requests.push_back(source);
        queued.emplace_back(answer);
        return true;
    }
    int FetchFile(const wxString& source, const wxString& localPath) override {
        requests.push_back(source);
        const auto found = files.find(source);
        if (found == files.end()) return 22;
        testsupport::WriteBytes(localPath, found->second);
        return 0;
    }
    int FetchText(const wxString& source, wxString& text) override {
        requests.push_back(source);
        const auto found = files.find(source);
        if (found == files.end()) return 22;
        text = wxString::FromUTF8(found->second);
        return 0;
    }

    // What the server holds, by the source the document asks for.
    std::map<wxString, std::string> files;
    std::vector<wxString> requests;
    std::vector<std::unique_ptr<BCommand>> queued;
};
