// Folder paths, the location text kept with each archived recipe.
#include "corekit/data/BData.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

wxString KWDocument::GetFolderPath(SView* view, int folder) {
    wxString path = "/";
    BData root(&m_db, m_db.GetTable(RecipeField::TypeId));
    // Inside a list of an opened file the path starts with the file.
    if (view && IsWindowOpen(view) && view->GetListCtrl() && !view->filePath.empty()) {
        BData shown(view->db, view->GetListTable());
        if (shown.IsTable()) {
            root = shown;
            path = view->filePath + "://";
        }
    }
    if (folder == root.GetId()) return path;
    FindFolderPath(root, folder, path);
    return path;
}

// Depth first in item order; the root itself adds nothing.
bool KWDocument::FindFolderPath(const BData& root, int folder, wxString& path) const {
    for (int handle : root.TableItems()) {
        BData child(root.GetDb(), handle);
        if (!child.IsTable()) continue;
        wxString inner = path + child.GetStringValue(Fid::TableName) + "/";
        if (handle == folder || FindFolderPath(child, folder, inner)) {
            path = inner;
            return true;
        }
    }
    return false;
}
