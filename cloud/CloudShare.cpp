// The share state of the account's cloud recipes: the dialog that edits it, the request per
// selected recipe and its reply, which gives the flags as the service now keeps them.
#include "cloud/CloudShare.h"

#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/CloudFields.h"

namespace {
constexpr int kShareType = 8;
constexpr int kPrivate = 0;
constexpr int kUnlisted = 1;
constexpr int kPublic = 2;


bool IsCloudEntry(const BData& record) { return record.IsValid() && record.GetSchemaId() == CloudField::TypeId; }

// A record without the service's id (a folder among the selection) is sent with id 0.
int IntOf(const BData& record, int id) { return record.HasField(id) ? record.GetInt(id) : 0; }
}  // namespace

int ShareStateOf(const BData& entry) {
    if (entry.GetInt(CloudField::Private) == 0) return kPublic;
    return entry.GetInt(CloudField::Unlisted) != 0 ? kUnlisted : kPrivate;
}

void SetShareFlags(BData& entry, int state) {
    entry.SetInt(CloudField::Private, state == kPublic ? 0 : 1);
    entry.SetInt(CloudField::Unlisted, state == kUnlisted ? 1 : 0);
}

void CloudClient::EditShareState(BCommand* cmd) {
    if (!cmd || !cmd->frame) return;
    BDb* db = cmd->db ? cmd->db : m_db;
    BData entry(db, cmd->currentItem);
    if (!IsCloudEntry(entry)) return;
    const int before = ShareStateOf(entry);
    entry.SetInt(CloudShareField::State, before);
    const wxString title = ResourceText(CloudShareControl::Dialog, Fid::ResShortName);
    if (!entry.EditInDialog(cmd->frame, CloudShareControl::Dialog, title, false)) return;
    const int chosen = entry.GetInt(CloudShareField::State);
    SetShareFlags(entry, chosen);
    if (chosen == before) return;
    // The state chosen is the one of every selected recipe, which the requests then send.
    BData selection(db, cmd->selectionTable);
    if (selection.IsTable())
        for (int item : selection.TableItems())
            if (BData selected(db, item); IsCloudEntry(selected)) SetShareFlags(selected, chosen);
    SetShare(cmd);
}

void CloudClient::SetShare(BCommand* cmd) {
    if (!cmd || cmd->selectionCount < 1) return;
    BDb* db = cmd->db ? cmd->db : m_db;
    const BData selection(db, cmd->selectionTable);
    if (!selection.IsTable()) return;
    const std::vector<wxString> fields = ProtocolFieldNames(kShareType);
    for (int item : selection.TableItems()) {
        const BData entry(db, item);
        if (!entry.IsValid()) continue;
        auto request = std::make_unique<CloudRequest>(kShareType, "/SetShare.php");
        request->db = db;
        request->recordId = item;
        request->SetPostFields(fields,
                               {FormNumber(IntOf(entry, CloudField::ServerId)), FormNumber(IntOf(entry, CloudField::Private)),
                                FormNumber(IntOf(entry, CloudField::Unlisted))});
        Queue(std::move(request));
    }
}

void CloudClient::OnSetShare(CloudRequest& request) {
    m_statusText = ResourceText(CloudText::Succeeded);
    if (!request.checkReply || !CheckSuccess(request)) {
        Finish(request, false);
        return;
    }
    wxString privateFlag, unlistedFlag, modified;
    const bool whole = request.ReadLine(privateFlag) && request.ReadLine(unlistedFlag) && request.ReadLine(modified);
    // The recipe may have gone, or its handle been taken by another, since the request left.
    if (whole && request.RecordStillThere()) {
        BData entry(request.db, request.recordId);
        if (IsCloudEntry(entry)) {
            entry.FromString(CloudField::Private, privateFlag, TextStored);
            entry.FromString(CloudField::Unlisted, unlistedFlag, TextStored);
            entry.FromString(CloudField::ServerTime, modified, TextStored);
        }
    }
    RefreshCloudView();
    Finish(request, false);
}
