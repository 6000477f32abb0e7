// The client's side of the library data exchange: the list of one record type for the exchange
// dialog, and uploads of single library records.
#include <string>

#include "brewing/Kettlewise.h"
#include "cloud/BoundedJson.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "cloud/ExchangeJson.h"
#include "cloud/ExchangeLists.h"
#include "cloud/ExchangeRequest.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"

namespace {

// The dialog that asked is still open on the ExchData record, with the same type chosen.
bool DialogAwaits(const ExchangeRequest& request) {
    wxWindow* dialog = request.dialog.get();
    // A null or hidden dialog, or a record that is gone, means nobody waits for the reply any
    // more.
    if (!dialog || !dialog->IsShown() || !request.RecordStillThere()) return false;
    // The record's type is read anew, so a type chosen after the request went out no longer
    // matches the one stored with it.
    return ExchangeRecordType(BData(request.db, request.recordId)) == request.tableType;
}
}  // namespace

void CloudClient::GetExchangeData(BDb* db, int recordType, int exchangeRecord, wxWindow* dialog) {
    auto request = std::make_unique<ExchangeRequest>(26, "/DGetData.php");
    request->db = db;
    // Kept for the reply: OnGetExchangeData checks the record, type and dialog before it shows
    // anything. Only the type code is posted.
    request->recordId = exchangeRecord;
    request->tableType = recordType;
    request->dialog = dialog;
    request->SetPostFields({"type"}, {FormNumber(Kettlewise::IngredientTypeCode(recordType))});
    Queue(std::move(request));
}

std::unique_ptr<ExchangeRequest> CloudClient::PutExchangeRequest(BData& record, int dataId, bool announce) {
    if (!record.IsValid()) return nullptr;
    auto request = std::make_unique<ExchangeRequest>(27, "/DPutData.php");
    request->db = record.GetDb();
    // The schema id serves twice: it picks the posted type code and is what DialogAwaits later
    // compares.
    request->tableType = record.GetSchemaId();
    request->announce = announce;
    wxString json;
    record.RecordToJson(record.GetDb(), json);
    request->SetPostFields({"type", "dataid", "json"},
                           {FormNumber(Kettlewise::IngredientTypeCode(request->tableType)), FormNumber(dataId), json});
    return request;
}

bool CloudClient::PutExchangeData(BCommand* cmd, BData& record, int dataId, bool announce) {
    // Owned from the first line on, so the command for an invalid record is deleted on the early
    // return; the answer is true either way.
    std::unique_ptr<BCommand> command(cmd);
    auto request = PutExchangeRequest(record, dataId, announce);
    if (!request) return true;
    request->command = std::move(command);
    Queue(std::move(request));
    return true;
}

void CloudClient::PutExchangeData(BData& record, bool announce, wxWindow* dialog, int exchangeRecord) {
    // An upload from the dialog posts 0 as its dataid and carries no command.
    auto request = PutExchangeRequest(record, 0, announce);
    if (!request) return;
    request->dialog = dialog;
    request->recordId = exchangeRecord;
    // The record's id is kept so that the reply handler can ask whether the record still exists
    // before it shows it.
    request->SetUploaded(record.GetId());
    Queue(std::move(request));
}

void CloudClient::OnGetExchangeData(CloudRequest& reply) {
    auto* asked = dynamic_cast<ExchangeRequest*>(&reply);
    // A request of another class carries no dialog or type to check, so it ends silently before
    // CheckSuccess.
    if (!asked) {
        Finish(reply, true);
        return;
    }
    ExchangeRequest& request = *asked;
    if (!CheckSuccess(request)) {
        Finish(request, false);
        return;
    }
    // A reply for a dialog that closed or moved on to another type is not read at all.
    wxString text;
    if (DialogAwaits(request) && request.ReadRemaining(text) > 0) {
        rapidjson::Document json;
        const std::string utf8 = text.utf8_string();
        // Anything but a JSON array is only logged and leaves the dialog's list as it was; Finish
        // still runs.
        if (ParseBoundedJson(utf8, json) && json.IsArray()) {
            BData exchange(request.db, request.recordId);
            const int table = JsonToRecords(json, *request.db, request.tableType, true);
            ShowCloudExchangeList(request.dialog.get(), exchange, table);
        } else {
            SLog(L"OnGetExchangeData: the reply holds no list");
        }
    }
    Finish(request, false);
}

void CloudClient::OnPutExchangeData(CloudRequest& reply) {
    const auto* request = dynamic_cast<ExchangeRequest*>(&reply);
    // CheckSuccess comes first so that a failure reply gets its message, and a failed login its
    // logout, whatever the request's class.
    if (CheckSuccess(reply) && request) {
        // Only what the service took is shown as shared, and only in the dialog that sent it.
        if (DialogAwaits(*request) && request->UploadedStillThere()) {
            BData exchange(request->db, request->recordId);
            BData uploaded(request->db, request->uploaded);
            ShowUploadedRecord(request->dialog.get(), exchange, uploaded);
        }
        // Announced even when the dialog has closed, as uploads sent with a command have none.
        if (request->announce) MessageBox(ResourceText(ExchangeText::Uploaded), "Kettlewise", MessageBoxStyle::Ok);
    }
    Finish(reply, false);
}
