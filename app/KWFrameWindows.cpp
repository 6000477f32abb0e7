// The main frame's windows: the folder tree and the command tree in the left column, the view
// notebook with the recipe list as first tab, the splitters between them; placing views; the
// favourites of the command tree; the button groups.
#include <wx/bookctrl.h>
#include <wx/filefn.h>
#include <wx/splitter.h>

#include "app/Favorites.h"
#include "app/FrameHooks.h"
#include "app/KWApp.h"
#include "app/KWCommandTree.h"
#include "app/KWFrame.h"
#include "app/KWGroups.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "KWFrameWindows.cpp";
constexpr int kRecipeType = 7372;
constexpr int kRecipeListTitleGroup = 7400;
constexpr int kRecipeListGroup = 7945;
constexpr int kOptionRecipePreview = 7524;
constexpr int kOptionListSashBelow = 7528;
constexpr int kOptionListSashBeside = 7529;
constexpr int kOptionPreviewZoom = 9459;
constexpr int kTextReportCaption = 6563;
constexpr int kOptionFirstRibbonTab = 7565;
constexpr int kOptionTreeShown = 8295;
constexpr int kOptionRibbonVariant = 8628;
constexpr int kOuterSplitterId = 8525;
constexpr int kInnerSplitterId = 8526;
constexpr int kBackCommand = 7378;
constexpr int kForwardCommand = 7379;
constexpr int kAddFavorite = 8863;
constexpr int kRemoveFavorite = 8864;
constexpr int kOpenFileCommand = 7362;
constexpr long kSplitterStyle = wxSP_3D | wxSP_LIVE_UPDATE;
constexpr double kSashGravity = 0.1;
constexpr int kSmallestPane = 30;

// Both splitters come from here, so they resize alike. Gravity 0.1 gives the left or upper pane a
// tenth of a size change: when the frame grows by 200 pixels, that pane gets 20 and the other 180.
// The minimum pane size must stay above zero, because wxSplitterWindow otherwise lets the user
// drag a pane to nothing and removes the split.
wxSplitterWindow* NewSplitter(wxWindow* parent, int id) {
    auto* splitter = new wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, kSplitterStyle, "splitter");
    splitter->SetSashGravity(kSashGravity);
    splitter->SetMinimumPaneSize(kSmallestPane);
    return splitter;
}
}  // namespace

// One list for the whole process, made on the first call, so an edit in one frame changes what the
// others read.
std::vector<int>& KWFrame::Favorites() {
    static std::vector<int> list;
    return list;
}

// The flag sets the direction: true writes the list to the file, false reads the file into the
// list.
void KWFrame::LoadFavorites(std::vector<int>& list, bool save) {
    // A write that fails leaves the former file; nobody is told, as the list stays in memory.
    if (save)
        WriteFavoritesFile(FavoritesPath(), list);
    else
        ReadFavoritesFile(FavoritesPath(), list);
}

// Has to run before OnInitWindows, which asks GetGroup for the recipe list's title group; with
// both sets still empty that lookup asserts and yields null.
void KWFrame::BuildGroups() { BuildFrameGroups(m_groups, m_ribbonVariantGroups); }

// A detached frame only takes over its view. The main frame makes its panes as direct children
// here, and CreateSplitters later moves them into the splitters.
bool KWFrame::OnInitWindows() {
    if (IsDetached()) {
        GetDetachedView()->Reparent(this);
        return true;
    }
    KWDocument* doc = GetDocument();
    m_commandTree = new STreeView;
    m_commandTree->CreateCommandTree(document, this, wxString(), 0, nullptr);
    m_commandTree->AddCommandRoot(kCommandTreeRoot);
    // Only the main frame gets here, once in a run: the list starts from the file.
    Favorites().clear();
    LoadFavorites(Favorites(), false);
    // An empty list counts as no list, whether the file was missing or held nothing, and the
    // defaults take its place.
    if (Favorites().empty()) Favorites() = DefaultFavorites();
    for (const CommandTreeGroup& group : CommandTreeGroups(Favorites())) {
        wxArrayInt ids;
        for (int id : group.items) ids.push_back(id);
        m_commandTree->AddCommandGroup(group.groupId, ids, group.expanded);
    }
    m_lowerPane = m_commandTree;

    // Without a document the command tree and the notebook still exist, but there is no folder
    // tree and no first tab, and the step still succeeds.
    if (doc) {
        BData root(&doc->GetDb(), doc->GetDb().GetTable(kRecipeType));
        m_folderTree = new STreeView;
        m_folderTree->Create(document, this, &root, ResourceShortName(kRecipeType), nullptr);
    }
    m_notebook = new SNotebook;
    m_notebook->Create(this, wxID_ANY);

    if (!doc) return true;
    SListColumns* columns = doc->GetColumnSet(kRecipeType);
    if (!columns) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    // The notebook is only a first parent; AddViewPage moves the view into the list that becomes
    // the tab.
    auto* view = new SView(m_notebook, SDocument::NewWindowId(), wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                           "SView");
    view->CreateList(&doc->GetDb(), kRecipeType, doc->GetDb().GetTable(kRecipeType), columns, kOptionRecipePreview,
                     GetGroup(kRecipeListTitleGroup), kOptionListSashBelow, kOptionListSashBeside, 1);
    view->SetPreviewResolver(doc->reportFolders);
    view->SetPreviewCommands(7365, 7398, 8420, 7399, 7395, 7873, GetResourceString(Corekit::GetResource(), kTextReportCaption),
                             kOptionPreviewZoom);
    if (GetFrameHooks().setListAccelerators) GetFrameHooks().setListAccelerators(*doc, *view);
    view->groupId = kRecipeListGroup;
    AddViewPage(view);

    if (const wxString& startupFile = StartupFileName(); !startupFile.empty()) OpenFileCommand(startupFile, false);
    PostSizeEvent();
    return true;
}

