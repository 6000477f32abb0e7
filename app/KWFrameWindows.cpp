// The main frame's windows: the view notebook; placing views; the favourites of the command
// tree; the button groups.
#include <wx/bookctrl.h>
#include <wx/filefn.h>

#include "app/Favorites.h"
#include "app/FrameHooks.h"
#include "app/KWApp.h"
#include "app/KWFrame.h"
#include "app/KWGroups.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "KWFrameWindows.cpp";
constexpr int kOptionFirstRibbonTab = 7565;
constexpr int kOptionRibbonVariant = 8628;
constexpr int kBackCommand = 7378;
constexpr int kForwardCommand = 7379;
constexpr int kOpenFileCommand = 7362;

}  // namespace

std::vector<int>& KWFrame::Favorites() {
    static std::vector<int> list;
    return list;
}

void KWFrame::LoadFavorites(std::vector<int>& list, bool save) {
    // A write that fails leaves the former file; nobody is told, as the list stays in memory.
    if (save)
        WriteFavoritesFile(FavoritesPath(), list);
    else
        ReadFavoritesFile(FavoritesPath(), list);
}

void KWFrame::BuildGroups() { BuildFrameGroups(m_groups, m_ribbonVariantGroups); }

bool KWFrame::OnInitWindows() {
    if (IsDetached()) {
        GetDetachedView()->Reparent(this);
        return true;
    }
    // Only the main frame gets here, once in a run: the list starts from the file.
    Favorites().clear();
    LoadFavorites(Favorites(), false);
    if (Favorites().empty()) Favorites() = DefaultFavorites();
    m_notebook = new SNotebook;
    m_notebook->Create(this, wxID_ANY);
    if (const wxString& startupFile = StartupFileName(); !startupFile.empty()) OpenFileCommand(startupFile, false);
    PostSizeEvent();
    return true;
}

void KWFrame::CreateSplitters() {
    if (IsDetached()) GetDetachedView()->Show();
}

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
    auto* list = new SViewList;
    list->Create(m_notebook->GetKit(), wxID_ANY, kBackCommand, kForwardCommand);
    m_notebook->AddPage(list, view->GetTitle().wc_str(), view->GetViewType(), false, view->openAfterCurrent);
    view->Reparent(list);
    list->Push(view);
    m_notebook->SelectPage(list);
    if (auto* ribbonTabs = dynamic_cast<wxBookCtrlBase*>(m_ribbonNotebook)) {
        if (Corekit::GetOptions().GetInt(kOptionFirstRibbonTab) != 0) ribbonTabs->SetSelection(0);
        ribbonTabs->Refresh();
    }
}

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
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = kOpenFileCommand;
    cmd->frame = this;
    cmd->document = document;
    cmd->db = doc ? &doc->GetDb() : nullptr;
    cmd->argument = path;
    // Opening files is the document's; it takes the command over.
    if (doc && GetFrameHooks().openFile) GetFrameHooks().openFile(*doc, cmd.release(), path, showProgress);
}
