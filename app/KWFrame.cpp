/*
 * Builds and runs a top-level window that is either the main frame or a detached frame around one
 * view, covering its geometry, view closing, options, cloud display, autosave and start-up.
 * Construct fixes the kind by whether it is given a view, and many later methods branch on
 * IsDetached. The main frame registers itself in g_mainFrame; detached frames go through that
 * pointer to pick a display and to close their siblings. Start-up has two stages: construction
 * builds the windows, then the first idle runs the start-up hook and shows the main frame.
 * Geometry, sash shares and the autosave period come from the shared option store, which the
 * window event handlers also write.
 */
#include "app/KWFrame.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include "app/FolderPrompt.h"
#include "app/KWApp.h"
#include "app/KWOptions.h"
#include "app/KWOptionsRun.h"
#include "app/ShellHooks.h"
#include "app/TempPages.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Random.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"
#include "documents/DocumentCloud.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kIconBundleRid = 7397;
// OnSize records the width and height of the main frame; OnClose records left, top and the
// maximised state.
constexpr int kOptionLeft = 7557;
constexpr int kOptionTop = 7558;
constexpr int kOptionWidth = 7559;
constexpr int kOptionHeight = 7560;
constexpr int kOptionMaximised = 7561;
constexpr int kOptionAutoSave = 8215;
constexpr int kOptionAutoSaveMinutes = 8216;
// Both sash options hold thousandths of the outer splitter's size, not pixels, so a saved layout
// scales with the window.
constexpr int kOptionOuterSash = 8464;
constexpr int kOptionInnerSash = 8473;
constexpr int kOptionUpdateCheck = 9452;
constexpr int kTextCloudFull = 10190;
constexpr int kTextCloudCaption = 8246;
// The Cloud view, and its title bar's quota text and busy animation.
constexpr int kCloudViewType = 8717;
constexpr int kCloudQuotaCell = 8758;
constexpr int kCloudBusyAnimation = 8720;
constexpr unsigned kAnyViewOfType = 0x10;
constexpr int kNewsChance = 11;
constexpr int kUpdateChance = 13;

KWFrame* g_mainFrame = nullptr;
// The default holds only until a main frame is constructed, which replaces it with the saved width
// and height.
wxSize g_savedFrameSize(800, 600);

int Option(int id) { return Corekit::GetOptions().GetInt(id); }

