/*
 * Turns what the user does in a tree pane into BCommand objects for the pane's document. Create
 * makes a folder tree over a database, CreateCommandTree a tree of commands with an optional title
 * bar; one of them must succeed before the event handlers can run, since they use `tree`. Clicks
 * lead through OnTreeClick and OnSelChanged to the document, menu commands through OnCommand, and
 * drags through OnBeginDrag and RunDrag. The tree's `filling` flag blocks selection handling while
 * the program itself changes the tree, and a command the document accepts passes into its
 * ownership.
 */
#include "corekit/ui/STreeView.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SMenu.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeItemData.h"

namespace {
constexpr const char* kFile = "Corekit/STreeView.cpp";

// Shared by all panes of this class: OnTreeClick writes it and OnSelChanged hands it to one
// command and resets it.
int s_lastClickModifier = 0;
// The title-bar command of the command trees, filled by the first one made with a title command.
SGroup& TitleGroup() {
    static SGroup group;
    return group;
}

// Holds the replacement for the toolkit's drag loop; while it is empty, RunDrag calls DoDragDrop
// itself.
STreeView::DragRunner& Runner() {
    static STreeView::DragRunner runner;
    return runner;
}

int HeldModifier() {
    // Control wins when both keys are held, as in OnTreeClick.
    if (wxGetKeyState(WXK_CONTROL)) return ModifierCommand;
    return wxGetKeyState(WXK_SHIFT) ? ModifierShift : 0;
}

// The scratch "Selections" table and command of a drag that nobody took.
void DropDrag(BCommand* drag) {
    // The table is released through the command, so this has to precede the delete.
    drag->FreeSelectionTable();
    delete drag;
}
}  // namespace

void STreeView::SetDragRunner(DragRunner runner) { Runner() = std::move(runner); }

int STreeView::GetLastClickModifier() { return s_lastClickModifier; }

bool STreeView::CreatePane(SDocument* owner, wxWindow* parent, const int* ids) {
    if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel")) return false;
    document = owner;
    // Just the pointer is kept: the array must outlive the pane and end with a negative value,
    // where ListsCommand stops.
    commandIds = ids;
    SetSizer(new wxBoxSizer(wxVERTICAL));
    return true;
}

bool STreeView::Create(SDocument* owner, wxWindow* parent, BData* rootFolder, const wxString& rootCaption,
                       const int* ids) {
    if (!CreatePane(owner, parent, ids)) return false;
    titleCommandId = 0;
    tree = new STreeCtrl(this, kTreeId, wxDefaultPosition, wxDefaultSize, wxTR_HAS_BUTTONS | wxTR_MULTIPLE,
                         wxDefaultValidator, "_STreeCtrl");
    tree->showCounts = true;
    GetSizer()->Add(tree, 1, wxEXPAND);
    // Without a root folder the tree stays empty and IsFolderTree is false, so drags and expansion
    // changes are not handled as a folder tree's.
    if (rootFolder) tree->SetRoot(rootCaption, rootFolder->GetDb(), rootFolder->GetId());
    BindHandlers();
    s_lastClickModifier = 0;
    return true;
}

bool STreeView::CreateCommandTree(SDocument* owner, wxWindow* parent, const wxString& title, int titleCommand,
                                  const int* ids) {
    if (!CreatePane(owner, parent, ids)) return false;
    if (!title.empty()) {
        // Icon id 0 puts an 8 pixel spacer in the icon's place, icon size 0 means the resources'
        // size, and style -1 selects the title style 2.
        titleBar = new STitle(this, kTitleId, title, 0, true, 2, 0, nullptr, -1);
        GetSizer()->Add(titleBar, 0, wxEXPAND);
        titleCommandId = titleCommand;
        if (titleCommandId > 0) {
            SGroup& group = TitleGroup();
            // The group is static and shared, so a second pane must not add the button again. It
            // also outlives the title bar, which does not own it.
            if (group.ItemCount() == 0)
                group.AddItem(titleCommandId, L"", titleCommandId, SGroup::IconButton, 0, nullptr, 0, 0);
            titleBar->SetGroup(&group, false);
        }
    }
    tree = new STreeCtrl(this, kTreeId, wxDefaultPosition, wxDefaultSize, wxTR_HAS_BUTTONS | wxTR_SINGLE,
                         wxDefaultValidator, "_STreeCtrl");
    tree->showCounts = true;
    GetSizer()->Add(tree, 1, wxEXPAND);
    BindHandlers();
    s_lastClickModifier = 0;
    return true;
}

