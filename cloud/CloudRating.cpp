// Rating a recipe of the service: the rating dialog on a temporary record, then the request.
#include "cloud/CloudRating.h"

#include "cloud/CloudClient.h"
#include "cloud/CloudProtocol.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "documents/CloudFields.h"

namespace {
namespace R = CloudRatingField;
constexpr int kRateType = 22;

}  // namespace

// A cloudId of 0 asks for the first record of the command's selection instead; with nothing
// selected, no dialog opens.
void CloudClient::RateRecipe(BCommand* cmd, int cloudId) {
    if (!cmd || !cmd->frame) return;
    BDb* db = cmd->db ? cmd->db : m_db;
    if (cloudId == 0) {
        const BData selection(db, cmd->selectionTable);
        if (cmd->selectionCount < 1 || !selection.IsTable() || selection.TableSize() < 1) return;
        const BData first(db, selection.TableGetAt(0));
        if (!first.IsValid()) return;
        // A record without the service's id is rated as id 0.
        cloudId = first.HasField(CloudField::ServerId) ? first.GetInt(CloudField::ServerId) : 0;
    }
    // Lives only for the dialog and is deleted after OK and Cancel alike. Its values are read into
    // the form before that, so the queued request doesn't depend on it.
    BData rating(m_db, m_db->NewRecordById(R::TypeId));
    const wxString title = ResourceText(R::TypeId, Fid::ResMenuName);
    if (rating.EditInDialog(cmd->frame, R::TypeId, title, false)) {
        auto request = std::make_unique<CloudRequest>(kRateType, "/RateRecipe.php");
        // The values follow the order of the type's field names: id, stars, title, comment. Stars
        // is an index from 0, so a choice of 4 is sent as 5.
        request->SetPostFields(ProtocolFieldNames(kRateType),
                               {FormNumber(cloudId), FormNumber(rating.GetInt(R::Stars) + 1), rating.GetStringValue(R::Title),
                                rating.GetStringValue(R::Comment)});
        Queue(std::move(request));
    }
    rating.Delete();
}

void CloudClient::OnRateRecipe(CloudRequest& request) {
    m_statusText = ResourceText(CloudText::Succeeded);
    if (request.checkReply && CheckSuccess(request)) RefreshCloudView();
    Finish(request, false);
}