// The period of the autosave timer in milliseconds; 0 when autosave is off.
int AutoSavePeriodMs() {
    // Zero or negative minutes count as off, so a caller can use the result directly as a
    // condition. Five minutes give 5 * 60000 = 300000.
    if (Option(kOptionAutoSave) == 0 || Option(kOptionAutoSaveMinutes) <= 0) return 0;
    return Option(kOptionAutoSaveMinutes) * 60000;
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(KWFrame, SFrame);

// Skips Construct, so a frame made this way gets no drop target or autosave timer and does not
// become g_mainFrame.
KWFrame::KWFrame() { SFrame::Init(); }

KWFrame::KWFrame(wxWindow* parent, KWDocument* doc, SView* detachedView)
    : SFrame(parent, detachedView ? detachedView->GetTitle() : wxString("Kettlewise 3"), doc) {
    Construct(detachedView);
}

void KWFrame::Construct(SView* detachedView) {
    wxUpdateUIEvent::SetUpdateInterval(kUpdateIntervalMs);
    // Must come before the first IsDetached call below, which tests this pointer.
    m_detachedView = detachedView;
    view = detachedView;
    // The window takes ownership of the drop target, so nothing here deletes it.
    SetDropTarget(new KWFileDropTarget);
    if (!IsDetached()) {
        // Read before any window is built: OnSize writes these same options, and an early size
        // event could replace the saved values.
        g_savedFrameSize = wxSize(Option(kOptionWidth), Option(kOptionHeight));
        g_mainFrame = this;
        if (document) document->frame = this;
    }
    BuildGroups();
    // Runs from this constructor body, so virtual calls made inside it reach KWFrame's overrides;
    // from the SFrame constructor they would not.
    SFrame::Init();
    CreateSplitters();
    if (std::unique_ptr<wxIconBundle> icons = ResourceIcons().GetIconBundle(kIconBundleRid)) SetIcons(*icons);
    // Needs the ribbon panel, if there is one, because a detached frame adds its height, and needs
    // g_mainFrame, which chooses the display.
    RestoreFrameSize();
    SetAccelerators();
    if (!IsDetached() && !m_autoSaveTimer) {
        m_autoSaveTimer = std::make_unique<wxTimer>(this, kAutoSaveTimerId);
        Bind(wxEVT_TIMER, &KWFrame::OnAutoSaveTimer, this, kAutoSaveTimerId);
        StartAutoSaveTimer();
    }
}

KWFrame::~KWFrame() {
    if (m_autoSaveTimer) m_autoSaveTimer->Stop();
    // The pages belong to the run: a detached frame going leaves the previews still open theirs.
    if (!IsDetached()) DeleteTemporaryPages();
    m_groups.clear();
    m_ribbonVariantGroups.clear();
    if (KWApp* app = GetKWApp()) app->RemoveFrame(this);
    // Only the registered main frame clears the shared pointers; a detached frame going away must
    // leave them in place.
    if (g_mainFrame == this) {
        g_mainFrame = nullptr;
        if (document && document->frame == this) document->frame = nullptr;
    }
}

// Null both when there is no document and when the document is of another type, so callers need
// one check.
KWDocument* KWFrame::GetDocument() const { return dynamic_cast<KWDocument*>(document); }

KWFrame* KWFrame::GetMainKWFrame() {
    return g_mainFrame && !g_mainFrame->IsBeingDeleted() ? g_mainFrame : nullptr;
}

wxSize KWFrame::GetSavedFrameSize() { return g_savedFrameSize; }
void KWFrame::SetSavedFrameSize(const wxSize& size) { g_savedFrameSize = size; }

// ---- Geometry

void KWFrame::RestoreFrameSize() {
    if (IsDetached()) {
        // The view's best size is a client size. A 600x400 view under a ribbon 90 high asks for a
        // 600x490 client area; GetSize then gives the outer size with borders and title bar, and
        // that is what gets fitted to the display and centred.
        wxSize size = m_detachedView->GetBestViewSize();
        EnsureMinSize(size.x, size.y, kMinimumSide);
        if (m_ribbonPanel) size.y += m_ribbonPanel->GetBestSize().y;
        SetClientSize(size);
        wxPoint position(0, 0);
        size = GetSize();
        ClampToDisplay(position, size, true);
        SetSize(wxRect(position, size));
        return;
    }
    // A maximised frame skips the saved rectangle altogether.
    if (Option(kOptionMaximised) != 0) {
        Maximize(true);
        return;
    }
    wxSize size = g_savedFrameSize;
    EnsureMinSize(size.x, size.y, kMinimumSide);
    wxPoint position(Option(kOptionLeft), Option(kOptionTop));
    ClampToDisplay(position, size, false);
    SetSize(wxRect(position, size));
}

void KWFrame::ClampToDisplay(wxPoint& position, wxSize& size, bool centre) {
    // Display 0 is the fallback when there is no main frame or it lies on no display.
    int index = 0;
    if (KWFrame* main = GetMainKWFrame()) {
        const int found = wxDisplay::GetFromWindow(main);
        if (found != wxNOT_FOUND) index = found;
    }
    ClampToArea(wxDisplay(static_cast<unsigned>(index)).GetClientArea(), position, size, centre);
}

void KWFrame::ClampToArea(const wxRect& area, wxPoint& position, wxSize& size, bool centre) {
    // Shrinking comes first: once the size fits the area, some position always keeps the whole
    // frame inside it.
    size.x = std::min(size.x, area.width);
    size.y = std::min(size.y, area.height);
    if (centre) {
        position.x = area.x + (area.width - size.x) / 2;
        position.y = area.y + (area.height - size.y) / 2;
        return;
    }
    // Pulls the far edge in, then the near edge. With start 0, extent 1920, pos 1500 and length
    // 800, the last pixel 2299 exceeds 1919 by 380, so pos becomes 1120. Since the length is at
    // most the extent, the second step cannot push the far edge out again.
    auto clampOne = [](int& pos, int length, int start, int extent) {
        const int last = pos + length - 1;
        const int areaLast = start + extent - 1;
        if (last > areaLast) pos -= last - areaLast;
        if (pos < start) pos = start;
    };
    clampOne(position.x, size.x, area.x, area.width);
    clampOne(position.y, size.y, area.y, area.height);
}

// Changes the size only, so a detached frame stays where the user put it. The main frame ignores
// the call.
void KWFrame::FitToView() {
    if (!IsDetached()) return;
    wxSize size = m_detachedView->GetBestViewSize();
    if (m_ribbonPanel) size.y += m_ribbonPanel->GetBestSize().y;
    wxPoint position(0, 0);
    ClampToDisplay(position, size, true);
    SetClientSize(size);
}

void KWFrame::SetAccelerators() {
    wxAcceleratorEntry entries[3];
    entries[0].Set(wxACCEL_CTRL, 'P', kPrintCommand);
    entries[1].Set(wxACCEL_ALT, WXK_F4, kQuitCommand);
    entries[2].Set(wxACCEL_NORMAL, WXK_F1, kHelpCommand);
    SetAcceleratorTable(wxAcceleratorTable(3, entries));
}

// ---- Views

SView* KWFrame::GetActiveView() {
    if (IsDetached()) return m_detachedView;
    if (!m_notebook) return nullptr;
    wxWindow* page = m_notebook->GetCurrentPage();
    if (!page || !page->IsShown()) return nullptr;
    // A notebook page is either a view itself or a list of views; for a list, the top page is the
    // active one.
    if (auto* pageView = dynamic_cast<SView*>(page)) return pageView;
    SViewList* list = GetCurrentViewList();
    return list ? dynamic_cast<SView*>(list->TopPage()) : nullptr;
}

SViewList* KWFrame::GetCurrentViewList() {
    if (!m_notebook) return nullptr;
    return dynamic_cast<SViewList*>(m_notebook->GetCurrentPage());
}

// With a notebook, closing deletes its pages. A detached frame only asks its view for permission
// here, and force skips even that question; the frame's own close does the rest.
bool KWFrame::CloseViews(bool force) {
    if (m_notebook) return m_notebook->DeleteAllPages(force);
    if (IsDetached()) return force || m_detachedView->CanClose();
    return true;
}

bool KWFrame::CloseDetachedFrames(bool force) {
    if (IsDetached()) {
        // Passing the call to the main frame closes every detached frame, this one included.
        // Without a main frame, this frame closes just itself.
        if (KWFrame* main = GetMainKWFrame()) return main->CloseDetachedFrames(force);
        return Close(force);
    }
    if (this != GetMainKWFrame() || !document) return false;
    // Frames are gathered before the first Close, since closing can change the window list being
    // walked. Several document windows may share one top-level parent, hence the duplicate check.
    std::vector<KWFrame*> detached;
    for (wxWindow* window : document->GetWindows()) {
        auto* frame = dynamic_cast<KWFrame*>(wxGetTopLevelParent(window));
        if (frame && frame->IsDetached() && std::find(detached.begin(), detached.end(), frame) == detached.end())
            detached.push_back(frame);
    }
    // Forced, every frame goes whatever one of them answers.
    for (KWFrame* frame : detached)
        if (!frame->Close(force) && !force) return false;
    return true;
}

// ---- Options, theme, sashes, cloud

bool KWFrame::ShowOptions(int pageId) {
    if (!document) return false;
    document->RefreshViews(false);
    // A hook, when set, replaces the built-in dialog. If either is not confirmed, the theme, the
    // view update and the saving below are skipped.
    const auto& run = GetShellHooks().runOptionsDialog;
    KWDocument* doc = GetDocument();
    const bool confirmed = run ? run(*this, pageId) : RunOptionsDialog(this, doc ? &doc->GetDb() : nullptr, pageId);
    if (!confirmed) return false;
    document->RefreshViews(true);
    if (KWApp* app = GetKWApp()) app->ApplyTheme();
    document->UpdateAllViews(nullptr);
    Corekit::SaveOptions();
    return true;
}

bool KWFrame::AskForFolder(const wxString& prompt, const wxString& caption, wxString& path) {
    KWDocument* doc = GetDocument();
    KWOptions carrier(this, Corekit::Get().m_opts, doc ? &doc->GetDb() : nullptr, caption, KWOptions::kFolderPromptMode);
    // The leading :: is needed: the bare name would find this member instead of the free function.
    return ::AskForFolder(carrier.GetOpts(), this, prompt, caption, path);
}

void KWFrame::ApplyThemeColours() {
    // The trees and the notebook sit in the splitters; repainting those repaints them.
    for (wxWindow* window : {m_ribbonNotebook, static_cast<wxWindow*>(m_ribbonPanel),
                             static_cast<wxWindow*>(m_groupPanel), static_cast<wxWindow*>(m_outerSplitter)})
        if (window) window->Refresh();
    if (m_notebook) m_notebook->ApplyTheme();
    if (SView* active = GetActiveView()) active->Refresh();
}

void KWFrame::RestoreSashPositions() {
    if (m_sashesRestored) return;
    // OnSashChanged records nothing until this flag is set, so sash moves during the first layout
    // cannot overwrite the saved shares.
    m_sashesRestored = true;
    if (m_outerSplitter) {
        const wxSize size = m_outerSplitter->GetSize();
        // A share of 250 in a splitter 1200 wide puts the sash at 300. The inner sash uses the
        // outer splitter's height, the same base OnSashChanged divides by.
        m_outerSplitter->SetSashPosition(size.x * Option(kOptionOuterSash) / 1000, true);
        if (m_innerSplitter) m_innerSplitter->SetSashPosition(size.y * Option(kOptionInnerSash) / 1000, true);
    }
    // The views' lists were split before the frame had its size; their share comes from the option.
    if (NotebookKit* pages = m_notebook ? m_notebook->GetKit() : nullptr)
        for (size_t i = 0; i < pages->GetPageCount(); ++i)
            if (auto* stack = dynamic_cast<SViewList*>(pages->GetPage(i)))
                if (auto* view = dynamic_cast<SView*>(stack->TopPage())) view->RestoreSashPosition();
}

DocumentCloud* KWFrame::Cloud() const {
    KWDocument* doc = GetDocument();
    return doc ? doc->GetCloud() : nullptr;
}

// The cloud client's state in the status bar while the Cloud view is active; its quota and busy
// animation in the Cloud view's title bar. Without a client there is nothing to show.
void KWFrame::UpdateStatusText() {
    DocumentCloud* cloud = Cloud();
    if (!cloud) return;
    SView* active = GetActiveView();
    const bool cloudActive = active && active->viewType == kCloudViewType;
    if (wxStatusBar* bar = GetStatusBar()) {
        const wxString text = cloudActive ? cloud->GetStatusText() : wxString();
        // This method runs at every idle event, so texts are written only when they differ, which
        // avoids needless repainting.
        if (bar->GetStatusText() != text) SetStatusText(text);
    }
    // The cells sit in the title bar of the view's list.
    SView* view = GetDocument()->FindView(kCloudViewType, 0, kAnyViewOfType);
    if (!view) return;
    if (wxWindow* quota = SPanel::FindControl(view, kCloudQuotaCell)) {
        const wxString text = cloud->GetQuotaText();
        if (quota->GetLabel() != text) quota->SetLabel(text);
    }
    auto* animation = dynamic_cast<SAnimation*>(SPanel::FindControl(view, kCloudBusyAnimation));
    if (!animation) return;
    // Acts only on a change of state; calling Play on each idle while busy would keep restarting
    // the animation.
    const bool busy = cloud->IsBusy();
    if (busy && !animation->IsPlaying()) {
        animation->Show();
        animation->Play();
    } else if (!busy && animation->IsShown()) {
        animation->Stop();
        animation->Hide();
    }
}

bool KWFrame::CheckCloudQuota(int count) {
    DocumentCloud* cloud = Cloud();
    // A document without a cloud layer is treated like a full one: the message appears and the
    // answer is false.
    if (cloud && cloud->HasQuotaRoom(count)) return true;
    ShowHtmlDialog(GetResourceString(Corekit::GetResource(), kTextCloudFull),
                   GetResourceString(Corekit::GetResource(), kTextCloudCaption), this);
    return false;
}

// ---- Autosave

void KWFrame::StartAutoSaveTimer() {
    if (const int period = AutoSavePeriodMs()) m_autoSaveTimer->Start(period, wxTIMER_CONTINUOUS);
}

void KWFrame::RestartAutoSaveTimer() {
    // Detached frames have no timer. Otherwise the stop and start pick up changed options and
    // begin a full new period, or leave the timer stopped when autosave is off.
    if (!m_autoSaveTimer || IsBeingDeleted()) return;
    m_autoSaveTimer->Stop();
    StartAutoSaveTimer();
}

// A timer event that arrives while an autosave still runs starts no second one.
void KWFrame::OnAutoSaveTimer(wxTimerEvent&) {
    // Autosave may have been switched off since the timer started; after this stop,
    // RestartAutoSaveTimer is what gets it going again.
    if (Option(kOptionAutoSave) == 0) {
        m_autoSaveTimer->Stop();
        return;
    }
    if (m_autoSaving) return;
    // Stopped for the length of the save, so the next period counts from its end: with five
    // minutes set, a save of 20 seconds is followed by five full minutes.
    m_autoSaveTimer->Stop();
    m_autoSaving = true;
    if (KWDocument* doc = GetDocument()) doc->AutoSave();
    m_autoSaving = false;
    // The minutes are read again because they may have changed during the save; zero or less
    // leaves the timer stopped.
    if (Option(kOptionAutoSaveMinutes) > 0) m_autoSaveTimer->Start(Option(kOptionAutoSaveMinutes) * 60000, wxTIMER_CONTINUOUS);
}

// ---- First idle

void KWFrame::OnInternalIdle() {
    SFrame::OnInternalIdle();
    if (IsDetached() || m_firstIdleDone) return;
    // Set before the call, because a dialog opened during start-up runs its own event loop, whose
    // idle processing would enter here again.
    m_firstIdleDone = true;
    OnFirstIdle();
}

void KWFrame::OnFirstIdle() {
    if (IsDetached()) return;
    SeedRandom(static_cast<unsigned>(NowMs() / 1000));
    KWDocument* doc = GetDocument();
    const ShellHooks& hooks = GetShellHooks();
    if (doc && hooks.onStartup) hooks.onStartup(*doc);
    if (wxTheApp->IsScheduledForDestruction(this)) return;  // the start-up ended the run (the library moved)
    if (KWDocument::StartupFailed()) {
        // An unforced close goes through OnClose like one by the user; the frame has not been
        // shown by this point.
        Close(false);
        return;
    }
    Show();
    // The news check is skipped when the start-up notice reports true.
    if (doc && !doc->ShowStartupNotice() && hooks.checkNews) hooks.checkNews(*doc, kNewsChance);
    const int draw = RandomDraw();
    // Lets through one remainder in 13, so draws of 1, 14 or 27 start the update check and others
    // do not.
    if (doc && Option(kOptionUpdateCheck) != 0 && draw % kUpdateChance == 1 && hooks.checkForUpdates)
        hooks.checkForUpdates(*doc);
    if (m_ribbonPanel) {
        m_ribbonPanel->Layout();
        m_ribbonPanel->Refresh();
        m_ribbonPanel->SetFocus();
    }
}

// ---- Dropped files

bool KWFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
    if (KWFrame* main = KWFrame::GetMainKWFrame())
        for (const wxString& file : files) main->OpenFileCommand(file, true);
    // The drop is reported as accepted even when no main frame exists to open the files.
    return true;
}