void STreeView::BindHandlers() {
    Bind(wxEVT_TREE_SEL_CHANGED, &STreeView::OnSelChanged, this, kTreeId);
    Bind(wxEVT_TREE_BEGIN_DRAG, &STreeView::OnBeginDrag, this, kTreeId);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &STreeView::OnItemExpanded, this, kTreeId);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &STreeView::OnItemCollapsed, this, kTreeId);
    Bind(wxEVT_TREE_ITEM_RIGHT_CLICK, &STreeView::OnItemMenu, this, kTreeId);
    // Bound on the tree itself because mouse events, unlike the command events above, do not
    // propagate to the parent window.
    tree->Bind(wxEVT_LEFT_DOWN, &STreeView::OnTreeClick, this);
    Bind(wxEVT_MENU, &STreeView::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &STreeView::OnUpdateUI, this);
}

void STreeView::AddCommandRoot(int rid) {
    if (tree) tree->AddCommandRoot(rid);
}

void STreeView::AddCommandGroup(int rid, const wxArrayInt& childRids, bool expand) {
    if (!tree) return;
    tree->AddCommandGroup(rid, childRids, expand);
    // AddCommandGroup appends at the end, so the root's last child is the group just made.
    const wxTreeItemId group = tree->GetLastChild(tree->GetRootItem());
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(group, cookie); item.IsOk();
         item = tree->GetNextChild(group, cookie)) {
        auto cmd = MakeItemCommand(tree->IdOf(item));
        // The colour is set once, here; OnSelChanged asks the document again when the item is
        // chosen.
        if (IsDisabledByDocument(*cmd)) tree->SetItemTextColour(item, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    }
}

std::unique_ptr<BCommand> STreeView::MakeItemCommand(int id) {
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = id;
    // The id serves as both command and item. For a folder tree it is a record handle, and
    // OnSelChanged replaces commandId with kOpenFolder.
    cmd->currentItem = id;
    cmd->frame = wxGetTopLevelParent(this);
    cmd->db = tree->db;
    cmd->selectionCount = 1;
    cmd->listCtrl = nullptr;
    cmd->rootTable = cmd->itemTable = tree->rootHandle;
    return cmd;
}

bool STreeView::IsDisabledByDocument(BCommand& cmd) {
    if (!document) return false;
    wxUpdateUIEvent probe(cmd.commandId);
    // Disabled needs three things: the document handled the probe, it actually called Enable, and
    // it passed false. A probe without an answer counts as enabled.
    return document->UpdateCommandUI(&cmd, probe) && probe.GetSetEnabled() && !probe.GetEnabled();
}

bool STreeView::IsFolderTree() const { return tree && tree->db && tree->rootHandle; }

void STreeView::FillCommand(BCommand& cmd) {
    cmd.document = document;
    // The document's first database, not the tree's own as in MakeItemCommand.
    cmd.db = document && !document->GetDbs().empty() ? document->GetDbs().front() : nullptr;
    cmd.selectionCount = 0;
    if (tree) {
        cmd.selectionCount = 1;
        cmd.currentItem = tree->GetSelectedId();
        const wxTreeItemId item = tree->GetSelectedItem();
        // For a selected root this is 0, which makes OnCommand drop the command.
        if (item.IsOk()) cmd.itemTable = tree->GetSelectedParentId();
    }
    cmd.value = kFolderType;
    cmd.frame = wxGetTopLevelParent(this);
    cmd.view = nullptr;
}

