// The client's requests and login state: queuing with credentials and proxy, the upload body,
// the synchronous post of the edit lock, and the login, logout and offline switches.
#include "cloud/CloudClient.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/wfstream.h>

#include "cloud/CloudCountdown.h"
#include "cloud/CloudFolderTree.h"
#include "cloud/CloudLoginHook.h"
#include "cloud/CloudProtocol.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"
#include "corekit/services/TextUtils.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SView.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"

namespace {
constexpr unsigned kAnyViewOfType = 0x10;
constexpr int kUploadAttempts = 100;

wxString Option(int id) { return Corekit::GetOptions().GetStringValue(id); }

// The body as the log may see it: the value of every "password" pair is masked.
wxString MaskedBody(const wxString& body) {
    wxString masked;
    size_t start = 0;
    // Splits at "&" and puts the separators back: "uname=a&password=b&x=1" becomes
    // "uname=a&password=*&x=1". The <= lets an empty body or a closing "&" pass through as an
    // empty last pair.
    while (start <= body.length()) {
        size_t end = body.find('&', start);
        if (end == wxString::npos) end = body.length();
        const wxString pair = body.substr(start, end - start);
        masked += pair.StartsWith("password=") ? wxString("password=*") : pair;
        if (end < body.length()) masked += '&';
        start = end + 1;
    }
    return masked;
}

// The request's form body (or its upload file's, while one is open) of the document's pairs.
void SetFields(CloudRequest& request, const std::vector<std::pair<wxString, wxString>>& fields) {
    std::vector<wxString> names;
    std::vector<wxString> values;
    for (const auto& [name, value] : fields) {
        names.push_back(name);
        values.push_back(value);
    }
    request.SetPostFields(names, values);
}

// The proxy's user, with ":" and its password when there is one; empty without a user.
wxString ProxyUserPassword() {
    const wxString user = Option(CloudOption::ProxyUser);
    const wxString password = Option(CloudOption::ProxyPassword);
    return user.empty() || password.empty() ? user : user + ":" + password;
}

// Upload bodies left behind by a run that was killed may hold the password.
void DeleteLeftUploadBodies() {
    wxString folder;
    GetReportsDir(folder);
    if (!wxDirExists(folder)) return;
    wxArrayString files;
    // The pattern fits the names that WriteUploadBody gives. Without wxDIR_DIRS the search stays
    // in this folder and does not enter subfolders.
    wxDir::GetAllFiles(folder, &files, "ul*.txt", wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& file : files) wxRemoveFile(file);
}
}  // namespace

CloudClient::CloudClient(KWDocument& document)
    : m_document(document),
      m_db(&document.GetDb()),
      m_retriesLeft(kCloudRetries),
      m_statusText("Connecting to Web Server..."),
      m_quotaText("1000"),
      m_quotaDisplay(GetResourceString(Corekit::GetResource(), CloudText::NotConnected)) {
    // Done in the constructor, before this client has queued an upload of its own whose file would
    // match the same pattern.
    DeleteLeftUploadBodies();
}

CloudClient::~CloudClient() = default;

// No slash is added between the two, so the path brings its own, as in "/Login.php".
wxString CloudClient::ServiceUrl(const wxString& path) const { return Option(CloudOption::ServiceAddress) + path; }

// Called before each transfer, so a changed option applies from the next request on.
void CloudClient::UseCaBundle() { m_curl.SetCaFile(Option(CloudOption::CaBundle)); }

// ---- the document's side

int CloudClient::FindCloudFolder(BDb* db, int cloudFolderId) { return FindCloudFolderOf(db, cloudFolderId); }

void CloudClient::ShutdownTransfers() { Release(m_curl.Shutdown()); }

// While offline the answer is false, whatever the transfer queue holds.
bool CloudClient::IsBusy() { return !m_offline && m_curl.IsBusy(); }

void CloudClient::RequestFoldersAndRecipes(long long nextRefreshMs) {
    m_nextPollMs = nextRefreshMs;
    GetFolders(m_db);
    Queue(std::make_unique<CloudRequest>(1, "/GetRecipes.php"));
}

