// Closing the views that show records of a root table before the table is replaced whole (a
// recovery restore, the previous version's import): the records they hold are about to be freed.
#include <set>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"

namespace {
void CollectItems(const BData& folder, std::set<int>& handles) {
    for (int item : folder.TableItems()) {
        handles.insert(item);
        if (const BData child(folder.GetDb(), item); child.IsTable()) CollectItems(child, handles);
    }
}

// A list of the root table itself stays: it is reloaded with the table's new items.
bool ShowsAnyOf(SView& view, const std::set<int>& handles) {
    for (int shown : {view.GetEditorRecord(), view.GetPreviewRecord(), view.folder.GetId()})
        if (shown && handles.count(shown)) return true;
    return false;
}
}  // namespace

bool KWDocument::CloseViewsOfTable(int tableType) {
    const BData root(&m_db, m_db.GetTable(tableType));
    if (!root.IsTable()) return true;
    std::set<int> handles;
    CollectItems(root, handles);
    // Each close unregisters its view, so the walk goes over a copy.
    const std::vector<wxWindow*> windows = GetWindows();
    for (wxWindow* window : windows) {
        auto* view = dynamic_cast<SView*>(window);
        if (!view || !IsWindowOpen(view) || view->db != &m_db || !ShowsAnyOf(*view, handles)) continue;
        if (!view->Close()) return false;
    }
    return true;
}