void STreeView::OnTreeClick(wxMouseEvent& event) {
    event.Skip();
    s_lastClickModifier = event.CmdDown() ? ModifierCommand : event.ShiftDown() ? ModifierShift : 0;
    int flags = 0;
    const wxTreeItemId item = tree->HitTest(event.GetPosition(), flags);
    if (!item.IsOk()) {
        // Beside the items: the selection goes, and nothing is opened.
        tree->ClearSelectionQuiet();
        return;
    }
    if (flags & wxTREE_HITTEST_ONITEMBUTTON) return;  // opens or closes the folder only
    const wxTreeItemId previous = tree->GetSelectedItem();
    // From here on something was already selected. The click is then opened by this handler,
    // whether it hit the same item or another one.
    if (!previous.IsOk()) return;  // the toolkit selects it and tells OnSelChanged
    // A click on the selected item opens it again; the toolkit would send nothing.
    tree->SelectItemQuiet(item, false);
    // The event is built by hand and passed straight to OnSelChanged, because the quiet selection
    // above is ignored there.
    wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, tree, item);
    changed.SetOldItem(previous);
    OnSelChanged(changed);
    // The toolkit's own handling of this press must not open it a second time.
    tree->filling = true;
    // The order counts: `filling` is set after OnSelChanged, which would otherwise return at its
    // first test. The reset is deferred to the event loop, so it runs after the toolkit has
    // processed this press.
    CallAfter([this] { tree->filling = false; });
}

void STreeView::OnSelChanged(wxTreeEvent& event) {
    // Drop highlighting can move the selection as well, and must not open the folders under the
    // pointer.
    if (tree->filling || SDbDropTarget::IsHighlighting()) {
        event.Skip();
        return;
    }
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk()) return;
    const int id = tree->IdOf(item);
    auto cmd = MakeItemCommand(id);
    if (IsFolderTree()) {
        cmd->commandId = kOpenFolder;
    } else {
        // Direct children of the root are group headings: choosing one opens or closes it and
        // sends no command.
        if (tree->GetItemParent(item) == tree->GetRootItem()) {
            tree->Toggle(item);
            return;
        }
        if (IsDisabledByDocument(*cmd)) return;
    }
    cmd->modifier = s_lastClickModifier;
    // Reset so that a later selection made by keyboard does not inherit the modifier of an old
    // click.
    s_lastClickModifier = 0;
    // On true the document owns the command, so release keeps the unique_ptr from deleting it; on
    // false it is deleted here.
    if (document && document->ProcessCommand(cmd.get())) cmd.release();
}

// The event is not allowed, so the toolkit starts no drag of its own; RunDrag runs one with a
// wxDropSource instead.
void STreeView::OnBeginDrag(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!IsFolderTree() || !item.IsOk()) return;
    const int dragged = tree->IdOf(item);
    const wxTreeItemId parent = tree->GetItemParent(item);
    auto* drag = new BCommand;
    BDb* db = tree->db;
    const int itemType = BData(db, dragged).GetInt(Fid::TableType);
    // A one-entry table of the dragged item's type carries the selection. It must be freed by
    // DropDrag or passed on with the command.
    BData selection(db, db->NewTable(1, itemType, L"Selections", false, 16));
    selection.TableAppend(dragged);
    drag->commandId = kDragCommand;
    drag->db = db;
    drag->document = document;
    drag->currentItem = dragged;
    drag->frame = wxGetTopLevelParent(this);
    drag->view = nullptr;
    drag->opKind = kMove;
    drag->selectionTable = selection.GetId();
    drag->selectionCount = selection.TableSize();
    // The table the item comes from; a dragged root has no parent and names itself.
    drag->itemTable = parent.IsOk() ? tree->IdOf(parent) : dragged;
    RunDrag(drag, itemType);
}

