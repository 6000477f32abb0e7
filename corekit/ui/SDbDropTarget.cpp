/*
 * Turns a drag over a record list or folder tree into a destination for the pending drag command.
 * While the pointer moves, OnDragOver only moves the selection and decides nothing. On release,
 * OnData fetches the data, compares its format with the type of the list or tree, and passes the
 * point to DecideDrop. That resolves the point through ListTarget or TreeTarget, writes folder and
 * database into the command set by SetPendingDrag, and cancels when the folder lies inside what is
 * dragged. The pending command must therefore be set before the drop arrives.
 */
#include "corekit/ui/SDbDropTarget.h"

#include <wx/treectrl.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/STreeItemData.h"

namespace {
// Shared by all drop targets of the process; while it is null DecideDrop cancels each drop.
BCommand* s_pendingDrag = nullptr;
bool s_highlighting = false;

// Wider than the test in ListTarget: the space right of a row's text highlights the row, but a
// drop there goes to the list's source table.
constexpr int kListRowHit = wxLIST_HITTEST_ONITEM | wxLIST_HITTEST_ONITEMRIGHT;
constexpr int kTreeItemHit = wxTREE_HITTEST_ONITEMBUTTON | wxTREE_HITTEST_ONITEM | wxTREE_HITTEST_ONITEMRIGHT;

// Whether the folder holds the item anywhere below it.
bool Holds(BDb* db, int folder, int item) { return BData(db, folder).IsTable() && BData::FindParentTable(db, folder, item); }

// With folder 10 holding folder 20, target 20 is inside 10, but 10 is not inside 20. Folder 0 and
// records that are no tables contain nothing.
bool IsInsideFolder(BDb* db, int folder, int target) {
    return folder && BData(db, folder).IsTable() && (target == folder || Holds(db, folder, target));
}
}  // namespace

void SDbDropTarget::SetPendingDrag(BCommand* command) { s_pendingDrag = command; }
BCommand* SDbDropTarget::GetPendingDrag() { return s_pendingDrag; }

wxDataFormat SDbDropTarget::FormatFor(int itemType) {
    wxString name;
    GetResourceText(itemType, Fid::ResShortName, name);
    return wxDataFormat(name);
}

wxDataFormat SDbDropTarget::FormatFor(const SListCtrl& list) { return FormatFor(list.GetTable().GetInt(Fid::TableType)); }

bool SDbDropTarget::IsHighlighting() { return s_highlighting; }

int SDbDropTarget::ItemType() const {
    if (list) return list->GetTable().GetInt(Fid::TableType);
    return tree && treeDb ? BData(treeDb, treeRoot).GetInt(Fid::TableType) : 0;
}

// The selection table is read from the command's own database if it has one, while the folders are
// walked in the target's database.
bool SDbDropTarget::IsInsideDragged(BDb* db, int target, const BCommand& drag) {
    if (!target) return false;
    if (target == drag.currentItem || IsInsideFolder(db, drag.currentItem, target)) return true;
    const BData selection(drag.db ? drag.db : db, drag.selectionTable);
    for (int i = 0; i < selection.TableSize(); ++i)
        if (IsInsideFolder(db, selection.TableGetAt(i), target)) return true;
    return false;
}

wxDragResult SDbDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
    if (suggested == wxDragCancel) return suggested;
    if (tree) HighlightTreeItem(wxPoint(x, y));
    if (list) {
        int flags = 0;
        const long row = list->HitTest(wxPoint(x, y), flags);
        if (row >= 0 && (flags & (kListRowHit | wxLIST_HITTEST_ONITEMSTATEICON))) list->SelectItem(row, true);
    }
    return suggested;
}

// The flag must enclose both calls, as each can raise selection events before it returns. In a
// multiple-selection tree the items passed earlier are unselected first, or they would stay
// selected.
void SDbDropTarget::HighlightTreeItem(const wxPoint& at) {
    int flags = 0;
    const wxTreeItemId item = tree->HitTest(at, flags);
    if (!item.IsOk() || !(flags & kTreeItemHit)) return;
    s_highlighting = true;
    if (tree->HasFlag(wxTR_MULTIPLE)) tree->UnselectAll();
    tree->SelectItem(item);
    s_highlighting = false;
}

// GetData comes first because it fills the data object that the format check then looks at.
wxDragResult SDbDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
    if (!GetData() || (!list && !tree)) return wxDragCancel;
    const wxDataObject* data = GetDataObject();
    if (!data || !data->IsSupported(FormatFor(ItemType()))) return wxDragCancel;
    return DecideDrop(wxPoint(x, y), suggested);
}

// The database is set even when the answer is false, since DecideDrop compares it with the
// command's.
bool SDbDropTarget::ListTarget(const wxPoint& at, int& target, BDb*& db) const {
    db = list->GetTable().GetDb();
    int flags = 0;
    const long row = list->HitTest(at, flags);
    if (row < 0 || !(flags & wxLIST_HITTEST_ONITEM)) {
        target = list->GetSourceTable();
        return true;
    }
    // A row that is no folder leaves the target as the dragging side made it.
    target = list->RecordAt(row);
    return target && BData(db, target).IsTable();
}

bool SDbDropTarget::TreeTarget(const wxPoint& at, int& target, BDb*& db) const {
    db = treeDb;
    int flags = 0;
    const wxTreeItemId item = tree->HitTest(at, flags);
    if (!item.IsOk() || !(flags & kTreeItemHit)) {
        target = treeRoot;
        return true;
    }
    const auto* data = dynamic_cast<const STreeItemData*>(tree->GetItemData(item));
    target = data ? data->value : 0;
    return true;
}

// The target is written before the check, so a cancelled drop leaves the refused folder in the
// command. The check is skipped if the command names another database than the one under the
// pointer, as record numbers are only comparable within one.
wxDragResult SDbDropTarget::DecideDrop(const wxPoint& at, wxDragResult suggested) {
    BCommand* drag = s_pendingDrag;
    if (!drag || (!list && !tree)) return wxDragCancel;
    int target = 0;
    BDb* db = nullptr;
    if (list ? ListTarget(at, target, db) : TreeTarget(at, target, db)) {
        drag->targetTable = target;
        drag->targetDb = db;
    }
    // A folder moved into itself or one of its subfolders would contain itself, and every walk
    // of the tree (saving, logging, showing) would never end.
    if (drag->targetDb == db && IsInsideDragged(db, drag->targetTable, *drag)) return wxDragCancel;
    return suggested;
}
