// The client's idle step: one finished transfer is retried, discarded or handed to the reply
// handler of its type; with nothing finished the automatic refresh comes due.
#include <wx/msgdlg.h>

#include "cloud/CloudClient.h"
#include "cloud/CloudCountdown.h"
#include "cloud/CloudProtocol.h"
#include "cloud/CloudReplies.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudWebFetches.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"

namespace {
// The fifth waiting recipe forces a flush even while finished transfers keep coming; fewer wait
// until none is left.
constexpr size_t kAddedRecipesBatch = 5;
constexpr long long kMinuteMs = 60'000;
constexpr unsigned kAnyViewOfType = 0x10;

wxString Text(int id) { return GetResourceString(Corekit::GetResource(), id); }

// A list view's title is its list's title bar.
void SetViewTitle(SView* view, const wxString& title) {
    if (!view) return;
    if (STitle* bar = view->GetListPane() ? view->GetListPane()->GetTitleBar() : nullptr)
        bar->SetTitle(title);
    else
        view->SetTitle(title);
}

// Reply handlers may run nested event loops (message boxes): their idle events must not
// start another step.
bool g_polling = false;
}  // namespace

bool CloudClient::Poll() {
    if (g_polling) return true;
    g_polling = true;
    const bool more = PollStep();
    g_polling = false;
    return more;
}

bool CloudClient::PollStep() {
    SCurlRequest* head = m_curl.PeekFinished();
    // With no finished transfer the last few recipes join as well, even offline, since this runs
    // before the offline test.
    if (!head || m_addedRecipes.size() >= kAddedRecipesBatch) FlushAddedRecipes();
    if (!head) {
        if (m_offline) return false;
        const long long now = NowMs();
        if (now <= m_nextPollMs) return false;
        if (m_document.FindView(kCloudTable, 0, kAnyViewOfType)) {
            m_document.RefreshCloud();
        } else {
            // Without an open Cloud view only the deadline moves. Settings below 2 count as one
            // minute: 0 gives 60,000 ms, 5 gives 300,000 ms.
            const int minutes = Corekit::GetOptions().GetInt(CloudOption::RefreshMinutes);
            m_nextPollMs = now + (minutes >= 2 ? minutes : 1) * kMinuteMs;
        }
        return true;
    }
    // Only looked up here: the request must stay in m_requests while its transfer may be sent
    // again. A transfer without a request counts as not anonymous.
    const auto owned = m_requests.find(head->owner);
    const bool anonymous = owned != m_requests.end() && owned->second->anonymous;
    if (!anonymous && m_offline) {
        // Taken out first, because TakeOwned reads the owner from the transfer that the next line
        // deletes.
        const std::unique_ptr<CloudRequest> discarded = TakeOwned(*head);
        delete m_curl.PopFinished();
        return false;
    }
    const bool failed = head->result != 0;
    switch (CountdownStep(m_retriesLeft, anonymous, failed)) {
        case CloudStep::SendAgain:
            // The same transfer object goes back, so its owner still finds the request when it
            // finishes again.
            m_curl.Push(m_curl.PopFinished());
            return true;
        case CloudStep::GiveUp:
            // The result stays listed; the next step discards it, the client being offline.
            Logout();
            return true;
        case CloudStep::Dispatch:
            break;
    }
    SCurlRequest* taken = m_curl.PopFinished();
    if (!taken) return true;
    // Set before Dispatch, because Finish clears the text again when there is no message to show.
    if (!failed) m_statusText = Text(CloudText::Succeeded);
    const bool result = Dispatch(taken);
    // A failed result gets this far only for an anonymous request with its retries used up; the
    // step then answers true whatever the handler returned.
    return failed ? true : result;
}

std::unique_ptr<CloudRequest> CloudClient::TakeOwned(SCurlRequest& transfer) {
    const auto found = m_requests.find(transfer.owner);
    if (found == m_requests.end()) return nullptr;
    std::unique_ptr<CloudRequest> request = std::move(found->second);
    m_requests.erase(found);
    return request;
}

