// The command road of a frame: menu, button, accelerator and tree commands go to the frame's
// own handling, a document window, the active view or the document, and whatever those leave
// comes back to the frame's static event table. Also the frame's window events.
#include <algorithm>
#include <vector>
#include <wx/splitter.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/CommandRoad.h"
#include "app/FrameHooks.h"
#include "app/KWFrame.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/DeleteLater.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STreeCtrl.h"
#include "corekit/ui/STreeView.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/DocumentCloud.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kOptionX = 7557;
constexpr int kOptionY = 7558;
constexpr int kOptionWidth = 7559;
constexpr int kOptionHeight = 7560;
constexpr int kOptionMaximised = 7561;
constexpr int kOptionTreeShown = 8295;
constexpr int kOptionOuterSash = 8464;
constexpr int kOptionInnerSash = 8473;
constexpr int kOptionRibbonVariant = 8628;
constexpr int kOptionRibbonTabs = 8951;
constexpr int kOptionNavigationBar = 9853;
constexpr int kNoViewGroup = 7380;
constexpr int kOuterSplitterId = 8525;
constexpr int kInnerSplitterId = 8526;
constexpr int kPreferencesPage = 7876;
constexpr int kAppearancePage = 8012;
constexpr int kSmallestSide = 40;
constexpr int kSmallestContent = 20;
constexpr int kSmallestRecordedSide = 61;
constexpr int kSmallestSash = 30;

int Option(int id) { return Corekit::GetOptions().GetInt(id); }
void SetOption(int id, int value) { Corekit::GetOptions().SetInt(id, value); }
void FlipOption(int id) { SetOption(id, Option(id) == 0 ? 1 : 0); }

int HeldModifierKeys() {
    return (wxGetKeyState(WXK_CONTROL) ? KWFrame::kCommandKey : 0) | (wxGetKeyState(WXK_SHIFT) ? KWFrame::kShiftKey : 0);
}
KWFrame::ModifierKeysReader g_modifierKeys = HeldModifierKeys;

// One set for every frame: a view that passes a command back up reaches the frame again while
// the frame is still handing it on.
bool g_commandReentry = false;
bool g_updateReentry = false;
// The events the frame is handing to a view right now. A popup command sets no re-entry flag
// (the item chosen from its menu must travel the road), so its own event coming back up is
// recognised here instead; otherwise it would go round to the view for ever.
std::vector<const wxEvent*> g_eventsInView;

bool IsInView(const wxEvent& event) {
    return std::find(g_eventsInView.begin(), g_eventsInView.end(), &event) != g_eventsInView.end();
}
}  // namespace

FrameHooks& GetFrameHooks() {
    static FrameHooks hooks;
    return hooks;
}

// clang-format off
wxBEGIN_EVENT_TABLE(KWFrame, SFrame)
    EVT_MENU(7373, KWFrame::OnAbout)
    EVT_MENU(5014, KWFrame::OnAbout)
    EVT_MENU(7477, KWFrame::OnHelp)
    EVT_MENU(5009, KWFrame::OnHelp)
    EVT_MENU(7386, KWFrame::OnUndoRedo)
    EVT_MENU(7387, KWFrame::OnUndoRedo)
    EVT_MENU(7467, KWFrame::OnMenuExit)
    EVT_MENU(5006, KWFrame::OnMenuExit)
    EVT_MENU(5022, KWFrame::OnPreferences)
    EVT_MENU(7875, KWFrame::OnPreferences)
    EVT_MENU(9855, KWFrame::OnAppearance)
    EVT_MENU(8411, KWFrame::OnPreferences)
    EVT_MENU(8629, KWFrame::OnToggleRibbonVariant)
    EVT_MENU(8952, KWFrame::OnToggleRibbonTabs)
    EVT_MENU(9854, KWFrame::OnToggleNavigationBar)
    EVT_SIZE(KWFrame::OnSize)
    EVT_MOVE(KWFrame::OnMove)
    EVT_CLOSE(KWFrame::OnClose)
    EVT_ACTIVATE(KWFrame::OnActivate)
    EVT_SPLITTER_SASH_POS_CHANGED(kOuterSplitterId, KWFrame::OnSashChanged)
    EVT_SPLITTER_SASH_POS_CHANGED(kInnerSplitterId, KWFrame::OnSashChanged)
    EVT_IDLE(KWFrame::OnIdle)
