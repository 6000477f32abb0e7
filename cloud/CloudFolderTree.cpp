/*
 * Keeps cloud folders in two forms joined by the folder id: flat records with name, id and parent,
 * and folder tables lying side by side in the Cloud table with the id in TExtra. Nesting exists
 * only in the records' parent field, so the filter, the path and the copy look up the records. A
 * reply's list is read into the records first, then SyncCloudFolderTables brings the tables into
 * line; the other way round it would work from the old list.
 */
#include "cloud/CloudFolderTree.h"

#include <algorithm>
#include <set>

#include "cloud/CloudRequest.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "documents/CloudFields.h"
#include "documents/RootTables.h"

namespace {
constexpr int kFolderTableGrowth = 5;
constexpr int kRecipeFolder = 7372;
constexpr int kRecipeFolderGrowth = 16;

bool IsFolderTable(const BData& item) { return item.IsTable() && item.GetInt(Fid::TableType) == kCloudTable; }

int CopyStructure(BDb* db, const BData& folder, std::set<int>& path) {
    const int id = folder.GetInt(Fid::TableType) == kCloudTable && folder.GetId() != db->GetTable(kCloudTable)
                       ? folder.GetInt(Fid::TExtra)
                       : 0;
    BData copy(db, db->NewTable(kRecipeFolder, kRecipeFolder, folder.TGetName().wc_str(), true, kRecipeFolderGrowth));
    copy.SetInt(Fid::TExpanded, 1);
    copy.SetInt(Fid::TExtra, id);
    // Each level scans the whole Cloud table, since the folder tables all lie there, and takes
    // those whose parent is this id: with 3 under 0 and 7 under 3, the top call copies 3, whose
    // own call copies 7.
    for (int handle : BData(db, db->GetTable(kCloudTable)).TableItems()) {
        const BData item(db, handle);
        if (!IsFolderTable(item)) continue;
        const int itemId = item.GetInt(Fid::TExtra);
        const int record = FindCloudFolderOf(db, itemId);
        // The path holds the ids of the branch being copied, so a folder that is its own ancestor
        // ends the recursion. The insert comes last so that only folders about to be copied enter
        // it.
        if (!record || BData(db, record).GetInt(CloudFolderField::Parent) != id || !path.insert(itemId).second) continue;
        copy.TableAppend(CopyStructure(db, item, path));
        path.erase(itemId);
    }
    return copy.GetId();
}
}  // namespace

void ReadCloudFolderList(CloudRequest& request, BDb* db) {
    BData(db, db->GetTable(kCloudFolderTable)).ClearTable(false);
    wxString name;
    while (request.ReadLine(name)) {
        // Read into locals one by one, because C++ leaves the evaluation order of arguments open
        // and the reply gives id, parent and private flag in that order.
        const int id = request.ReadInt();
        const int parent = request.ReadInt();
        AppendCloudFolder(db, name, id, parent, request.ReadInt());
    }
}

int AppendCloudFolder(BDb* db, const wxString& name, int id, int parent, int privateFlag) {
    BData record(db, db->NewRecordById(CloudFolderField::TypeId));
    record.SetString(CloudField::Name, name);
    record.SetInt(CloudFolderField::Id, id);
    record.SetInt(CloudFolderField::Parent, parent);
    record.SetInt(CloudField::Private, privateFlag);
    BData(db, db->GetTable(kCloudFolderTable)).TableAppend(record.GetId());
    return record.GetId();
}

int FindCloudFolderTable(BDb* db, int folderId) {
    if (!db || folderId == 0) return 0;
    for (int handle : BData(db, db->GetTable(kCloudTable)).TableItems()) {
        const BData item(db, handle);
        if (IsFolderTable(item) && item.GetInt(Fid::TExtra) == folderId) return handle;
    }
    return 0;
}