bool CloudClient::Dispatch(SCurlRequest* taken) {
    const std::unique_ptr<SCurlRequest> transfer(taken);
    // Destroyed before its transfer, whose deletion removes the reply file it reads.
    const std::unique_ptr<CloudRequest> request = TakeOwned(*transfer);
    if (!request) return true;
    request->replyPath = transfer->outputPath;
    // A fetched file is handed on by its path with the transfer's result, so the reply is not
    // opened for reading here and no protocol row is needed.
    if (request->type == 14) {
        OnFetch(*request, *transfer);
        return true;
    }
    request->OpenReply();
    const CloudProtocolRow* row = FindProtocolRow(request->type);
    if (!row || !row->handler) {
        Finish(*request, true);
        return true;
    }
    return row->handler(*this, *request);
}

bool CloudClient::CheckSuccess(CloudRequest& request) {
    if (ReadSuccessLine(request, request.message)) return true;
    // Finish shows a message only with this flag set; without it the failure text would be dropped
    // and the status cleared.
    request.hasMessage = -1;
    if (request.message.Contains("Login Failed")) Logout();
    return false;
}

void CloudClient::Finish(CloudRequest& request, bool silent) {
    // The status text stays when there is a message, silent or not, and is cleared otherwise.
    if (request.transfer && request.hasMessage && !request.message.empty()) {
        if (!silent) MessageBox(request.message, "Message", MessageBoxStyle::Ok);
    } else {
        m_statusText.clear();
    }
    UpdateQuotaText();
}

void CloudClient::OnLogin(CloudRequest& request) {
    wxString allowance;
    SView* view = m_document.FindView(kCloudTable, 0, kAnyViewOfType);
    if (ReadLoginReply(request, allowance)) {
        m_quotaText = allowance;
        UpdateQuotaText();
        SetViewTitle(view, "Cloud-" + Corekit::GetOptions().GetStringValue(CloudOption::User));
        Finish(request, false);
        m_loggedIn = true;
        return;
    }
    m_quotaDisplay.clear();
    SetViewTitle(view, Text(CloudText::NotConnected));
    Logout();
    MessageBox(Text(CloudText::LoginFailed), "Message", MessageBoxStyle::Ok);
    Corekit::GetOptions().SetString(CloudOption::User, wxString());
    Finish(request, false);
    // TakeOwned has already moved the request being handled out of m_requests, so emptying the
    // queues cannot destroy it here.
    ClearQueues();
}

void CloudClient::OnFetch(CloudRequest& request, const SCurlRequest& transfer) {
    if (!request.command) return;
    request.command->argument = request.replyPath;
    request.command->transferResult = WebFetch::Result(static_cast<int>(transfer.result), transfer.status);
    // The document reads the reply file before it returns; the file goes with the transfer.
    if (m_document.ProcessCommand(request.command.get())) request.command.release();
}

void CloudClient::UpdateQuotaText() {
    const int table = m_db->GetTable(kCloudTable);
    // Folder tables count as items too: 10 recipes and 2 folder tables with an allowance of 50
    // read "12 of 50 used".
    const int count = table ? BData(m_db, table).TableSize() : 0;
    m_quotaDisplay = wxString::Format("%d of %s used", count, m_quotaText);
}

void CloudClient::FlushAddedRecipes() {
    if (m_addedRecipes.empty()) return;
    if (const int table = m_db->GetTable(kCloudTable)) {
        BData root(m_db, table);
        for (int handle : m_addedRecipes) root.TableAddItem(handle);
    }
    // The handles go even when there is no Cloud table to take them; the view is updated once for
    // the batch, not per recipe.
    m_addedRecipes.clear();
    UpdateQuotaText();
    RefreshCloudView();
}

void CloudClient::RefreshCloudView() { RefreshTableView(kCloudTable); }

void CloudClient::RefreshTableView(int tableType) {
    if (SView* view = m_document.FindView(tableType, 0, kAnyViewOfType)) view->Update(nullptr);
}