wxEND_EVENT_TABLE()
// clang-format on

KWFrame::ModifierKeysReader KWFrame::SetModifierKeysReader(ModifierKeysReader reader) {
    ModifierKeysReader before = g_modifierKeys;
    g_modifierKeys = reader ? reader : HeldModifierKeys;
    return before;
}

bool KWFrame::IsFrameActive() { return IsActive(); }

// ---- The command road

void KWFrame::OnCommand(wxCommandEvent& event) {
    if (g_commandReentry || IsInView(event)) {
        event.Skip();  // on to the static event table
        return;
    }
    const int id = event.GetId();
    if (commandroad::IsFrameCommand(id)) {
        HandleFrameCommand(id);
        return;
    }
    if (commandroad::IsDocumentWindowId(id) && document) {
        if (wxWindow* window = document->FindWindow(id); window && document->ActivateWindow(window)) return;
    }
    SView* active = GetActiveView();
    if (!active) {
        SendToDocument(event);
        return;
    }
    // A popup's chosen item arrives while this command still runs and must travel the road.
    const bool popup = commandroad::IsPopupCommand(id);
    if (!popup) g_commandReentry = true;
    g_eventsInView.push_back(&event);
    active->GetEventHandler()->ProcessEvent(event);
    g_eventsInView.pop_back();
    if (!popup) g_commandReentry = false;
    // Whatever the view did, the event is handled here: a pass back up already reached the
    // static table once.
    event.Skip(false);
}

void KWFrame::HandleFrameCommand(int id) {
    switch (id) {
        case 5006:
        case 7467: Close(false); break;
        case 7374: RebuildMenuBar(); break;
        case 8279: Maximize(true); break;
        case 8280: Iconize(true); break;
        case 8281:
            if (CloseDetachedFrames(false)) CloseViews(false);
            break;
        case 8294: ToggleTreePane(Option(kOptionTreeShown) == 0); break;
        case 8629: ToggleRibbonVariant(); break;
        case 8952:
            FlipOption(kOptionRibbonTabs);
            RebuildRibbon();
            break;
        default: break;
    }
}

void KWFrame::SendToDocument(wxCommandEvent& event) {
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = event.GetId();
    cmd->frame = this;
    cmd->document = document;
    cmd->db = document && !document->GetDbs().empty() ? document->GetDbs().front() : nullptr;
    const int keys = g_modifierKeys();
    cmd->modifier = commandroad::CommandModifier(event.GetInt(), event.GetExtraLong(), (keys & kCommandKey) != 0,
                                                 (keys & kShiftKey) != 0);
    cmd->popupWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    // True hands the command over; false leaves it here, and it goes with this scope.
    if (document && document->ProcessCommand(cmd.get())) cmd.release();
}

// ---- Enabling

void KWFrame::OnUpdateUI(wxUpdateUIEvent& event) {
    if (g_updateReentry) {
        event.Skip();
        return;
    }
    if (!IsFrameActive()) return;
    const int id = event.GetId();
    SView* active = GetActiveView();
    if (id == 7378 || id == 7379) {
        if (SViewList* list = GetCurrentViewList()) {
            event.Enable(id == 7378 ? list->CanGoBack() : list->CanGoForward());
            return;
        }
    }
    if (active && active->splitter) {
        wxSplitterWindow* split = active->splitter;
        const bool beside = split->IsSplit() && split->GetSplitMode() == wxSPLIT_VERTICAL;
        const bool below = split->IsSplit() && split->GetSplitMode() == wxSPLIT_HORIZONTAL;
        const int type = active->GetViewType();
        const bool listWithoutSplitChoice = type == 8903 || type == 9057;
        if (id == 7399) event.Enable(split->IsSplit());
        if (id == 7401) event.Enable(!beside && !listWithoutSplitChoice);
        if (id == 7402) event.Enable(!below && !listWithoutSplitChoice);
    }
    g_updateReentry = true;
    const bool handled = active && active->GetEventHandler()->ProcessEvent(event);
    g_updateReentry = false;
    if (!handled) event.Skip();
}

