#pragma once
#include <wx/string.h>

class BCommand;
class BData;
class BDb;
class SView;

// What the document needs of the cloud layer, which lies above it. The cloud layer sets an
// implementation on the document; without one the cloud parts of the document do nothing.
class DocumentCloud {
public:
    virtual ~DocumentCloud() = default;
    // Handle of the CloudFolder record of that cloud folder id, 0 when none.
    virtual int FindCloudFolder(BDb* db, int cloudFolderId) = 0;
    // Makes the id the current cloud folder and refills the view.
    virtual void ShowCloudFolder(SView* view, BData* folder, int cloudFolderId) = 0;
    // Whether the cloud account has room for that many more recipes.
    virtual bool HasQuotaRoom(int count) {
        (void)count;
        return false;
    }
    // The main frame's idle time: hands back what the transfer threads finished; true when more
    // idle time is wanted.
    virtual bool Poll() { return false; }
    // The main frame's close: the transfer queue stops.
    virtual void ShutdownTransfers() {}

    // Data exchange. Uploads the record as exchange data (dataId 0: a new entry); true when the
    // cloud layer took the command.
    virtual bool PutExchangeData(BCommand*, BData&, int /*dataId*/, bool /*announce*/) { return false; }
    // Asks for the folder list and the recipes now and sets the next automatic refresh.
    virtual void RequestFoldersAndRecipes(long long nextRefreshMs) { (void)nextRefreshMs; }

    // web fetches. A source is a path on the maker's service ("/Updates/..."), a full address
    // ("https://..."), or else a file name of the maker's download folder.
    // Queues the fetch; when it ends, the answer command reaches the document's ProcessCommand with
    // transferResult (0 success) and argument (the downloaded file). False: nothing was queued and
    // the command stays the caller's.
    virtual bool FetchLater(BCommand* answer, const wxString& source) {
        (void)answer;
        (void)source;
        return false;
    }
    // Downloads the source into localPath before it returns; the transfer's result code, 0 for
    // success.
    virtual int FetchFile(const wxString& source, const wxString& localPath) {
        (void)source;
        (void)localPath;
        return -1;
    }
    // A small text (the add-on list) fetched before it returns; the result code, 0 for success.
    virtual int FetchText(const wxString& source, wxString& text) {
        (void)source;
        (void)text;
        return -1;
    }
};
