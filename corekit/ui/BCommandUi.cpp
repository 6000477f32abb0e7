// The command members that read windows: selections from the issuing list or preview view, and
// popup menus placed at the control that raised the command.
#include "corekit/ui/BCommandUi.h"

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SMenu.h"
#include "corekit/ui/SView.h"

namespace {
constexpr const char* kFile = "Corekit/BCommand.cpp";
constexpr int kMenuItemHeight = 16;

// An empty "Selections" table that lists the records without owning them.
BData NewSelectionTable(BDb* db) { return BData(db, db->NewTable(1, 0, L"Selections", false, 16)); }
}  // namespace

void BCommand::GetSelections() {
    // A view that previews one record without a list of its own: that record is the selection.
    const int previewed = view && !view->GetListTable() ? view->GetPreviewRecord() : 0;
    BDb* source = previewed ? (db ? db : view->db) : db;
    BData record(source, previewed);
    if (record.IsValid()) {
        selectionCount = 1;
        currentItem = previewed;
        db = source;
        BData table = NewSelectionTable(db);
        table.TableAddItem(previewed);
        table.SetInt(Fid::TableType, record.GetSchemaId());
        selectionTable = table.GetId();
        return;
    }
    if (!db || selectionCount <= 0 || !listCtrl) {
        SAssert(false, kFile, 109, __DATE__);
        return;
    }
    BData table = NewSelectionTable(db);
    for (int handle : listCtrl->GetSelectedRecords()) table.TableAddItem(handle);
    table.SetInt(Fid::TableType, BData(db, table.TableGetAt(0)).GetSchemaId());
    selectionTable = table.GetId();
}

void BCommand::DuplicateSelections() {
    GetSelections();
    BData table(db, selectionTable);
    if (!table.IsTable()) return;
    if (table.TableSize() == 1 && currentItem) {
        currentItem = BData(db, currentItem).Duplicate();
        table.TableSetAt(0, currentItem);
        return;
    }
    for (int i = 0; i < table.TableSize(); ++i) table.TableSetAt(i, BData(db, table.TableGetAt(i)).Duplicate());
}

wxPoint PopupMenuPosition(const wxRect& window, int itemCount, bool atTop) {
    const int x = window.x + window.width - 26;
    const int y = atTop ? window.y : window.y + window.height - 1 - kMenuItemHeight * itemCount;
    return {x, y};
}

wxRect PopupAnchorRect(const wxWindow* window) {
    wxRect rect = window->GetRect();
    // A button's menu opens beside its label, not its full width.
    if (const auto* button = dynamic_cast<const SButton*>(window)) rect.width = button->GetLabelSize().x + 73;
    return rect;
}

bool BCommand::PopupMenu(const int* menuIds, bool atTop, const wxString& title) {
    if (!frame) return false;
    std::unique_ptr<SMenu> menu = NewMenu(menuIds, title);
    if (!popupWindow) return frame->PopupMenu(menu.get(), 100, 100);
    wxWindow* host = popupWindow->GetParent() ? popupWindow->GetParent() : frame;
    const int items = static_cast<int>(menu->GetMenuItemCount());
    return host->PopupMenu(menu.get(), PopupMenuPosition(PopupAnchorRect(popupWindow), items, atTop));
}
