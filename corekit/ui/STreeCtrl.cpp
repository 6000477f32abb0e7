/*
 * Fills a tree control either from a database's folder hierarchy or from command resource ids, and
 * offers lookup, selection and editing by the id held in each item's data. SetRoot stores the
 * database and root, then builds the items and registers the drop target; the command methods need
 * AddCommandRoot to have run first. Both uses share FindItemById, which turns an id into an item
 * by walking the tree. Changes made here set `filling` for their duration, and event handlers read
 * that flag to ignore the resulting events.
 */
#include "corekit/ui/STreeCtrl.h"

#include <vector>
#include <wx/window.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/STreeItemData.h"

namespace {
wxString WithCount(const wxString& caption, int count) { return caption + wxString::Format(" (%d)", count); }

// The folders of a folder in the order the library sorts folders: by name.
std::vector<int> SortedSubFolders(BData& folder) {
    std::vector<int> folders;
    for (int handle : folder.TableItems())
        if (BData(folder.GetDb(), handle).IsTable()) folders.push_back(handle);
    // With none or one there is nothing to sort, which saves creating a scratch table in the
    // database.
    if (folders.size() < 2) return folders;
    // Sorted in a scratch table that holds the folders without owning them.
    BDb* db = folder.GetDb();
    BData scratch(db, db->NewTable(1, Sid::Table, L"", false, static_cast<int>(folders.size())));
    for (int handle : folders) scratch.TableAppend(handle);
    scratch.SortTable({Fid::TableName});
    // The sorted handles must be read back before Delete removes the table that holds them.
    folders = scratch.TableItems();
    scratch.Delete();
    return folders;
}
}  // namespace

STreeCtrl::STreeCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                     const wxValidator& validator, const wxString& name)
    : wxTreeCtrl(parent, id, pos, size, style, validator, name) {
    // SetImageList, unlike AssignImageList, leaves the ownership with the caller, so the shared
    // list outlives this tree.
    SetImageList(ResourceIcons().GetImageList());
}

void STreeCtrl::SetRoot(const wxString& caption, BDb* database, int root) {
    // The fields come first: Refill and EnableDrop read them, and both do nothing while the
    // database or the root handle is missing.
    rootCaption = caption;
    db = database;
    rootHandle = root;
    Refill();
    EnableDrop();
}

void STreeCtrl::Refill() {
    if (!db || !rootHandle) return;
    Filling quiet(*this);
    Fill();
}

void STreeCtrl::Fill() {
    if (!db || !rootHandle) return;
    Filling quiet(*this);
    // Remembered as an id, since DeleteAllItems invalidates the item handles. In a multiple
    // selection only the first selected folder is restored.
    const int selected = GetSelectedId();
    DeleteAllItems();
    SetImageList(ResourceIcons().GetImageList());
    BData root(db, rootHandle);
    const wxTreeItemId rootItem =
        AddRoot(WithCount(rootCaption, root.TableSize()), root.GetIconIndex(), -1, new STreeItemData(rootHandle));
    SetItemBold(rootItem);
    AddFolderItems(rootItem, root);
    Expand(rootItem);
    // A folder that is gone is not found, and the tree is then left without a selection.
    if (selected) {
        const wxTreeItemId item = FindItemById(rootItem, selected);
        if (item.IsOk()) SelectItemKeepFocus(item);
    }
}

void STreeCtrl::AddFolderItems(const wxTreeItemId& parent, BData& folder) {
    Filling quiet(*this);
    for (int handle : SortedSubFolders(folder)) {
        BData sub(db ? db : folder.GetDb(), handle);
        const wxString name = sub.TGetName();
        const wxTreeItemId item = AppendItem(parent, showCounts ? WithCount(name, sub.TableSize()) : name,
                                             sub.GetIconIndex(), -1, new STreeItemData(handle));
        // The subfolders go in before Expand, because an item without children cannot be opened.
        // The stored state of a folder without subfolders therefore has no visible effect.
        AddFolderItems(item, sub);
        if (sub.GetInt(Fid::TExpanded) == 1) Expand(item);
    }
}

void STreeCtrl::EnableDrop() {
    if (!db || !rootHandle) return;
    // The root's table type chooses the data format. STreeView::RunDrag derives its format from
    // the dragged item's type in the same way, so the two match when the types are equal.
    const int itemType = BData(db, rootHandle).GetInt(Fid::TableType);
    auto* target = new SDbDropTarget(new wxCustomDataObject(SDbDropTarget::FormatFor(itemType)));
    target->tree = this;
    target->treeDb = db;
    target->treeRoot = rootHandle;
    // The window takes ownership of the target and deletes the one it had, so repeated SetRoot
    // calls do not pile up targets.
    SetDropTarget(target);
}

wxTreeItemId STreeCtrl::AppendCommand(const wxTreeItemId& parent, int rid) {
    return AppendItem(parent, ResourceShortName(rid), ResourceIcons().GetIconIndex(rid), -1, new STreeItemData(rid));
}

void STreeCtrl::AddCommandRoot(int rid) {
    Filling quiet(*this);
    const wxTreeItemId root =
        AddRoot(ResourceShortName(rid), ResourceIcons().GetIconIndex(rid), -1, new STreeItemData(rid));
    Expand(root);
}

