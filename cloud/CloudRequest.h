#pragma once
// One call of a cloud service script: its type and path, the form body, and once the reply has
// arrived a reader of the reply file. The client owns a request from the moment it is queued.
#include <memory>
#include <vector>
#include <wx/string.h>

#include "corekit/services/SCurl.h"

class BCommand;
class BData;
class BDb;
class wxFileInputStream;
class wxBufferedInputStream;
class wxOutputStream;

class CloudRequest : public SCurlOwner {
public:
    CloudRequest(int type, const wxString& path);
    ~CloudRequest() override;
    CloudRequest(const CloudRequest&) = delete;
    CloudRequest& operator=(const CloudRequest&) = delete;

    // The form body, pairs joined by '&' and URL-encoded; written onto the upload stream instead
    // when one is open. Lists of different length are a programming error and change nothing.
    void SetPostFields(const std::vector<wxString>& names, const std::vector<wxString>& values);

    // Opens the reply file for the readers below; false when it cannot be opened.
    bool OpenReply();
    // The next line of the reply (carriage returns dropped, UTF-8); false at the end.
    bool ReadLine(wxString& out);
    // Every remaining line, each followed by "\n"; the length read.
    size_t ReadRemaining(wxString& out);
    // The leading base-10 integer of the next line; 0 when there is none.
    int ReadInt();
    double ReadDouble();
    // The rest of the reply as a table file into the table, through the record store's reader,
    // which nests no deeper than its bound; false unless the table element was read whole.
    bool ReadTable(BData& table);
    // Whether recordId still holds the record it held at queueing: the user may have deleted it,
    // or undone its adding, and a new record may have taken the handle since.
    bool RecordStillThere() const;

    int type;
    wxString path;
    wxString baseUrl;  // empty: the service's address
    wxString proxy;
    wxString proxyUserPassword;
    BDb* db = nullptr;
    int recordId = 0;
    unsigned recordLosses = 0;  // the records recordId had lost when the request was queued
    std::unique_ptr<BCommand> command;  // the command the reply answers, owned
    wxString replyPath;
    bool anonymous = false;
    int hasMessage = 0;  // -1 once a failure reply was found
    wxString message;
    wxString body;
    bool checkReply = true;
    wxOutputStream* uploadStream = nullptr;  // while a builder writes the upload file
    wxString uploadPath;                     // its bytes are the body when set
    std::vector<int> ids;
    std::vector<wxString> texts;
    SCurlRequest* transfer = nullptr;  // the queue's while listed
    // The folder requests: the command that asked, not owned (the document's undo lists hold
    // it, and may drop it before the reply), the folder table or local folder concerned (a
    // move's: the folder id it moves to), and the slot of the command's selection that a new
    // folder fills.
    BCommand* issuer = nullptr;
    unsigned long long issuerSerial = 0;  // tells the issuer from a later command at its address
    int folder = 0;
    int slotTable = 0;
    int slotIndex = -1;
    unsigned slotLosses = 0;
    unsigned long long folderListSerial = 0;  // the folder lists asked for when it was queued

private:
    std::unique_ptr<wxFileInputStream> m_replyFile;
    std::unique_ptr<wxBufferedInputStream> m_replyStream;
};
