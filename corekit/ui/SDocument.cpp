/*
 * Keeps a document's command history, its databases and its registered windows. Commands enter
 * through Submit and then travel between the undo and redo lists by Replay, each list owning what
 * it holds. Windows are kept twice, in order of registration and by id, and AddWindow and
 * RemoveWindow keep the two in step. Searches and updates run over the ordered list, and
 * ForEachView checks each window again before touching it, because an update can close others.
 */
#include "corekit/ui/SDocument.h"

#include <algorithm>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"

namespace {
constexpr const char* kFile = "Corekit/SDocument.cpp";
constexpr int kFirstWindowId = 3901;

// Both counters are shared by all documents, so a number is not handed out again by another one.
// Serials start at 1.
int g_nextWindowId = 0;
int g_lastDbSerial = 0;

// A command leaving the lists for good takes its selection table with it; last first, as they
// were done or undone.
void DropAll(SDocument::CommandList& list) {
    // The selection table must be freed before pop_back, which destroys the command.
    while (!list.empty()) {
        list.back()->FreeSelectionTable();
        list.pop_back();
    }
}
}  // namespace

// Only marks the command with this document; the answer is false for every command.
bool SDocument::ProcessCommand(BCommand* cmd) {
    if (cmd) cmd->document = this;
    return false;
}

// Ownership passes to the undo list only on success; after false the document has not taken the
// command. Redo is dropped only then too: with A done and B undone, a successful C leaves A, C to
// undo and nothing to redo, while a failed C leaves B to redo.
bool SDocument::Submit(BCommand* cmd) {
    if (!cmd || !cmd->IsValid()) {
        SAssert(false, kFile, 120, __DATE__);
        return false;
    }
    if (!ExecuteCommand(cmd)) return false;
    m_undo.emplace_back(cmd);
    DropAll(m_redo);
    return true;
}

void SDocument::ClearRedo() { DropAll(m_redo); }

void SDocument::ClearUndo() {
    DropAll(m_redo);
    DropAll(m_undo);
}

bool SDocument::Undo() { return Replay(m_undo, m_redo); }

bool SDocument::Redo() { return Replay(m_redo, m_undo); }

// A command that fails to run again is on neither list and is released here: it is never run again.
bool SDocument::Replay(CommandList& from, CommandList& to) {
    // Undo and redo run the command through the same call, which is given no direction. The
    // command is taken off its list before it runs and joins the other one only after success.
    if (from.empty()) return false;
    std::unique_ptr<BCommand> cmd = std::move(from.back());
    from.pop_back();
    if (!ExecuteCommand(cmd.get())) {
        cmd->FreeSelectionTable();
        return false;
    }
    to.push_back(std::move(cmd));
    return true;
}

void SDocument::AddDb(BDb* db) {
    if (!db) return;
    m_dbs.push_back(db);
    m_dbsBySerial[++g_lastDbSerial] = db;
}

BDb* SDocument::FindDb(int serial) const {
    auto it = m_dbsBySerial.find(serial);
    return it == m_dbsBySerial.end() ? nullptr : it->second;
}

// The first call gives max(0 + 1, 3901) = 3901, the next 3902.
int SDocument::NewWindowId() { return g_nextWindowId = std::max(g_nextWindowId + 1, kFirstWindowId); }

// A window with a positive id keeps it; others are registered under a new number that their own
// GetId does not report. Callers need the returned id for RemoveWindow and FindWindow. Ids must be
// unique among the registered windows, as the map holds one window for each.
int SDocument::AddWindow(wxWindow* window) {
    if (!window) {
        SAssert(false, kFile, 210, __DATE__);
        return 0;
    }
    const int id = window->GetId() > 0 ? window->GetId() : NewWindowId();
    m_windows.push_back(window);
    m_windowsById[id] = window;
    if (auto* view = dynamic_cast<SView*>(window)) {
        view->windowId = id;
        view->document = this;
    }
    return id;
}

// Only forgets the window, without closing or destroying it. The pointer is compared but never
// read.
void SDocument::RemoveWindow(int windowId) {
    wxWindow* window = FindWindow(windowId);
    if (!window) {
        SAssert(false, kFile, 230, __DATE__);
        return;
    }
    m_windowsById.erase(windowId);
    m_windows.erase(std::find(m_windows.begin(), m_windows.end(), window));
}

wxWindow* SDocument::FindWindow(int windowId) const {
    auto it = m_windowsById.find(windowId);
    return it == m_windowsById.end() ? nullptr : it->second;
}