void CloudClient::Queue(Request from) {
    auto request = std::make_unique<CloudRequest>(from.type, from.path);
    request->db = from.db;
    request->recordId = from.record;
    if (!from.uploadFile.empty()) {
        const bool written = WriteUploadBody(*request, from);
        // The client takes over the caller's upload file: it is deleted whether or not the body
        // could be written. After a failure the request is dropped and only the log tells of it.
        wxRemoveFile(from.uploadFile);
        if (!written) {
            SLog(L"Queue: the upload body of %ls cannot be written", from.path.wc_str());
            return;
        }
    } else {
        SetFields(*request, from.fields);
    }
    Queue(std::move(request));
}

// "ul<n>.txt" in the working folder, readable by the user only and never through a link: the
// encoded fields (the credentials last), "&kwmx=" and the recipe file's bytes, encoded.
bool CloudClient::WriteUploadBody(CloudRequest& request, const Request& from) {
    // Shared by all calls and never reset, so each attempt tries a new name, up to 100 in one
    // call.
    static int counter = 0;
    wxString folder;
    GetReportsDir(folder);
    wxFile file;
    wxString path;
    for (int attempt = 0; attempt < kUploadAttempts && !file.IsOpened(); ++attempt) {
        path = folder + wxString::Format("ul%d.txt", ++counter);
        if (!CreatePrivateFile(path, true, &file)) file.Close();
    }
    if (!file.IsOpened()) return false;
    request.uploadPath = path;
    wxFileOutputStream out(file);
    // Points at a local stream. It makes SetFields write to the file, and must be cleared before
    // this function returns, or the request would keep a dangling pointer.
    request.uploadStream = &out;
    SetFields(request, from.fields);
    request.uploadStream = nullptr;
    out.Write("&kwmx=", 6);
    wxFile recipe(from.uploadFile);
    if (!recipe.IsOpened()) return false;
    char buffer[4096];
    for (ssize_t n = recipe.Read(buffer, sizeof buffer); n > 0; n = recipe.Read(buffer, sizeof buffer))
        UrlEncodeToStream(buffer, static_cast<size_t>(n), out);
    return out.Close();
}

void CloudClient::Queue(std::unique_ptr<CloudRequest> request) {
    if (request->db && request->recordId) request->recordLosses = request->db->RecordsLost(request->recordId);
    // Has to come before the body is logged and handed over, because it rewrites the body and sets
    // the proxy. It may also start a login, which queues its own request ahead of this one.
    AddCredentials(*request);
    const wxString url = (request->baseUrl.empty() ? Option(CloudOption::ServiceAddress) : request->baseUrl) + request->path;
    SLog(L"Queue: post='%ls'", MaskedBody(request->body).wc_str());
    UseCaBundle();
    request->transfer = m_curl.AddRequest(url, request->body, request.get(), request->uploadPath, request->proxy,
                                          request->proxyUserPassword);
    // The plain pointer is taken before the move empties request. The map owns the request while
    // the transfer side knows it by this pointer, which is also the key by which Release finds it.
    const SCurlOwner* key = request.get();
    m_requests[key] = std::move(request);
}

void CloudClient::AddCredentials(CloudRequest& request) {
    const CloudProtocolRow* row = FindProtocolRow(request.type);
    // A request type without a row is treated as one that needs a login first.
    const CloudCredentials kind = row ? row->credentials : CloudCredentials::LoginFirst;
    if (kind == CloudCredentials::Anonymous) {
        request.anonymous = true;
    } else {
        // Login queues a request that comes through here as well while m_loggedIn is still false.
        // Its row must therefore not ask for a login first, or the two would call each other
        // without end.
        if (!m_loggedIn && kind != CloudCredentials::NoLoginFirst && !Login()) return;
        // An upload's body is already in its file, so nothing is put in front of it here.
        if (request.uploadPath.empty())
            request.body = "uname=" + UrlEncoded(Option(CloudOption::User)) + "&password=" +
                           UrlEncoded(Option(CloudOption::Password)) + "&" + request.body;
    }
    // Anonymous requests get the proxy too.
    request.proxy = Option(CloudOption::Proxy);
    request.proxyUserPassword = ProxyUserPassword();
}