void STreeView::RunDrag(BCommand* drag, int itemType) {
    // The data object carries just a format and no content. The command itself reaches the drop
    // target through SetPendingDrag.
    wxCustomDataObject data(SDbDropTarget::FormatFor(itemType));
    wxDropSource source(data, this);
    tree->filling = true;
    SDbDropTarget::SetPendingDrag(drag);
    const wxDragResult result = Runner() ? Runner()(source) : source.DoDragDrop(wxDrag_AllowMove);
    // Cleared before the command is submitted or deleted, so that the drop target keeps no pointer
    // to it.
    SDbDropTarget::SetPendingDrag(nullptr);
    tree->filling = false;
    // The drop's result replaces the provisional kMove. A cancelled or failed drag, and a command
    // the document refuses, both end in DropDrag.
    if (result == wxDragCopy || result == wxDragMove) {
        drag->opKind = result == wxDragCopy ? kCopy : kMove;
        if (document && document->Submit(drag)) return;  // the command and its table are the document's
    }
    DropDrag(drag);
}

void STreeView::StoreExpanded(wxTreeEvent& event, int expanded) {
    const wxTreeItemId item = event.GetItem();
    if (!IsFolderTree() || !item.IsOk()) {
        event.Skip();
        return;
    }
    // Only what the user opens or closes is remembered, not what a fill does.
    if (tree->filling) return;
    const auto* data = dynamic_cast<const STreeItemData*>(tree->GetItemData(item));
    if (!data) {
        SAssert(false, kFile, 420, __DATE__);
        return;
    }
    BData folder(tree->db, data->value);
    // AddFolderItems reads this field on the next fill and reopens the folders stored as 1.
    if (folder.IsTable()) folder.SetInt(Fid::TExpanded, expanded);
}

void STreeView::OnItemExpanded(wxTreeEvent& event) { StoreExpanded(event, 1); }

void STreeView::OnItemCollapsed(wxTreeEvent& event) { StoreExpanded(event, 0); }

void STreeView::OnItemMenu(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk()) {
        event.Skip();
        return;
    }
    if (item == tree->GetRootItem()) return;
    if (!tree->GetItemData(item)) {
        SAssert(false, kFile, 470, __DATE__);
        return;
    }
    if (!commandIds) return;
    std::unique_ptr<SMenu> menu = NewMenu(commandIds, wxString());
    // PopupMenu returns after the menu has closed, so the local unique_ptr keeps it alive long
    // enough.
    tree->PopupMenu(menu.get(), event.GetPoint());
}

bool STreeView::ListsCommand(int id) const {
    if (!commandIds) return false;
    // The list ends at the first negative value: in {10, 20, -1} the ids 10 and 20 are found, and
    // -1 is not compared.
    for (const int* p = commandIds; *p >= 0; ++p)
        if (*p == id) return true;
    return false;
}

void STreeView::OnCommand(wxCommandEvent& event) {
    if (titleCommandId > 0 && event.GetId() == titleCommandId) {
        // The title button's command is passed on to the parent windows instead of the document.
        event.Skip();
        return;
    }
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = event.GetId();
    // A modifier sent with the event takes precedence; 0 there means none was sent, and the
    // keyboard is asked.
    cmd->modifier = event.GetExtraLong() ? static_cast<int>(event.GetExtraLong()) : HeldModifier();
    // Null when the event comes from a menu, since a wxMenu is not a wxWindow.
    cmd->popupWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    FillCommand(*cmd);
    // No selection, or the root selected: nothing for the document.
    if (cmd->itemTable < 1 || cmd->selectionCount < 1) return;
    if (document && document->ProcessCommand(cmd.get())) cmd.release();
}

void STreeView::OnUpdateUI(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    if (id < 0) {
        event.Skip();
        return;
    }
    // These ids must be answered before the selection test below, which would disable the title
    // bar and the tree while nothing is selected.
    if ((titleCommandId > 0 && id == titleCommandId) || id == kTitleId || id == kTreeId) {
        event.Enable(true);
        return;
    }
    if (id == 0 || !tree || tree->GetSelectedId() <= 0 || !ListsCommand(id)) {
        event.Enable(false);
        return;
    }
    BCommand cmd;
    cmd.commandId = id;
    cmd.modifier = static_cast<int>(event.GetExtraLong());
    FillCommand(cmd);
    // The command lives on the stack because the document only consults it here. Without an answer
    // from the document, a listed command is enabled.
    if (!document || !document->UpdateCommandUI(&cmd, event)) event.Enable(true);
}
