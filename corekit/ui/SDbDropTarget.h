#pragma once
#include <wx/dnd.h>

class BCommand;
class BDb;
class SListCtrl;
class wxTreeCtrl;

// The drop target of a record list or a folder tree: it accepts data of the format named after
// the item type and writes the destination folder and its database into the pending drag
// command. While a drag passes over, the row or tree item under the pointer is highlighted. A
// folder is never dropped into itself or anywhere inside itself.
class SDbDropTarget : public wxDropTarget {
public:
    explicit SDbDropTarget(wxDataObject* data) : wxDropTarget(data) {}

    // The drag command the dragging side started; not owned. Null when no drag is under way.
    static void SetPendingDrag(BCommand* command);
    static BCommand* GetPendingDrag();
    // The custom format of a type's records: the Short Name of the type.
    static wxDataFormat FormatFor(int itemType);
    static wxDataFormat FormatFor(const SListCtrl& list);
    // True while the target selects the tree item under the pointer: the tree's selection
    // handlers leave that selection alone (it is no user's choice of a folder).
    static bool IsHighlighting();
    // True when the target is a dragged folder (the command's current item or a folder of its
    // selection table) or lies anywhere inside one.
    static bool IsInsideDragged(BDb* db, int target, const BCommand& drag);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDrop(wxCoord, wxCoord) override { return true; }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // The drop at a point of the list or tree once the data is known to be ours: writes the
    // target into the pending command and answers the suggested result, or cancel for a refused
    // target.
    wxDragResult DecideDrop(const wxPoint& at, wxDragResult suggested);

    // One of the two is set; neither is owned. A tree's items carry STreeItemData handles; off
    // its items the drop goes to the tree's root table.
    SListCtrl* list = nullptr;
    wxTreeCtrl* tree = nullptr;
    BDb* treeDb = nullptr;
    int treeRoot = 0;

private:
    int ItemType() const;
    void HighlightTreeItem(const wxPoint& at);
    // The folder under the point and its database; false when the point leaves the target as it is.
    bool ListTarget(const wxPoint& at, int& target, BDb*& db) const;
    bool TreeTarget(const wxPoint& at, int& target, BDb*& db) const;
};
