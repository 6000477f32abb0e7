// The replies to uploads, edits, deletions and replacements of the account's cloud recipes.
// Each names its entry by handle; an entry that went before its reply is left alone.
#include "cloud/CloudClient.h"
#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"

namespace {
// Whether the entry is an item of the Cloud table or of one of its folder tables.
bool InCloudTable(BDb& db, int entry) {
    const BData root(&db, db.GetTable(CloudField::TypeId));
    for (int item : root.TableItems()) {
        if (item == entry) return true;
        const BData folder(&db, item);
        if (folder.IsTable() && folder.TableIndexOf(entry) >= 0) return true;
    }
    return false;
}

wxString SucceededText() { return GetResourceString(Corekit::GetResource(), CloudText::Succeeded); }
}  // namespace

void CloudClient::OnAddRecipe(CloudRequest& request) {
    if (!CheckSuccess(request)) {
        Finish(request, false);
        OfferLocalCopy(request);
        return;
    }
    if (request.RecordStillThere()) {
        BData entry(request.db, request.recordId);
        wxString id, time;
        if (request.ReadLine(id) && request.ReadLine(time)) {
            long value = 0;
            entry.SetInt(CloudField::ServerId, id.ToLong(&value) ? static_cast<int>(value) : 0);
            entry.SetString(CloudField::ServerTime, time);
            entry.SetInt(CloudField::Uploaded, 1);
        }
        // An entry the add command already placed in a folder is not listed twice.
        if (!InCloudTable(*request.db, request.recordId)) m_addedRecipes.push_back(request.recordId);
    }
    Finish(request, false);
    RefreshCloudView();
}

void CloudClient::OnEditRecipe(CloudRequest& request) {
    if (request.checkReply && !CheckSuccess(request)) {
        Finish(request, false);
        OfferLocalCopy(request);
        return;
    }
    wxString time;
    if (request.RecordStillThere() && request.ReadLine(time))
        BData(request.db, request.recordId).SetString(CloudField::ServerTime, time);
    Finish(request, false);
}

// A refused upload: the recipe is offered as a local copy, unless its entry went meanwhile.
void CloudClient::OfferLocalCopy(CloudRequest& request) {
    if (request.RecordStillThere()) m_document.CopyCloudRecipe(BData(request.db, request.recordId));
}

void CloudClient::OnDeleteRecipe(CloudRequest& request) {
    m_statusText = SucceededText();
    const bool succeeded = !request.checkReply || CheckSuccess(request);
    Finish(request, false);
    if (succeeded) RefreshCloudView();
}

void CloudClient::OnReplaceRecipe(CloudRequest& request) {
    m_statusText = SucceededText();
    if (CheckSuccess(request)) m_document.RefreshCloud();
    Finish(request, false);
}
