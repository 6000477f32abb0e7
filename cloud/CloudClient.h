#pragma once
// The connection to the cloud recipe service behind the document's DocumentCloud: it queues
// requests with the credentials and the proxy, hands finished transfers to the reply handler
// of their type one per idle step, retries failed ones on a shared countdown, and keeps the
// login state and the texts the main frame shows for the Cloud view.
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <wx/string.h>

#include "cloud/CloudRequest.h"
#include "corekit/services/SCurl.h"
#include "documents/DocumentCloud.h"

class ExchangeRequest;
class KWDocument;
class SView;
class wxWindow;

class CloudClient : public DocumentCloud {
public:
    explicit CloudClient(KWDocument& document);
    ~CloudClient() override;
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    // ---- the document's side
    int FindCloudFolder(BDb* db, int cloudFolderId) override;
    // The folder (its table, else the folder of the id; none: the top level) becomes the
    // current one, its breadcrumb the view's path and title.
    void ShowCloudFolder(SView* view, BData* folder, int cloudFolderId) override;
    void PrepareCloudList(SView* view) override;
    bool Poll() override;
    void ShutdownTransfers() override;
    bool IsBusy() override;
    void RequestFoldersAndRecipes(long long nextRefreshMs) override;
    void Queue(Request request) override;
    int PostNow(const Post& post, std::chrono::milliseconds timeout, wxString& reply) override;
    void Connect(BCommand* cmd) override;
    wxString GetStatusText() override { return m_statusText; }
    wxString GetQuotaText() override { return m_quotaDisplay; }
    // Of that many new recipes, how many the allowance still takes: the Cloud table's items,
    // folders included, count against it.
    int GetQuotaRoom(int count) override;
    // A shared recipe fetched for viewing: the command opens it when it arrives.
    void GetSharedRecipe(std::unique_ptr<BCommand> command, int record) override;
    // The selection's shared recipes fetched into the command's folder, a copy of it each.
    void GetSharedRecipes(BCommand* command, int selectionTable) override;
    // The command's current entry replaced on the service by one the user picks.
    void ReplaceRecipe(BCommand* command) override;
    // The web fetches: https sources only; an HTTP error status answers WebFetch::kHttpError.
    bool FetchLater(BCommand* answer, const wxString& source) override;
    int FetchFile(const wxString& source, const wxString& localPath) override;
    int FetchText(const wxString& source, wxString& text) override;
    // The exchange: one library record uploaded; the request owns the command (none allowed).
    bool PutExchangeData(BCommand* cmd, BData& record, int dataId, bool announce) override;

    // ---- requests
    // Takes the request, adds the credentials and the proxy, and queues its transfer.
    void Queue(std::unique_ptr<CloudRequest> request);
    void AddCredentials(CloudRequest& request);
    // A plain file on that address, fetched as a GET; its reply file reaches the document as the
    // command's argument, the transfer's result as its transferResult. The client owns the
    // command from now on.
    void Fetch(const wxString& baseUrl, const wxString& path, BCommand* cmd);
    // At once: the reply text (or the error text), or with keep the reply file's path, which
    // then stays; the transfer's result code, and the reply's HTTP status when asked.
    int Download(const wxString& url, const wxString& body, wxString& out, bool keep, long* httpStatus = nullptr);

    // ---- login state
    bool Login();
    bool LoginDialog();
    void Logout();
    bool SetOffline(bool offline, bool updateView);

    // ---- replies
    // True for a reply whose first line begins with "Success"; otherwise the whole reply becomes
    // the request's message, and a message holding "Login Failed" logs out.
    bool CheckSuccess(CloudRequest& request);
    // Every reply handler ends here: the failure message is shown unless silent.
    void Finish(CloudRequest& request, bool silent);
    void OnLogin(CloudRequest& request);
    void OnFetch(CloudRequest& request, const SCurlRequest& transfer);
    void UpdateQuotaText();
    void FlushAddedRecipes();

    // ---- the recipe list
    // Reads the list's id and modification-text pairs (at most 40000) into the request.
    size_t ReadRecipeList(CloudRequest& request);
    // Fetches the new and changed recipes of the list and deletes the unlisted ones; folder
    // tables of the Cloud table are never touched.
    void SyncRecipeList(CloudRequest& request);
    void FetchNewRecipe(int cloudId);
    void RefetchRecipe(int handle, int cloudId);
    void GetRecipe(int record, int cloudId, int type, std::unique_ptr<BCommand> command);
    // A shared recipe fetched for the command, which keeps the entry's service id.
    void FetchSharedRecipe(std::unique_ptr<BCommand> command, int record, int type);
    void RemoveUnseenRecipes();
    void ClearCloudTable();
    void OnGetRecipes(CloudRequest& request);
    // A fetched recipe fills its entry, which then joins the added recipes.
    void OnGetRecipe(CloudRequest& request);
    void OnGetSharedRecipe(CloudRequest& request);
    // The replies about one entry leave it alone when it went before they arrived.
    void OnAddRecipe(CloudRequest& request);
    void OnEditRecipe(CloudRequest& request);
    void OnDeleteRecipe(CloudRequest& request);
    void OnReplaceRecipe(CloudRequest& request);

