// The folders of the cloud list. A cloud folder is a local folder under the Cloud root table
// whose TExtra holds the service's id of the folder; the CloudFolder records (one per folder of
// the service) give each id its parent. The recipes of a folder are Cloud entries whose folder
// field holds its id, kept in the Cloud root table or in the folder itself.
#include <set>

#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "documents/CloudFolderWalk.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
// Local folders nest no deeper than this.
constexpr int kMaxFolderDepth = 256;

int FindFolderIn(const BData& table, int cloudFolderId, int depth) {
    if (depth > kMaxFolderDepth) return 0;
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        if (!item.IsTable()) continue;
        if (item.GetInt(Fid::TExtra) == cloudFolderId) return handle;
        if (const int found = FindFolderIn(item, cloudFolderId, depth + 1)) return found;
    }
    return 0;
}

// The folder's recipes are copied, not linked: the copy lives on after the cloud list is
// refilled from the service.
int CopyFolder(BDb* db, const BData& folder, int depth, std::set<int>& path) {
    BData copy(db, db->NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Folder", true, 16));
    copy.SetString(Fid::TableName, folder.TGetName());
    const int id = folder.GetInt(Fid::TExtra);
    const BData root(db, db->GetTable(CloudField::TypeId));
    std::vector<int> items = folder.TableItems();
    if (id != 0 && root.GetId() != folder.GetId()) {
        for (int handle : root.TableItems()) {
            const BData entry(db, handle);
            if (!entry.IsTable() && entry.GetInt(CloudField::Folder) == id) items.push_back(handle);
        }
        // Subfolders the service knows that lie beside the folder rather than in it.
        const BData folders(db, db->GetTable(CloudFolderField::TypeId));
        for (int handle : folders.TableItems()) {
            const BData record(db, handle);
            if (record.GetInt(CloudFolderField::Parent) != id) continue;
            if (const int local = FindFolderIn(root, record.GetInt(CloudFolderField::Id), 0)) items.push_back(local);
        }
    }
    std::set<int> copied;
    for (int handle : items) {
        if (!copied.insert(handle).second || handle == folder.GetId()) continue;
        const BData item(db, handle);
        if (item.IsTable()) {
            // A loop of parents from the service would nest the same folders again and again.
            const int itemId = item.GetInt(Fid::TExtra);
            if (!IsCloudFolder(item) || depth >= kMaxFolderDepth || (itemId != 0 && path.contains(itemId))) continue;
            if (itemId != 0) path.insert(itemId);
            copy.TableAppend(CopyFolder(db, item, depth + 1, path));
            path.erase(itemId);
        } else if (item.GetSchemaId() == CloudField::TypeId) {
            const BData recipe(db, item.GetInt(CloudField::Recipe));
            if (recipe.IsValid()) copy.TableAppend(recipe.Duplicate());
        }
    }
    return copy.GetId();
}
}  // namespace

int KWDocument::FindCloudFolderRecord(BDb* db, int cloudFolderId) const {
    if (!db || cloudFolderId == 0) return 0;
    return FindFolderIn(BData(db, db->GetTable(CloudField::TypeId)), cloudFolderId, 0);
}

bool KWDocument::ContainsCloudFolder(BDb* db, const BData& list, int cloudFolderId) const {
    if (cloudFolderId == 0) return false;
    for (int handle : list.TableItems()) {
        const BData item(db, handle);
        const int id = item.GetInt(Fid::TExtra);
        if (item.IsTable() && IsCloudFolder(item) && id != 0 && CloudFolderContains(db, id, cloudFolderId)) return true;
    }
    return false;
}

int KWDocument::CopyCloudFolder(BDb* db, const BData& folder) {
    std::set<int> path;
    if (const int id = folder.GetInt(Fid::TExtra)) path.insert(id);
    return CopyFolder(db, folder, 0, path);
}

void KWDocument::ResetCloudFolderView(BDb* db, int cloudFolderId) {
    BData root(db, db->GetTable(CloudField::TypeId));
    if (cloudFolderId != 0 && CloudFolderContains(db, cloudFolderId, root.GetInt(Fid::TExtra))) root.SetInt(Fid::TExtra, 0);
}
