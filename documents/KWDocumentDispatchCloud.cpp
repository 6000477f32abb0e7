// The dispatcher's cloud commands: sharing, connecting, uploading the selection and rating. Each
// reaches the service only through the cloud layer; without it none is the document's.
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SView.h"
#include "documents/CloudFields.h"
#include "documents/CommandForms.h"
#include "documents/DispatchRules.h"
#include "documents/KWDocument.h"
#include "documents/OpenViewIds.h"

namespace dispatch {
namespace {
constexpr int kNoRoomText = 10190;
constexpr int kCaptionText = 8246;
}  // namespace

// The selection table is built before the cloud layer gets the command. EditShareState returns
// nothing that is looked at here, so the outcome is Done once the call is made.
Outcome ShareCloudRecipes(Call& call) {
    DocumentCloud* cloud = call.doc.GetCloud();
    if (!cloud) return Outcome::NotMine;
    call.BuildSelection();
    cloud->EditShareState(&call.cmd);
    return Outcome::Done;
}

Outcome ConnectCloud(Call& call) {
    // The flag is tested before the cloud layer, so a command without it ends as Done even when no
    // cloud is attached.
    if (!call.cmd.cloudFlag) return Outcome::Done;
    DocumentCloud* cloud = call.doc.GetCloud();
    if (!cloud) return Outcome::NotMine;
    cloud->Connect(&call.cmd);
    return Outcome::Done;
}

Outcome UploadToCloud(Call& call) {
    BCommand& cmd = call.cmd;
    DocumentCloud* cloud = call.doc.GetCloud();
    if (cmd.selectionCount < 1 || !cloud) return Outcome::NotMine;
    // The room is asked for before BuildSelection, so a refused upload leaves the command as it
    // came: no new table, operation or target.
    if (cloud->GetQuotaRoom(cmd.selectionCount) == 0) {
        ShowHtmlDialog(ResourceText(kNoRoomText), ResourceText(kCaptionText), nullptr);
        return Outcome::Done;
    }
    call.BuildSelection();
    cmd.opKind = OpKind::CopyTo;
    // An upload is a copy into the library's own cloud list, whichever database the selected
    // records come from.
    cmd.targetDb = &call.doc.GetDb();
    cmd.targetTable = call.doc.GetDb().GetTable(OpenViewId::CloudList);
    return call.Submit();
}

Outcome RateCloudRecipe(Call& call) {
    BCommand& cmd = call.cmd;
    DocumentCloud* cloud = call.doc.GetCloud();
    if (!cloud) return Outcome::NotMine;
    SView* view = call.OpenView();
    if (IsSingleRecordView(view)) {
        // The record shown carries its own cloud id. An id of 0 or less sends no rating, yet the
        // command still counts as handled.
        const int cloudId = BData(&call.doc.GetDb(), view->GetPreviewRecord()).GetInt(Fid::CloudId);
        if (cloudId > 0) cloud->RateRecipe(&cmd, cloudId);
        return Outcome::Done;
    }
    if (!view || cmd.selectionCount != 1) return Outcome::Done;
    const int type = view->GetViewType();
    if (type != OpenViewId::CloudSearch && type != OpenViewId::CloudList) return Outcome::Done;
    call.BuildSelection();
    // In a list the id passed is 0 and the selection table built just before names the recipe.
    cloud->RateRecipe(&cmd, 0);
    if (type == OpenViewId::CloudList) call.doc.RefreshCloud();
    return Outcome::Done;
}

void ReplaceWithLocalCopies(Call& call) {
    BCommand& cmd = call.cmd;
    call.BuildSelection();
    BData selection(cmd.db, cmd.selectionTable);
    // Each entry is overwritten in place, so the table ends up holding copies and the originals
    // stay untouched. With entries 12 (a folder) and 15 (a recipe entry), slot 0 gets the result
    // of CopyCloudFolder and slot 1 a duplicate of the recipe that entry 15 points to.
    for (int i = 0; i < selection.TableSize(); ++i) {
        const BData item(cmd.db, selection.TableGetAt(i));
        const int copy = item.IsTable() ? call.doc.CopyCloudFolder(cmd.db, item)
                                        : BData(cmd.db, item.GetInt(CloudField::Recipe)).Duplicate();
        selection.TableSetAt(i, copy);
    }
    cmd.currentItem = selection.TableGetAt(0);
}
}  // namespace dispatch