    // ---- the folder tree
    void GetFolders(BDb* db);
    void AddFolder(BCommand* command, const wxString& name, int parentFolder, int localFolder, Slot slot) override;
    void RenameFolder(BCommand* command, const wxString& newName, int folder) override;
    // The folder and all below it removed here at once, the deepest first, each folder's
    // recipes before it; the service is told in the same order.
    void DeleteFolder(BDb* db, int folderId) override;
    void OnGetFolders(CloudRequest& request);
    void OnAddFolder(CloudRequest& request);
    void OnRenameFolder(CloudRequest& request);

    // ---- the library data exchange
    // Asks for the exchange's list of the record type for the dialog showing the ExchData record.
    void GetExchangeData(BDb* db, int recordType, int exchangeRecord, wxWindow* dialog);
    // An upload of a library record from the dialog showing the ExchData record: the record joins
    // the dialog's exchange list once the service has taken it.
    void PutExchangeData(BData& record, bool announce, wxWindow* dialog, int exchangeRecord);
    // The list reaches the dialog only while it is open on that type; otherwise it is dropped.
    void OnGetExchangeData(CloudRequest& request);
    void OnPutExchangeData(CloudRequest& request);
    void RefreshCloudView();
    void RefreshTableView(int tableType);

    // ---- search, sharing, rating and moving of cloud recipes
    // Asks for the current page of the search the settings record describes; the pane that
    // asked shows the reply's counts while it is open.
    void Search(BData& settings, wxWindow* pane);
    void OnSearch(CloudRequest& request);
    // The share dialog on the command's current recipe; a changed state goes to the service for
    // every selected recipe.
    void EditShareState(BCommand* cmd) override;
    // One request per record of the command's selection, with its flags as they are.
    void SetShare(BCommand* cmd) override;
    void OnSetShare(CloudRequest& request);
    // The rating dialog for the recipe of that service id (0: the first of the command's
    // selection), then its request; the dialog's record goes in any case.
    void RateRecipe(BCommand* cmd, int cloudId) override;
    void OnRateRecipe(CloudRequest& request);
    // Moves the recipe of the entry to the folder on the service; the entry follows when the
    // service has moved it. A failed move is silent.
    bool MoveRecipe(BData& entry, int folder);
    void OnMoveRecipe(CloudRequest& request);

    bool IsLoggedIn() const { return m_loggedIn; }
    bool IsOffline() const { return m_offline; }
    int RetriesLeft() const { return m_retriesLeft; }
    long long NextPollMs() const { return m_nextPollMs; }
    int CurrentFolder() const { return m_currentFolder; }
    wxString GetQuotaAllowance() const { return m_quotaText; }
    std::vector<int>& AddedRecipes() { return m_addedRecipes; }
    SCurl& Transfers() { return m_curl; }
    // Whether a queued request still waits for its transfer or its reply handler.
    bool HasOpenRequests() const { return !m_requests.empty(); }

private:
    bool PollStep();
    bool Dispatch(SCurlRequest* transfer);
    // Both queues emptied; the requests of the deleted transfers go with them.
    void ClearQueues();
    void Release(const std::vector<SCurlOwner*>& owners);
    std::unique_ptr<CloudRequest> TakeOwned(SCurlRequest& transfer);
    void OfferLocalCopy(CloudRequest& request);
    bool WriteUploadBody(CloudRequest& request, const Request& from);
    // A request of type 27 for the record, not yet queued; none for an invalid record.
    std::unique_ptr<ExchangeRequest> PutExchangeRequest(BData& record, int dataId, bool announce);
    SView* CloudView() const;
    // Whether the command that queued the request is still one of the document's; a reply writes
    // into nothing else.
    bool IssuerStillThere(const CloudRequest& request) const;
    void AddFolderIn(BDb* db, BCommand* command, const wxString& name, int parentFolder, int localFolder, Slot slot);
    void DeleteFolderWithin(BDb* db, int folderId, std::set<int>& passed);
    void KeepAddedFolders(BDb* db, unsigned long long listSerial);
    wxString ServiceUrl(const wxString& path) const;
    void UseCaBundle();

    KWDocument& m_document;
    BDb* m_db;
    // Declared before the queue, which is destroyed first: its workers have left by then.
    std::map<const SCurlOwner*, std::unique_ptr<CloudRequest>> m_requests;
    SCurl m_curl;
    bool m_loggedIn = false;
    bool m_offline = true;
    int m_retriesLeft;
    long long m_nextPollMs = 0;
    wxString m_statusText;
    wxString m_quotaText;
    wxString m_quotaDisplay;
    std::vector<int> m_addedRecipes;
    int m_currentFolder = 0;
    // A folder an add reply made after a folder list was asked for: that list's reply may not
    // know it yet, and must not take it away.
    struct AddedFolder {
        int id;
        int parent;
        wxString name;
        unsigned long long listsAsked;  // the folder lists asked for when the add reply came
    };
    std::vector<AddedFolder> m_addedFolders;
    unsigned long long m_folderListsAsked = 0;
};
