#include "corekit/ui/SDbDropTarget.h"

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"

namespace {
BCommand* s_pendingDrag = nullptr;

// Whether the folder holds the item anywhere below it.
bool Holds(BDb* db, int folder, int item) { return BData(db, folder).IsTable() && BData::FindParentTable(db, folder, item); }

bool IsInsideFolder(BDb* db, int folder, int target) {
    return folder && BData(db, folder).IsTable() && (target == folder || Holds(db, folder, target));
}
}  // namespace

void SDbDropTarget::SetPendingDrag(BCommand* command) { s_pendingDrag = command; }
BCommand* SDbDropTarget::GetPendingDrag() { return s_pendingDrag; }

wxDataFormat SDbDropTarget::FormatFor(const SListCtrl& list) {
    wxString name;
    GetResourceText(list.GetTable().GetInt(Fid::TableType), Fid::ResShortName, name);
    return wxDataFormat(name);
}

bool SDbDropTarget::IsInsideDragged(BDb* db, int target, const BCommand& drag) {
    if (!target) return false;
    if (target == drag.currentItem || IsInsideFolder(db, drag.currentItem, target)) return true;
    const BData selection(drag.db ? drag.db : db, drag.selectionTable);
    for (int i = 0; i < selection.TableSize(); ++i)
        if (IsInsideFolder(db, selection.TableGetAt(i), target)) return true;
    return false;
}

wxDragResult SDbDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
    if (suggested == wxDragCancel || !list) return suggested;
    int flags = 0;
    const long row = list->HitTest(wxPoint(x, y), flags);
    if (row >= 0 && (flags & (wxLIST_HITTEST_ONITEM | wxLIST_HITTEST_ONITEMRIGHT))) list->SelectItem(row, true);
    return suggested;
}

wxDragResult SDbDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested) {
    if (!GetData() || !list) return wxDragCancel;
    const wxDataObject* data = GetDataObject();
    if (!data || !data->IsSupported(FormatFor(*list))) return wxDragCancel;
    return DecideDrop(wxPoint(x, y), suggested);
}

wxDragResult SDbDropTarget::DecideDrop(const wxPoint& at, wxDragResult suggested) {
    BCommand* drag = s_pendingDrag;
    if (!drag || !list) return wxDragCancel;
    BDb* db = list->GetTable().GetDb();
    int flags = 0;
    const long row = list->HitTest(at, flags);
    if (row >= 0 && (flags & wxLIST_HITTEST_ONITEM)) {
        const int record = list->RecordAt(row);
        if (record && BData(db, record).IsTable()) {
            drag->targetTable = record;
            drag->targetDb = db;
        }
    } else {
        drag->targetTable = list->GetSourceTable();
        drag->targetDb = db;
    }
    // A folder moved into itself or one of its subfolders would contain itself, and every walk
    // of the tree (saving, logging, showing) would never end.
    if (drag->targetDb == db && IsInsideDragged(db, drag->targetTable, *drag)) return wxDragCancel;
    return suggested;
}