void KWFrame::UpdateWindowUI(long flags) {
    if (IsDetached() || !IsFrameActive()) return;
    SView* active = GetActiveView();
    if (m_groupPanel && m_notebook) {
        const int groupId = active && active->groupId ? active->groupId : kNoViewGroup;
        if (SGroup* group = GetGroup(groupId); group && group != m_currentGroup) ShowGroup(group);
    }
    // Selecting here sends nothing (the tree marks it as its own filling), and never while the
    // tree is being refilled.
    if (STreeCtrl* folders = m_folderTree ? m_folderTree->tree : nullptr; folders && !folders->filling) {
        if (!active)
            folders->SelectId(folders->rootHandle);
        else if (active->GetListCtrl() && active->folder.IsValid())
            folders->SelectId(active->folder.GetId());
    }
    SFrame::UpdateWindowUI(flags);
}

void KWFrame::ShowGroup(SGroup* group) {
    m_currentGroup = group;
    // The click that changed the view may still be running in one of the old buttons.
    for (wxWindow* child : m_groupPanel->GetChildren()) DeleteLater(child);
    m_groupPanel->SetSizer(group->CreateSizer(m_groupPanel, nullptr, 0), true);
    // The page scrolls sideways: its scrolled area takes the new row's width before the row is
    // laid out, or a row wider than the window would be squeezed into it.
    m_groupPanel->FitInside();
    m_groupPanel->Layout();
    m_groupPanel->Refresh();
}

// ---- Frame commands

void KWFrame::ToggleTreePane(bool show) {
    if (!m_outerSplitter) return;
    const int width = m_outerSplitter->GetSize().x;
    if (show && !m_outerSplitter->IsSplit()) {
        m_innerSplitter->Show();
        m_outerSplitter->SplitVertically(m_innerSplitter, m_notebook, width * Option(kOptionOuterSash) / 1000);
        m_outerSplitter->UpdateSize();
        SetOption(kOptionTreeShown, 1);
    } else if (!show && m_outerSplitter->IsSplit()) {
        if (width > 0) SetOption(kOptionOuterSash, m_outerSplitter->GetSashPosition() * 1000 / width);
        m_outerSplitter->Unsplit(m_innerSplitter);
        m_outerSplitter->UpdateSize();
        SetOption(kOptionTreeShown, 0);
    } else {
        return;
    }
    PostSizeEvent();
}

void KWFrame::ToggleRibbonVariant() {
    FlipOption(kOptionRibbonVariant);
    RebuildRibbon();
}

// The switch that asked for the rebuild is often a button of the old ribbon, still in its
// click: the old ribbon goes once the event is over.
void KWFrame::RebuildRibbon() {
    SPanel* old = m_ribbonPanel;
    if (old) old->Hide();
    OnInitRibbon();
    if (old) DeleteLater(old);
    m_currentGroup = nullptr;
    UpdateWindowUI(wxUPDATE_UI_NONE);
    if (m_ribbonPanel) m_ribbonPanel->Layout();
    PostSizeEvent();
}

// ---- The static event table's handlers

void KWFrame::OnAbout(wxCommandEvent&) {
    KWDocument* doc = GetDocument();
    if (doc && GetFrameHooks().showAbout) GetFrameHooks().showAbout(*doc);
}

void KWFrame::OnHelp(wxCommandEvent&) { ShowHelp(0); }

void KWFrame::OnUndoRedo(wxCommandEvent& event) {
    if (!document) return;
    if (event.GetId() == 7386)
        document->Undo();
    else
        document->Redo();
}

void KWFrame::OnMenuExit(wxCommandEvent&) {
    if (CloseDetachedFrames(false) && CloseViews(false)) Close(false);
}

