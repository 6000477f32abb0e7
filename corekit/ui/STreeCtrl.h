#pragma once
#include <wx/treectrl.h>

class BData;
class BDb;

// A tree of the folders of a database (a root folder and every folder below it, each with its
// item count) or of commands by resource id (groups of commands under a root). Each item carries
// an STreeItemData: a folder's record handle or a command's resource id. Whatever the program
// itself does to the tree runs with `filling` set, so that its selection handlers can tell a
// programmatic selection from the user's.
class STreeCtrl : public wxTreeCtrl {
public:
    STreeCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxTR_HAS_BUTTONS, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "_STreeCtrl");

    // Folder trees.
    void SetRoot(const wxString& caption, BDb* db, int rootHandle);
    void Refill();
    // Rebuilds every item from the database, keeping the selected folder when it still exists.
    void Fill();
    // Appends the folders of the folder under parent, sorted by name, recursively.
    void AddFolderItems(const wxTreeItemId& parent, BData& folder);
    void EnableDrop();

    // Command trees.
    void AddCommandRoot(int rid);
    void AddCommandGroup(int rid, const wxArrayInt& childRids, bool expand);
    wxTreeItemId AddCommandItem(const wxTreeItemId& parent, int rid);

    wxTreeItemId GetSelectedItem() const;
    int GetSelectedId() const;
    int GetSelectedParentId() const;
    // The data of an item; 0 for an item without data.
    int IdOf(const wxTreeItemId& item) const;
    // Depth first from start, start itself first; invalid when no item holds id.
    wxTreeItemId FindItemById(const wxTreeItemId& start, int id) const;
    // Selects the item of id without sending anything; 0 clears the selection. True when the
    // item exists.
    bool SelectId(int id);
    void SelectItemKeepFocus(const wxTreeItemId& item);
    void SelectItemQuiet(const wxTreeItemId& item, bool keepEvents);
    // Clears the selection without sending anything.
    void ClearSelectionQuiet();
    bool GetChildIds(int parentId, wxArrayInt& out) const;
    bool EnsureChild(int parentId, int childId);
    bool DeleteChild(int parentId, int childId);

    BDb* db = nullptr;
    int rootHandle = 0;
    wxString rootCaption;
    bool filling = false;
    bool showCounts = false;

private:
    // Sets filling for a scope and restores the former state, so that nested fills stay quiet.
    class Filling {
    public:
        explicit Filling(STreeCtrl& tree) : m_tree(tree), m_was(tree.filling) { tree.filling = true; }
        ~Filling() { m_tree.filling = m_was; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        STreeCtrl& m_tree;
        bool m_was;
    };
    wxTreeItemId AppendCommand(const wxTreeItemId& parent, int rid);
    void ClearSelection();
};