int AddCloudFolderTable(BDb* db, const BData& folderRecord) {
    BData table(db, db->NewTable(kCloudTable, kCloudTable, folderRecord.GetStringValue(CloudField::Name).wc_str(), false,
                                 kFolderTableGrowth));
    // Without the id here FindCloudFolderTable would miss the table, and the next sync would treat
    // it as unlisted.
    table.SetInt(Fid::TExtra, folderRecord.GetInt(CloudFolderField::Id));
    BData(db, db->GetTable(kCloudTable)).TableAddItem(table.GetId());
    return table.GetId();
}

int SyncCloudFolderTables(BDb* db, const std::function<void(int entry)>& moveToTop) {
    std::set<int> listed;
    for (int handle : BData(db, db->GetTable(kCloudFolderTable)).TableItems()) {
        const BData record(db, handle);
        const int id = record.GetInt(CloudFolderField::Id);
        listed.insert(id);
        if (!FindCloudFolderTable(db, id)) AddCloudFolderTable(db, record);
    }
    BData root(db, db->GetTable(kCloudTable));
    // A copy of the handles, as deleting changes the table during the walk. With 3 and 7 listed,
    // the table of folder 9 is deleted and a recipe in 9 goes to moveToTop; one with folder 0 is
    // left alone.
    const std::vector<int> items = root.TableItems();
    int deleted = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const BData item(db, *it);
        if (IsFolderTable(item)) {
            if (!listed.contains(item.GetInt(Fid::TExtra)) && root.TableDeleteItem(*it)) ++deleted;
        } else if (item.GetSchemaId() == CloudField::TypeId) {
            const int folder = item.GetInt(CloudField::Folder);
            if (folder > 0 && !listed.contains(folder)) moveToTop(*it);
        }
    }
    return deleted;
}

bool CloudFolderFilter(int record, void* userData) {
    const auto* table = static_cast<const BData*>(userData);
    if (!table) return false;
    BDb* db = table->GetDb();
    const int current = table->IsTable() ? table->GetInt(Fid::TExtra) : 0;
    const BData item(db, record);
    if (IsFolderTable(item)) {
        // A folder table without a record stays hidden, its parent being unknown.
        const int folderRecord = FindCloudFolderOf(db, item.GetInt(Fid::TExtra));
        return folderRecord && BData(db, folderRecord).GetInt(CloudFolderField::Parent) == current;
    }
    return item.GetInt(CloudField::Folder) == current;
}

void GetCloudFolderPath(BDb* db, int folderTable, const wxString& topName, std::vector<wxString>& names,
                        std::vector<int>& handles) {
    names.clear();
    handles.clear();
    std::set<int> passed;
    // Collected from the bottom up, turned round at the end.
    if (folderTable) {
        int record = FindCloudFolderOf(db, BData(db, folderTable).GetInt(Fid::TExtra));
        // The + 1 keeps a level free for topName; a chain that is too deep loses its upper
        // folders, not the current one.
        while (record && names.size() + 1 < kMaxCloudPathLevels) {
            const BData folder(db, record);
            const int id = folder.GetInt(CloudFolderField::Id);
            if (!passed.insert(id).second) break;
            names.push_back(folder.GetStringValue(CloudField::Name));
            handles.push_back(FindCloudFolderTable(db, id));
            const int parent = folder.GetInt(CloudFolderField::Parent);
            record = parent ? FindCloudFolderOf(db, parent) : 0;
        }
    }
    names.push_back(topName);
    handles.push_back(0);
    std::reverse(names.begin(), names.end());
    std::reverse(handles.begin(), handles.end());
}

int CopyCloudFolderStructure(BDb* db, int folder) {
    const BData top(db, folder);
    if (!db || !top.IsTable()) return 0;
    std::set<int> path;
    // The starting folder's id goes in first, so that a parent loop leading back to it does not
    // copy it again.
    if (const int id = top.GetInt(Fid::TExtra); top.GetId() != db->GetTable(kCloudTable)) path.insert(id);
    return CopyStructure(db, top, path);
}
