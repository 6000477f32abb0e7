// Merging a previous version's table into the running library. The old folder is only read:
// nothing is rotated, repaired or logged there, and the shipped starter tables never stand in
// for a missing old table.
#include <wx/filefn.h>

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kTemporaryTableId = 1020;
constexpr int kBackupCountOption = 7527;
// Fields only the running library has; its items keep them whichever side of a pair wins.
const std::vector<int> kRunningOnlyFields = {9726, 9521};

// The old table from its file, else from the first of its numbered copies that reads; 0 when
// none holds any item. The table found is the caller's.
int ReadOldTable(BDb& db, const wxString& folder, int tableType, const wxString& name) {
    const int copies = Corekit::GetOptions().GetInt(kBackupCountOption);
    for (int k = 0; k <= copies; ++k) {
        BData table(&db, db.NewTable(kTemporaryTableId, tableType, name.wc_str(), true, 16));
        const wxString path = BData::BuildTablePath(folder, table.TableFileName(), k, ".kwmx");
        const bool read = wxFileExists(path) && table.LoadAndApply(path);
        // Nothing done to the merged items may reach the old file.
        table.SetTxLogged(false);
        table.SetString(Fid::TxPath, wxString());
        if (read && table.TableSize() > 0) return table.GetId();
        table.Delete();
    }
    return 0;
}
}  // namespace

bool KWDocument::MergeOldTable(const wxString& oldFolder, BDb& db, int tableType) {
    BData running(&db, db.GetTable(tableType));
    // Items of a table this build has no record type for are neither read nor dropped.
    if (!running.IsTable() || !IsRootTableOfThisBuild(tableType)) return false;
    // Named as the running table: a table without a record type has its file named after it.
    BData old(&db, ReadOldTable(db, oldFolder, tableType, running.TGetName()));
    if (!old.IsTable()) return false;
    // A running item newer than its old match replaces it; an unmatched one is added; an old
    // item that wins still takes the fields the previous version does not have.
    old.MergeTable(running, nullptr, true, false);
    old.MergeTable(running, &kRunningOnlyFields, false, false);
    const bool closed = CloseViewsOfTable(tableType);
    if (closed) ReplaceRootItems(running, old);
    old.Delete();
    return closed;
}

void KWDocument::ReplaceRootItems(BData& root, BData& source) {
    root.ClearTable(false);
    for (int i = source.TableSize() - 1; i >= 0; --i) {
        const int item = source.TableGetAt(i);
        source.TableRemoveAt(i);
        root.TableAddItem(item);
    }
    // Undo and redo would run commands naming the freed items, or other records that took
    // their handles since.
    ClearUndo();
}
