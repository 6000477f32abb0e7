#pragma once
#include <functional>
#include <memory>
#include <wx/dnd.h>
#include <wx/window.h>

class BCommand;
class BData;
class SDocument;
class STitle;
class STreeCtrl;
class wxMouseEvent;
class wxTreeEvent;
class wxUpdateUIEvent;

// The pane of a folder tree or a command tree, optionally under a title bar. It turns what the
// user does in the tree into commands for the document: selecting a folder opens it (5030),
// selecting a command sends its id, dragging a folder moves or copies it (command 5), opening
// and closing a folder is kept in the folder record, and a right click offers the commands of
// `commandIds`, which are also the commands the pane enables.
class STreeView : public wxWindow {
public:
    static constexpr int kTreeId = 99;
    static constexpr int kTitleId = 1220;
    static constexpr int kOpenFolder = 5030;
    static constexpr int kDragCommand = 5;
    static constexpr int kMove = 5;
    static constexpr int kCopy = 6;
    static constexpr int kFolderType = 3530;

    // Runs a drag from the tree and answers its result; tests replace it to play a drop.
    using DragRunner = std::function<wxDragResult(wxDropSource& source)>;
    static void SetDragRunner(DragRunner runner);

    STreeView() = default;
    // A folder tree of the root folder, filled at once.
    bool Create(SDocument* document, wxWindow* parent, BData* rootFolder, const wxString& rootCaption,
                const int* commandIds);
    // A command tree, empty until AddCommandRoot; a title bar when title is not empty.
    bool CreateCommandTree(SDocument* document, wxWindow* parent, const wxString& title, int titleCommandId,
                           const int* commandIds);
    void AddCommandRoot(int rid);
    // Items whose command the document disables are greyed and answer no selection.
    void AddCommandGroup(int rid, const wxArrayInt& childRids, bool expand);
    // The document, first database, selected item and its folder, the folder type and the frame.
    void FillCommand(BCommand& cmd);

    STreeCtrl* GetTree() const { return tree; }
    STitle* GetTitleBar() const { return titleBar; }
    // The modifier of the last click on any tree: 0, ModifierShift or ModifierCommand.
    static int GetLastClickModifier();

    const int* commandIds = nullptr;
    STreeCtrl* tree = nullptr;
    STitle* titleBar = nullptr;
    SDocument* document = nullptr;
    int titleCommandId = 0;

    // Event handlers; public so that tests can play the user's side.
    void OnSelChanged(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnItemExpanded(wxTreeEvent& event);
    void OnItemCollapsed(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnTreeClick(wxMouseEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);

private:
    bool CreatePane(SDocument* owner, wxWindow* parent, const int* ids);
    void BindHandlers();
    bool IsFolderTree() const;
    bool ListsCommand(int id) const;
    // The command a selected command-tree item sends.
    std::unique_ptr<BCommand> MakeItemCommand(int id);
    // True when the document answered for the command and disabled it.
    bool IsDisabledByDocument(BCommand& cmd);
    void StoreExpanded(wxTreeEvent& event, int expanded);
    // Frees the drag's scratch table and command when the document did not take them.
    void RunDrag(BCommand* drag, int dragged);
};