void CloudClient::Fetch(const wxString& baseUrl, const wxString& path, BCommand* cmd) {
    m_offline = false;
    auto request = std::make_unique<CloudRequest>(14, path);
    request->db = cmd ? cmd->db : nullptr;
    // The request now owns the command, so the caller must not delete it or use it after this
    // call.
    request->command.reset(cmd);
    request->baseUrl = baseUrl;
    Queue(std::move(request));
}

// Blocks until the transfer ends and adds no credentials. With keep, out receives the path of the
// file holding the reply; without it, the reply itself.
int CloudClient::Download(const wxString& url, const wxString& body, wxString& out, bool keep, long* httpStatus) {
    UseCaBundle();
    SCurlRequest transfer(url, body, nullptr, {}, Option(CloudOption::Proxy), ProxyUserPassword());
    transfer.keepOutput = keep;
    const int code = keep ? m_curl.PerformSync(transfer) : m_curl.Execute(transfer, out);
    if (keep) out = transfer.outputPath;
    if (httpStatus) *httpStatus = transfer.status;
    return code;
}

// Proxy and its credential come from the post, not from the options, though the service address
// and the CA file are still read there. The call blocks for at most the given timeout.
int CloudClient::PostNow(const Post& post, std::chrono::milliseconds timeout, wxString& reply) {
    UseCaBundle();
    SCurlRequest transfer(ServiceUrl(post.path), post.body, nullptr, {}, post.proxy, post.proxyCredential);
    transfer.totalTimeout = timeout;
    return m_curl.Execute(transfer, reply);
}

// ---- login state

bool CloudClient::Login() {
    // True means already logged in or a login request queued, not that the service accepted it;
    // m_loggedIn is not set here.
    if (m_loggedIn) return true;
    if (Option(CloudOption::User).empty() || Option(CloudOption::Password).empty()) {
        if (!LoginDialog()) {
            m_loggedIn = false;
            Logout();
            ClearQueues();
            return false;
        }
        // Waiting requests had their credentials copied in when they were queued, so they are
        // dropped once new ones are entered. A request whose queuing led here is not in the map
        // yet and survives.
        ClearQueues();
    }
    auto request = std::make_unique<CloudRequest>(10, "/Login.php");
    SetOffline(false, true);
    Queue(std::move(request));
    return true;
}

bool CloudClient::LoginDialog() {
    if (!RunCloudLoginHook()) return false;
    // The hook's success is not enough: both options must be filled in afterwards.
    return !Option(CloudOption::User).empty() && !Option(CloudOption::Password).empty();
}

void CloudClient::Logout() {
    SetOffline(true, true);
    m_loggedIn = false;
    m_statusText = GetResourceString(Corekit::GetResource(), CloudText::LoggedOut);
}

// The flag is set in any case; the panel follows only on request and if a cloud view with a list
// pane exists. The result is the new state, not the former one.
bool CloudClient::SetOffline(bool offline, bool updateView) {
    m_offline = offline;
    if (updateView)
        if (SView* view = CloudView(); view && view->GetListPane()) view->GetListPane()->ShowCloudPanel(offline);
    return m_offline;
}

void CloudClient::Connect(BCommand* cmd) {
    // Cleared first, since Login would otherwise return at once without sending anything. If the
    // dialog is cancelled, the list, queues and table stay as they are.
    m_loggedIn = false;
    if (!LoginDialog()) return;
    if (cmd && cmd->view && cmd->view->GetListPane() && cmd->view->GetListPane()->GetList())
        cmd->view->GetListPane()->GetList()->DeleteAllItems();
    ClearQueues();
    // The old rows go before the new login is queued, so the refresh below starts from an empty
    // table.
    if (const int table = m_db->GetTable(kCloudTable)) BData(m_db, table).ClearTable(false);
    Login();
    m_document.RefreshCloud();
}

SView* CloudClient::CloudView() const { return m_document.FindView(kCloudTable, 0, kAnyViewOfType); }

void CloudClient::ClearQueues() {
    Release(m_curl.ClearPending());
    Release(m_curl.ClearFinished());
}

void CloudClient::Release(const std::vector<SCurlOwner*>& owners) {
    // Erasing destroys the request, so the owner pointers in the list must not be used afterwards.
    // They serve only as keys here, and one that is not in the map is skipped.
    for (const SCurlOwner* owner : owners) m_requests.erase(owner);
}