void STreeCtrl::AddCommandGroup(int rid, const wxArrayInt& childRids, bool expand) {
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk()) return;
    Filling quiet(*this);
    const wxTreeItemId group = AppendCommand(root, rid);
    for (int child : childRids) AddCommandItem(group, child);
    if (expand)
        Expand(group);
    else
        Collapse(group);
    // Repeated here because AddCommandRoot ran while the root had no children and could not open.
    Expand(root);
}

wxTreeItemId STreeCtrl::AddCommandItem(const wxTreeItemId& parent, int rid) {
    if (!parent.IsOk()) return {};
    return AppendCommand(parent, rid);
}

wxTreeItemId STreeCtrl::GetSelectedItem() const {
    // wxWidgets allows GetSelection only for single-selection trees; with wxTR_MULTIPLE the first
    // entry of GetSelections stands for the selection.
    if (!HasFlag(wxTR_MULTIPLE)) return GetSelection();
    wxArrayTreeItemIds items;
    return GetSelections(items) > 0 ? items[0] : wxTreeItemId();
}

int STreeCtrl::IdOf(const wxTreeItemId& item) const {
    if (!item.IsOk()) return 0;
    const auto* data = dynamic_cast<const STreeItemData*>(GetItemData(item));
    return data ? data->value : 0;
}

int STreeCtrl::GetSelectedId() const { return IdOf(GetSelectedItem()); }

int STreeCtrl::GetSelectedParentId() const {
    const wxTreeItemId item = GetSelectedItem();
    // The root has no parent, so a selected root gives 0, just like no selection at all.
    return item.IsOk() ? IdOf(GetItemParent(item)) : 0;
}

wxTreeItemId STreeCtrl::FindItemById(const wxTreeItemId& start, int id) const {
    if (!start.IsOk()) return {};
    // The data test matters for id 0: IdOf also returns 0 for an item without data, which must not
    // count as a match.
    if (IdOf(start) == id && GetItemData(start)) return start;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(start, cookie); child.IsOk(); child = GetNextChild(start, cookie)) {
        const wxTreeItemId found = FindItemById(child, id);
        if (found.IsOk()) return found;
    }
    return {};
}

void STreeCtrl::ClearSelection() {
    if (HasFlag(wxTR_MULTIPLE))
        UnselectAll();
    else if (GetSelection().IsOk())
        Unselect();
}

void STreeCtrl::ClearSelectionQuiet() {
    Filling quiet(*this);
    ClearSelection();
}

bool STreeCtrl::SelectId(int id) {
    Filling quiet(*this);
    const wxTreeItemId selected = GetSelectedItem();
    // Clearing reports false. An id that is not found also gives false, but leaves the selection
    // as it was.
    if (id == 0 && selected.IsOk()) {
        ClearSelection();
        return false;
    }
    const wxTreeItemId item = FindItemById(GetRootItem(), id);
    if (item.IsOk() && item != selected) {
        // In a wxTR_MULTIPLE tree SelectItem adds to the selection, so the old one has to be
        // cleared first.
        ClearSelection();
        SelectItemKeepFocus(item);
    }
    return item.IsOk();
}

void STreeCtrl::SelectItemKeepFocus(const wxTreeItemId& item) {
    wxWindow* focused = wxWindow::FindFocus();
    SelectItem(item);
    // Selecting may move the focus to the tree; it goes back to the window that had it.
    if (focused && focused != this) focused->SetFocus();
}

void STreeCtrl::SelectItemQuiet(const wxTreeItemId& item, bool keepEvents) {
    const bool was = filling;
    // keepEvents leaves `filling` as it is, so inside a running fill the selection stays quiet
    // even with keepEvents true.
    if (!keepEvents) filling = true;
    if (item.IsOk() && item != GetSelectedItem()) {
        ClearSelection();
        SelectItemKeepFocus(item);
    }
    filling = was;
}

bool STreeCtrl::GetChildIds(int parentId, wxArrayInt& out) const {
    const wxTreeItemId parent = FindItemById(GetRootItem(), parentId);
    if (!parent.IsOk()) return false;
    // Cleared only after the parent is found; on false the caller's array is unchanged.
    out.clear();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
        out.push_back(IdOf(child));
    return true;
}

bool STreeCtrl::EnsureChild(int parentId, int childId) {
    const wxTreeItemId parent = FindItemById(GetRootItem(), parentId);
    if (!parent.IsOk()) return false;
    wxTreeItemIdValue cookie;
    bool present = false;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk() && !present;
         child = GetNextChild(parent, cookie))
        present = FindItemById(child, childId).IsOk();
    if (!present) {
        Filling quiet(*this);
        AddCommandItem(parent, childId);
    }
    return true;
}

bool STreeCtrl::DeleteChild(int parentId, int childId) {
    const wxTreeItemId parent = FindItemById(GetRootItem(), parentId);
    if (!parent.IsOk()) return false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie)) {
        const wxTreeItemId item = FindItemById(child, childId);
        if (item.IsOk()) {
            Filling quiet(*this);
            Delete(item);
            // Returning at once matters: the loop's child and cookie may refer to the item just
            // deleted. The match can lie at any depth below the parent, and its own subitems go
            // with it.
            return true;
        }
    }
    return false;
}