// Runs after OnInitWindows. If the notebook or either tree is missing, as the folder tree is
// without a document, the frame keeps its windows unsplit.
void KWFrame::CreateSplitters() {
    if (IsDetached()) {
        GetDetachedView()->Show();
        return;
    }
    if (!m_notebook || !m_commandTree || !m_folderTree) return;
    m_outerSplitter = NewSplitter(this, kOuterSplitterId);
    m_innerSplitter = NewSplitter(m_outerSplitter, kInnerSplitterId);
    // A splitter can only split its own children, so each pane is reparented before the split that
    // uses it. The result is the folder tree above the command tree on the left and the notebook
    // on the right.
    m_notebook->Reparent(m_outerSplitter);
    m_outerSplitter->SplitVertically(m_innerSplitter, m_notebook);
    m_commandTree->Reparent(m_innerSplitter);
    m_folderTree->Reparent(m_innerSplitter);
    m_innerSplitter->SplitHorizontally(m_folderTree, m_commandTree);
    if (Corekit::GetOptions().GetInt(kOptionTreeShown) == 0) ToggleTreePane(false);
}

// The option is read at each call, so a change of variant shows at the next lookup without
// building the groups again.
SGroup* KWFrame::GetGroup(int groupId) {
    return FindFrameGroup(m_groups, m_ribbonVariantGroups, groupId,
                          Corekit::GetOptions().GetInt(kOptionRibbonVariant) != 0);
}

// ---- Placing views

void KWFrame::AddViewPage(SView* view) {
    if (!m_notebook || !view) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return;
    }
    if (document) document->AddWindow(view);
    // The tab holds a view list and not the view itself, which lets ShowView push further views
    // onto the same tab.
    auto* list = new SViewList;
    list->Create(m_notebook->GetKit(), wxID_ANY, kBackCommand, kForwardCommand);
    m_notebook->AddPage(list, view->GetTitle().wc_str(), view->GetViewType(), false, view->openAfterCurrent);
    view->Reparent(list);
    list->Push(view);
    m_notebook->SelectPage(list);
    // The cast gives null for a frame without a ribbon as well as for a ribbon of another class,
    // so both skip this block.
    if (auto* ribbonTabs = dynamic_cast<wxBookCtrlBase*>(m_ribbonNotebook)) {
        if (Corekit::GetOptions().GetInt(kOptionFirstRibbonTab) != 0) ribbonTabs->SetSelection(0);
        ribbonTabs->Refresh();
    }
}

// Shows the view in the current tab, on top of what its list holds, and opens a new tab only when
// there is no current list. The view must not be null.
void KWFrame::ShowView(SView* view) {
    SViewList* list = GetCurrentViewList();
    if (!list) {
        AddViewPage(view);
        return;
    }
    view->Reparent(list);
    list->Push(view);
    if (document) document->AddWindow(view);
}

void KWFrame::OpenViewInNewFrame(SView* view) {
    if (!view) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return;
    }
    auto* frame = new KWFrame(nullptr, GetDocument(), view);
    if (KWApp* app = GetKWApp()) app->AddFrame(frame);
    view->Reparent(frame);
    if (document) document->AddWindow(view);
    frame->Show();
    view->Activate(true);
    frame->Raise();
}

void KWFrame::OpenFileCommand(const wxString& path, bool showProgress) {
    if (!wxFileExists(path)) return;
    KWDocument* doc = GetDocument();
    // The command belongs to this function until release. Without a document or an openFile hook
    // it is freed on return and nothing opens.
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = kOpenFileCommand;
    cmd->frame = this;
    cmd->document = document;
    cmd->db = doc ? &doc->GetDb() : nullptr;
    cmd->argument = path;
    // Opening files is the document's; it takes the command over.
    if (doc && GetFrameHooks().openFile) GetFrameHooks().openFile(*doc, cmd.release(), path, showProgress);
}

void KWFrame::RefillFolderTree() {
    if (m_folderTree && m_folderTree->tree) m_folderTree->tree->Refill();
}

// ---- Favourites

bool KWFrame::CanEditFavorites(int commandId) {
    if (!m_commandTree || !m_commandTree->tree) return false;
    STreeCtrl* tree = m_commandTree->tree;
    const wxTreeItemId selected = tree->GetSelectedItem();
    if (!selected.IsOk() || selected == tree->GetRootItem()) return false;
    const wxTreeItemId group = tree->GetItemParent(selected);
    if (!group.IsOk() || group == tree->GetRootItem()) return false;
    const bool inFavorites = tree->IdOf(group) == kFavoritesGroup;
    if (commandId == kRemoveFavorite) return inFavorites;
    if (commandId == kAddFavorite) return !inFavorites;
    return false;
}

// The tree is changed first and the list is then read back from it, so the stored order is the
// order on screen.
void KWFrame::EditFavorites(int commandId) {
    if (!m_commandTree || !m_commandTree->tree) return;
    STreeCtrl* tree = m_commandTree->tree;
    if (const int selected = tree->GetSelectedId(); selected != 0) {
        if (commandId == kAddFavorite) tree->EnsureChild(kFavoritesGroup, selected);
        if (commandId == kRemoveFavorite) tree->DeleteChild(kFavoritesGroup, selected);
    }
    wxArrayInt ids;
    // When the ids can't be read, the list in memory and the file both stay as they were.
    if (!tree->GetChildIds(kFavoritesGroup, ids)) return;
    Favorites().assign(ids.begin(), ids.end());
    LoadFavorites(Favorites(), true);
}
