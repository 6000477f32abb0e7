// The edit lock of a cloud recipe: asked before its editor opens, released when the editor
// closes without a change. Both are sent at once and wait for the reply, never longer than the
// lock's time-out, so a silent service cannot hang the program.
#include <atomic>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "documents/CloudFields.h"
#include "documents/CloudForm.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kUserOption = 8733;
constexpr int kPasswordOption = 8734;
constexpr int kProxyOption = 8841;
constexpr int kProxyUserOption = 8968;
constexpr int kProxyPasswordOption = 8965;
constexpr int kTransferFailedText = 8754;

std::atomic<long long>& LockTimeoutMs() {
    static std::atomic<long long> timeout{30'000};
    return timeout;
}

wxString Option(int id) { return Corekit::GetOptions().GetStringValue(id); }
}  // namespace

std::chrono::milliseconds KWDocument::CloudLockTimeout() { return std::chrono::milliseconds(LockTimeoutMs().load()); }

void KWDocument::SetCloudLockTimeout(std::chrono::milliseconds timeout) { LockTimeoutMs() = timeout.count(); }

bool KWDocument::PostCloudLock(const wxString& path, const BData& entry, bool withTime) {
    if (!m_cloud || entry.GetSchemaId() != CloudField::TypeId) return false;
    wxString id;
    entry.ToString(CloudField::ServerId, id, 0);
    FormFields fields = {{"uname", Option(kUserOption)}, {"password", Option(kPasswordOption)}, {"id", id}};
    if (withTime) {
        wxString time;
        entry.ToString(CloudField::ServerTime, time, 0);
        fields.emplace_back("mtime", time);
    }
    DocumentCloud::Post post;
    post.path = path;
    post.body = FormQuery(fields);
    post.proxy = Option(kProxyOption);
    if (const wxString user = Option(kProxyUserOption); !user.empty()) {
        const wxString password = Option(kProxyPasswordOption);
        post.proxyCredential = password.empty() ? user : user + ":" + password;
    }
    wxString reply;
    if (m_cloud->PostNow(post, CloudLockTimeout(), reply) != 0) {
        MessageBox(GetResourceString(Corekit::GetResource(), kTransferFailedText), "Message", MessageBoxStyle::Ok);
        return false;
    }
    // The service's refusal is its own text, shown as it came.
    if (!reply.StartsWith("Success")) {
        MessageBox(reply, "Message", MessageBoxStyle::Ok);
        return false;
    }
    return true;
}

bool KWDocument::StartCloudEdit(const BData& entry) {
    if (!PostCloudLock("/StartEdit.php", entry, true)) return false;
    m_cloudEditsStored.erase(entry.GetId());
    return true;
}

bool KWDocument::CancelCloudEdit(const BData& entry) { return PostCloudLock("/CancelEdit.php", entry, false); }

void KWDocument::CancelCommand(BCommand* cmd) {
    if (!cmd || !cmd->cloudFlag || cmd->opKind != OpKind::Edit || cmd->currentItem <= 0) return;
    // A release sent now could reach the service before the queued upload of the stored change.
    if (m_cloudEditsStored.erase(cmd->currentItem)) return;
    CancelCloudEdit(BData(cmd->db ? cmd->db : &m_db, cmd->currentItem));
}
