/*
 * Lets a cloud list view climb one folder at a time: the shown table gives the current folder's
 * id, the local folder with that id gives its parent, and the cloud object shows that parent.
 */
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentCloud.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"

namespace {
constexpr int kCloudFolderParent = 9571;
}

// The current cloud folder is kept in the TExtra of the table the cloud list shows.
int KWDocument::CurrentCloudFolder(SView* view) {
    // 0 stands for the root and for other kinds of view; neither handles back.
    if (!view || view->viewType != kCloudTable) return 0;
    return BData(&m_db, view->GetListTable()).GetInt(Fid::TExtra);
}

bool KWDocument::HandlesBackInView(SView* view) { return CurrentCloudFolder(view) != 0; }

void KWDocument::GoBackInView(SView* view) {
    const int current = CurrentCloudFolder(view);
    if (current == 0 || !m_cloud) return;
    const int folder = m_cloud->FindCloudFolder(&m_db, current);
    if (!folder) return;
    m_cloud->ShowCloudFolder(view, nullptr, BData(&m_db, folder).GetInt(kCloudFolderParent));
}
