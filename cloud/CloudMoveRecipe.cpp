// Moving one of the account's recipes into another folder of the service. The entry's folder
// changes only once the service has moved the recipe; a failed move is silent.
#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"

namespace {
constexpr int kMoveType = 25;
}  // namespace

bool CloudClient::MoveRecipe(BData& entry, int folder) {
    auto request = std::make_unique<CloudRequest>(kMoveType, "/MoveRecipe.php");
    request->db = entry.GetDb();
    request->recordId = entry.GetId();
    request->folder = folder;
    wxString id;
    entry.ToString(CloudField::ServerId, id, 0);
    request->SetPostFields(ProtocolFieldNames(kMoveType), {id, FormNumber(folder)});
    Queue(std::move(request));
    return true;
}

void CloudClient::OnMoveRecipe(CloudRequest& request) {
    // The entry takes its new folder (kept in the request meanwhile) only once the service moved
    // it, and only while it is the entry the move was asked for.
    if (request.checkReply && CheckSuccess(request) && request.RecordStillThere())
        BData(request.db, request.recordId).SetInt(CloudField::Folder, request.folder);
    Finish(request, true);
}
