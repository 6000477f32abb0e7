// The Cloud list shows one folder at a time: the current folder is the Cloud root's TExtra, the
// list's filter keeps that folder's folders and entries, and the title shows the way down to it.
#include <wx/arrstr.h>

#include "cloud/CloudClient.h"
#include "cloud/CloudFolderTree.h"
#include "corekit/data/BData.h"
#include "corekit/data/BFilter.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"
#include "documents/RootTables.h"

void CloudClient::PrepareCloudList(SView* view) {
    if (view) view->AddListFilter(new BFilter(CloudFolderFilter, nullptr));
}

void CloudClient::ShowCloudFolder(SView* view, BData* folder, int cloudFolderId) {
    BDb* db = view && view->db ? view->db : m_db;
    int handle = 0;
    if (folder && folder->IsTable()) {
        handle = folder->GetId();
        cloudFolderId = folder->GetInt(Fid::TExtra);
    } else {
        handle = FindCloudFolderTable(db, cloudFolderId);
    }
    m_currentFolder = cloudFolderId;
    BData(db, db->GetTable(kCloudTable)).SetInt(Fid::TExtra, cloudFolderId);
    if (!view) return;
    std::vector<wxString> names;
    GetCloudFolderPath(db, handle, ResourceMenuName(kCloudTable), names, view->folderPath);
    if (STitle* bar = view->GetListPane() ? view->GetListPane()->GetTitleBar() : nullptr) {
        wxArrayString levels;
        for (const wxString& name : names) levels.push_back(name);
        bar->SetPath(levels);
    }
    view->ReloadList();
}
