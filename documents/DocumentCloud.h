#pragma once
#include "corekit/data/BCommand.h"
#include <chrono>
#include <memory>
#include <utility>
#include <vector>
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
    // The Cloud list's view was made: the cloud layer adds what it filters by.
    virtual void PrepareCloudList(SView*) {}
    // Whether the cloud account has room for that many more recipes.
    virtual bool HasQuotaRoom(int count) { return GetQuotaRoom(count) >= count; }
    // The main frame's idle time: hands back what the transfer threads finished; true when more
    // idle time is wanted.
    virtual bool Poll() { return false; }
    // The main frame's close: the transfer queue stops.
    virtual void ShutdownTransfers() {}
    // Whether transfers are pending or waiting to be handled while the client is online.
    virtual bool IsBusy() { return false; }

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
    // ---- cloud recipes and folders
    // A queued request of the cloud service (path appended to the service's address). The
    // client owns it once queued: it adds the user name and password unless an upload file
    // carries them, and deletes the upload file when the reply is handled.
    struct Request {
        int type = 0;  // 1 recipe list, 4 new recipe, 5 deleted recipe, 7 changed recipe
        wxString path;
        BDb* db = nullptr;
        int record = 0;  // the Cloud entry the reply is about
        std::vector<std::pair<wxString, wxString>> fields;
        wxString uploadFile;
    };
    // A request sent at once on the calling thread: the form body (URL-encoded pairs) and the
    // proxy with its credential (empty: none).
    struct Post {
        wxString path;
        wxString body;
        wxString proxy;
        wxString proxyCredential;
    };
    // The slot of a selection table that the reply to a new folder fills with the folder record.
    struct Slot {
        int table = 0;
        int index = -1;  // -1: no slot
    };
    virtual void Queue(Request request) { (void)request; }
    // Performs the post, waiting at most the time-out; 0 and the whole reply text when the
    // transfer succeeded, non-zero (a time-out included) when it failed.
    virtual int PostNow(const Post& post, std::chrono::milliseconds timeout, wxString& reply) {
        (void)post;
        (void)timeout;
        reply.clear();
        return -1;
    }
    // How many of that many new recipes still fit the account (0: none).
    virtual int GetQuotaRoom(int count) {
        (void)count;
        return 0;
    }
    // Creates the cloud folder under the parent; the reply makes its records, fills the slot
    // (and the command's current item when 0) and uploads the local folder's content.
    virtual void AddFolder(BCommand*, const wxString& /*name*/, int /*parentCloudFolder*/, int /*localFolder*/,
                           Slot /*slot*/) {}
    // Deletes the folder's recipes and subfolders on the service, then the folder.
    virtual void DeleteFolder(BDb*, int /*cloudFolderId*/) {}
    virtual void RenameFolder(BCommand*, const wxString& /*newName*/, int /*folder*/) {}
    // The dialogs of the client: login, sharing, rating, replacing a recipe.
    virtual void Connect(BCommand*) {}
    virtual void EditShareState(BCommand*) {}
    virtual void SetShare(BCommand*) {}
    virtual void RateRecipe(BCommand*, int /*cloudId: 0 for the command's selection*/) {}
    virtual void ReplaceRecipe(BCommand*) {}
    // Shared recipes: one opens its report view through the command (which the client then owns)
    // when it arrives; several are fetched into the command's folder.
    virtual void GetSharedRecipe(std::unique_ptr<BCommand>, int /*record*/) {}
    virtual void GetSharedRecipes(BCommand*, int /*selectionTable*/) {}
    // The frame's status bar: the connection state and the quota ("%d of %s used").
    virtual wxString GetStatusText() { return {}; }
    virtual wxString GetQuotaText() { return {}; }
};
