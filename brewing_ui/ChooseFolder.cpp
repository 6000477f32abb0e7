#include "brewing_ui/ChooseFolder.h"

#include <wx/app.h>

#include "brewing/Kettlewise.h"
#include "brewing/NotesSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanel.h"

using namespace chooser;

namespace {
constexpr int kTitle = 9105;

CloudFolderHook* s_hook = nullptr;

bool IsInside(BDb* db, int folder, int item) {
    return folder && (item == folder || BData::FindParentTable(db, folder, item));
}

// The chosen item as a folder of the database: a folder of the temporary cloud copy is never
// answered (the copy is freed), only the local folder mirroring it, else the Cloud root.
int LocalFolder(BDb* db, int chosen, int cloudCopy) {
    const int cloudRoot = db->GetTable(kCloudRoot);
    if (chosen == kCloudBranch) return cloudRoot;
    if (chosen == 0) return db->GetTable(kRecipeRoot);
    if (!IsInside(db, cloudCopy, chosen)) return chosen;
    const int cloudId = BData(db, chosen).GetInt(Fid::TExtra);
    const int local = cloudId && s_hook ? s_hook->FindCloudFolderRecord(db, cloudId) : 0;
    return local ? local : cloudRoot;
}
}  // namespace

void SetCloudFolderHook(CloudFolderHook* hook) { s_hook = hook; }
CloudFolderHook* GetCloudFolderHook() { return s_hook; }

int Kettlewise::ChooseFolder(wxWindow* parent, BDb* db, bool includeCloud) {
    if (!parent) parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!db || !parent) return 0;
    BData note(db, db->NewRecordById(NotesField::Type));
    if (!note.IsValid()) return 0;
    const int cloudCopy = includeCloud && s_hook ? s_hook->CopyCloudFolder(db) : 0;
    note.SetInt(NotesField::Priority, cloudCopy);
    SetChosenFolder(0);
    auto* pane = new SPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0x80000, "SPanel");
    const int answer =
        pane->ShowModal(parent, db, note.GetId(), kTemplate, GetResourceString(Corekit::GetResource(), kTitle));
    const int chosen = answer == SPanel::kOkId ? LocalFolder(db, GetChosenFolder(), cloudCopy) : 0;
    // The pane frees its copy of the note; the tree's items only name folders.
    pane->Destroy();
    if (cloudCopy) BData(db, cloudCopy).Delete();
    note.Delete();
    return chosen;
}