// The pointer may name a window already destroyed: it is looked up before it is read.
bool SDocument::IsWindowOpen(wxWindow* window) const {
    if (!window || std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end()) return false;
    return !window->IsBeingDeleted();
}

// The flags are alternatives, and the first registered window meeting one of them wins, whatever
// the order of the bits. With 0x0C and record 7, that is the first view of the type whose list
// table or editor record is 7. Bit 0x01 ignores the type, 0x10 makes the record irrelevant, and a
// record of 0 never matches the record bits.
SView* SDocument::FindView(int viewType, int recordId, unsigned flags) const {
    for (wxWindow* window : m_windows) {
        auto* view = dynamic_cast<SView*>(window);
        if (!view) continue;
        const bool ofType = view->viewType == viewType;
        if (((flags & 0x01) && view->HasCalendarPane()) || ((flags & 0x02) && view->editorFlag && ofType) ||
            ((flags & 0x04) && ofType && view->GetListTable() && view->GetListTable() == recordId) ||
            ((flags & 0x20) && ofType && view->GetPreviewRecord() && view->GetPreviewRecord() == recordId) ||
            ((flags & 0x08) && ofType && view->GetEditorRecord() && view->GetEditorRecord() == recordId) ||
            ((flags & 0x10) && ofType))
            return view;
    }
    return nullptr;
}

// A view in a frame of its own needs only that frame raised. Otherwise the nearest view list above
// the window brings it to the front, the notebook selects that list's page, and the document's
// frame is raised. A false answer can come after the view list has already changed its front
// window.
bool SDocument::ActivateWindow(wxWindow* window) {
    if (!window || window->IsBeingDeleted()) return false;
    auto* ownFrame = dynamic_cast<SFrame*>(wxGetTopLevelParent(window->GetParent()));
    if (ownFrame && !ownFrame->IsBeingDeleted() && ownFrame->view) {
        ownFrame->Raise();
        return true;
    }
    SViewList* stack = nullptr;
    for (wxWindow* up = window->GetParent(); up && !stack; up = up->GetParent()) stack = dynamic_cast<SViewList*>(up);
    if (!stack || stack->IsBeingDeleted() || !stack->BringToFront(window)) return false;
    wxWindow* parent = stack->GetParent();
    // The view list sits either directly in the SNotebook or in a NotebookKit whose parent is the
    // SNotebook.
    auto* notebook = dynamic_cast<SNotebook*>(parent);
    if (!notebook && dynamic_cast<NotebookKit*>(parent)) notebook = dynamic_cast<SNotebook*>(parent->GetParent());
    if (!notebook || !notebook->SelectPage(stack)) return false;
    if (frame) frame->Raise();
    return true;
}

// The folder path is refreshed before the activation and stays refreshed even if that fails.
bool SDocument::ActivateView(int viewType, int recordId, unsigned flags, bool refreshPath) {
    SView* view = FindView(viewType, recordId, flags);
    if (!view) return false;
    if (refreshPath) view->UpdateFolderPath();
    return ActivateWindow(view);
}

template <typename Visit>
void SDocument::ForEachView(Visit visit) {
    // A copy: an update may close a view, which unregisters it.
    const std::vector<wxWindow*> windows = m_windows;
    for (wxWindow* window : windows) {
        // An earlier visit may have closed this window, so the check must precede the cast, which
        // reads the object. Windows registered during the walk are not visited.
        if (!IsWindowOpen(window)) continue;
        visit(window, dynamic_cast<SView*>(window));
    }
}

// Registered windows that are no views cannot use the hint and are simply repainted.
void SDocument::UpdateAllViews(BCommand* hint) {
    ForEachView([hint](wxWindow* window, SView* view) {
        if (view)
            view->Update(hint);
        else
            window->Refresh(true);
    });
}

void SDocument::RefreshViews(bool redisplay) {
    ForEachView([redisplay](wxWindow* window, SView* view) {
        if (view)
            view->RefreshUnits(redisplay);
        else
            window->Refresh(true);
    });
}

// The list table's type is read from the view's own database, as views may show different ones.
// Views without a list control are passed over.
void SDocument::ReloadLists(int itemType) {
    ForEachView([itemType](wxWindow*, SView* view) {
        if (!view || !view->GetListCtrl()) return;
        if (BData(view->db, view->GetListTable()).GetInt(Fid::TableType) == itemType) view->GetListCtrl()->RefreshColumns();
    });
}