void KWFrame::OnPreferences(wxCommandEvent&) { ShowOptions(kPreferencesPage); }
void KWFrame::OnAppearance(wxCommandEvent&) { ShowOptions(kAppearancePage); }
void KWFrame::OnToggleRibbonVariant(wxCommandEvent&) { ToggleRibbonVariant(); }

void KWFrame::OnToggleRibbonTabs(wxCommandEvent&) {
    FlipOption(kOptionRibbonTabs);
    RebuildRibbon();
}

void KWFrame::OnToggleNavigationBar(wxCommandEvent&) {
    FlipOption(kOptionNavigationBar);
    RebuildRibbon();
}

// ---- Window events

void KWFrame::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    if (client.x == 0 || client.y == 0) return;
    const int width = std::max(client.x, kSmallestSide);
    const int height = std::max(client.y, kSmallestSide);
    int ribbonHeight = 0;
    if (m_ribbonPanel) {
        ribbonHeight = m_ribbonPanel->GetBestSize().y;
        m_ribbonPanel->SetSize(0, 0, width, ribbonHeight);
    }
    wxWindow* content = IsDetached() ? static_cast<wxWindow*>(GetDetachedView()) : m_outerSplitter;
    if (content) content->SetSize(0, ribbonHeight, width, std::max(height - ribbonHeight, kSmallestContent));
    if (!IsDetached() && event.GetSize().x >= kSmallestRecordedSide && event.GetSize().y >= kSmallestRecordedSide) {
        SetOption(kOptionWidth, event.GetSize().x);
        SetOption(kOptionHeight, event.GetSize().y);
    }
    Layout();
    event.Skip();
}

void KWFrame::OnMove(wxMoveEvent& event) { event.Skip(); }

void KWFrame::OnClose(wxCloseEvent& event) {
    RestartAutoSaveTimer();
    if (IsDetached()) {
        if (!CloseViews(!event.CanVeto())) {
            event.Veto();
            return;
        }
        event.Skip();
        return;
    }
    // The library has no debug window to close first. A forced close (after a restore, a move
    // of the data folder) asks no view: a refusal would keep the run going, its save flag
    // perhaps cleared; those commands asked the views before.
    const bool force = !event.CanVeto();
    if ((!CloseDetachedFrames(force) || !CloseViews(force)) && !force) {
        event.Veto();
        return;
    }
    if (DocumentCloud* cloud = Cloud()) cloud->ShutdownTransfers();
    if (GetAutoSaveTimer()) GetAutoSaveTimer()->Stop();
    SetOption(kOptionMaximised, IsMaximized() ? 1 : 0);
    const wxPoint position = IsIconized() ? wxPoint(0, 0) : GetPosition();
    SetOption(kOptionX, position.x);
    SetOption(kOptionY, position.y);
    event.Skip();
}

// An inactive frame leaves its ribbon as it is, so an activation (the first one, or the focus
// coming back from one of the frame's own dialogs) brings it to the active view at once: the
// idle-time updates come at most once an update interval, and one the interval skipped waits
// for the user's next event.
void KWFrame::OnActivate(wxActivateEvent& event) {
    SView* active = GetActiveView();
    if (active && !active->IsBeingDeleted()) active->Activate(event.GetActive());
    if (event.GetActive()) UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void KWFrame::OnSashChanged(wxSplitterEvent& event) {
    if (!m_outerSplitter || !SashesRestored()) return;
    const int position = event.GetSashPosition();
    if (position < kSmallestSash) return;
    const wxSize size = m_outerSplitter->GetSize();
    if (event.GetId() == kOuterSplitterId && size.x > 0) SetOption(kOptionOuterSash, position * 1000 / size.x);
    if (event.GetId() == kInnerSplitterId && size.y > 0) SetOption(kOptionInnerSash, position * 1000 / size.y);
}

void KWFrame::OnIdle(wxIdleEvent& event) {
    if (m_outerSplitter && !SashesRestored()) RestoreSashPositions();
    DocumentCloud* cloud = Cloud();
    if (!IsDetached() && cloud && cloud->Poll()) event.RequestMore();
    UpdateStatusText();
}
