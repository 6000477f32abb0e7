// Add-ons: the maker's list, their files in the data folder's "Updates/", and merging them into
// (or taking them out of) the library tables.
#include <functional>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BMatchIndex.h"
#include "documents/AddOnFiles.h"
#include "documents/DocumentCloud.h"
#include "documents/KWDocument.h"

namespace {
std::function<void(int)>& AddOnsHook() {
    static std::function<void(int)> hook;
    return hook;
}

// Deletes the library items still equal, in every stored field, to an add-on item: a record the
// brewer changed after installing is the brewer's own and stays. A folder goes once it is empty.
void RemoveUnchanged(BData& library, const BData& addOn) {
    BDb* db = library.GetDb();
    BMatchIndex index(library);
    for (int handle : addOn.TableItems()) {
        const BData item(db, handle);
        if (!item.IsValid()) continue;
        if (item.IsTable()) {
            BData folder(db, library.FindSubTableByName(item.GetName()));
            if (!folder.IsValid()) continue;
            RemoveUnchanged(folder, item);
            if (folder.TableSize() == 0) library.TableDeleteItem(folder.GetId());
            continue;
        }
        if (const int unchanged = index.FindEqual(item)) {
            index.Removed(unchanged);
            library.TableDeleteItem(unchanged);
        }
    }
}

// The add-on's table, read from its file; deleted with its records when the install ends.
class AddOnTable {
public:
    AddOnTable(BDb& db, int tableType) : m_table(&db, db.NewTable(tableType, tableType, L"Add-on", true, 16)) {}
    ~AddOnTable() { m_table.Delete(); }
    AddOnTable(const AddOnTable&) = delete;
    AddOnTable& operator=(const AddOnTable&) = delete;
    BData& Get() { return m_table; }

private:
    BData m_table;
};
}  // namespace

bool KWDocument::FetchIntoUpdates(const wxString& source, const wxString& localName, wxString& localPath) {
    if (!m_cloud) return false;
    const wxString folder = m_dataFolder + "Updates/";
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL)) return false;
    localPath = folder + localName;
    // A failed transfer leaves the copy of an earlier download as it was.
    const wxString transfer = localPath + ".part";
    if (m_cloud->FetchFile(source, transfer) != 0) {
        if (wxFileExists(transfer)) wxRemoveFile(transfer);
        return false;
    }
    // In the same folder a rename is the whole move; a file that cannot take its place (a folder
    // of that name, no rights) is no download.
    if (wxRename(transfer, localPath) != 0) {
        wxRemoveFile(transfer);
        return false;
    }
    return true;
}

bool KWDocument::DownloadFile(const wxString& source, wxString& localPath, const wxString& localName) {
    wxString name;
    if (!localName.empty() && IsFullAddress(source)) {
        name = localName;
        if (!IsBareFileName(name)) return false;
    } else if (!AddOnLocalName(source, name)) {
        return false;
    }
    return FetchIntoUpdates(source, name, localPath);
}

bool KWDocument::GetAddOnList(std::vector<wxString>& names, std::vector<wxString>& files, std::vector<int>& categories) {
    wxString text;
    if (!m_cloud || m_cloud->FetchText("/Plugin/plugins3.txt", text) != 0 || text.empty()) return false;
    for (const AddOnEntry& entry : ParseAddOnList(text)) {
        names.push_back(entry.name);
        files.push_back(entry.file);
        categories.push_back(entry.category);
    }
    return !names.empty();
}

bool KWDocument::InstallAddOn(const wxString& path, int tableType, bool install) {
    if (!wxFileExists(path)) return false;
    AddOnTable addOn(m_db, tableType);
    if (!addOn.Get().LoadAndApply(path)) return false;
    const int type = addOn.Get().GetInt(Fid::TableType);
    BData library(&m_db, m_db.GetTable(type));
    if (!library.IsTable() || library.GetInt(Fid::TableType) != type) return false;
    if (type == GrainField::TypeId) FixGrainPhases(addOn.Get());
    if (install) {
        library.MergeTable(addOn.Get(), nullptr, true, true);
    } else {
        RemoveUnchanged(library, addOn.Get());
    }
    RefreshViews(static_cast<BCommand*>(nullptr));
    return true;
}

bool KWDocument::ShowAddOns(int tableType) {
    if (!AddOnsHook()) return false;
    AddOnsHook()(tableType > 0 ? AddOnCategoryIndex(tableType) : -1);
    // Installed add-ons may have changed any library table.
    RefreshViews(static_cast<BCommand*>(nullptr));
    return true;
}

bool KWDocument::ShowAddOns(BDb* db, int tableId) {
    const BData table(db, db ? db->GetTable(tableId) : 0);
    return ShowAddOns(table.IsTable() ? table.GetInt(Fid::TableType) : tableId);
}

void KWDocument::SetAddOnsHook(std::function<void(int)> hook) { AddOnsHook() = std::move(hook); }
