#pragma once
#include <wx/dnd.h>

class BCommand;
class BDb;
class SListCtrl;

// The drop target of a record list: it accepts data of the format named after the list's item
// type and writes the destination folder and its database into the pending drag command. A
// folder is never dropped into itself or anywhere inside itself.
class SDbDropTarget : public wxDropTarget {
public:
    explicit SDbDropTarget(wxDataObject* data) : wxDropTarget(data) {}

    // The drag command the dragging side started; not owned. Null when no drag is under way.
    static void SetPendingDrag(BCommand* command);
    static BCommand* GetPendingDrag();
    // The custom format of a list's records: the Short Name of its item type.
    static wxDataFormat FormatFor(const SListCtrl& list);
    // True when the target is a dragged folder (the command's current item or a folder of its
    // selection table) or lies anywhere inside one.
    static bool IsInsideDragged(BDb* db, int target, const BCommand& drag);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDrop(wxCoord, wxCoord) override { return true; }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // The drop at a point of the list once the data is known to be ours: writes the target into
    // the pending command and answers the suggested result, or cancel for a refused target.
    wxDragResult DecideDrop(const wxPoint& at, wxDragResult suggested);

    SListCtrl* list = nullptr;  // not owned; the tree target comes with the folder tree
};
