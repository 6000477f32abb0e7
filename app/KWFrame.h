#pragma once
#include <memory>
#include <unordered_map>
#include <vector>
#include <wx/dnd.h>
#include <wx/gdicmn.h>

#include "corekit/ui/SFrame.h"
#include "documents/DocumentFrame.h"

class DocumentCloud;
class KWDocument;
class SGroup;
class SNotebook;
class SPanel;
class STreeView;
class SView;
class SViewList;
class wxMenuBar;
class wxSplitterEvent;
class wxSplitterWindow;
class wxTimer;
class wxTimerEvent;
class wxWindow;

// The program's top-level window. The main frame (no view) holds the trees, the view notebook,
// the ribbon with the command-button groups and the autosave timer; a detached frame holds one
// view the user opened in a window of its own and sizes itself to it. Both are created hidden:
// the main frame shows itself at its first idle, once the event loop runs.
class KWFrame : public SFrame, public DocumentFrame {
public:
    static constexpr int kAutoSaveTimerId = 3987;
    static constexpr int kUpdateIntervalMs = 100;
    static constexpr int kMinimumSide = 100;
    // Accelerator commands.
    enum : int { kPrintCommand = 7365, kQuitCommand = 7467, kHelpCommand = 7477 };

    KWFrame();  // the toolkit's class factory only
    // A view makes a detached frame for it; null makes the main frame.
    KWFrame(wxWindow* parent, KWDocument* doc, SView* detachedView);
    ~KWFrame() override;

    bool IsDetached() const { return m_detachedView != nullptr; }
    SView* GetDetachedView() const { return m_detachedView; }
    KWDocument* GetDocument() const;
    // The main frame of the run while it exists (and is not being deleted), else null.
    static KWFrame* GetMainKWFrame();

    // Geometry.
    void RestoreFrameSize();
    // Keeps a frame's rectangle on the display that holds the main frame (its client area).
    static void ClampToDisplay(wxPoint& position, wxSize& size, bool centre);
    // The arithmetic of ClampToDisplay over a given area.
    static void ClampToArea(const wxRect& area, wxPoint& position, wxSize& size, bool centre);
    void FitToView() override;
    void SetAccelerators();

    // DocumentFrame.
    SView* GetActiveView() override;
    SViewList* GetCurrentViewList() override;
    SGroup* GetGroup(int groupId) override;
    bool ShowOptions(int pageId) override;
    void RestartAutoSaveTimer() override;
    bool CheckCloudQuota(int count) override;
    void CloseViews() override { CloseViews(false); }

    bool CloseViews(bool force);
    bool CloseDetachedFrames(bool force);
    void ApplyThemeColours();
    void RestoreSashPositions();
    // The cloud layer the document was given; null without one.
    DocumentCloud* Cloud() const;
    void UpdateStatusText();
    wxTimer* GetAutoSaveTimer() const { return m_autoSaveTimer.get(); }
    // The size the main frame opens with; the size handler keeps it current.
    static wxSize GetSavedFrameSize();
    static void SetSavedFrameSize(const wxSize& size);

    // The build slots of the frame's windows (menus, trees and notebook, ribbon and groups).
    bool OnInitMenus() override;
    bool OnInitWindows() override;
    bool OnInitRibbon() override;
    void BuildGroups();
    void CreateSplitters();

    // Start-up steps that need the event loop; the main frame's first idle runs them once.
    void OnInternalIdle() override;
    void OnFirstIdle();

    // Files dropped on any frame or handed over by the desktop.
    virtual void OpenFileCommand(const wxString& path, bool showProgress);

    // Options dialog: the folder prompt on a working record of the dialog.
    bool AskForFolder(const wxString& prompt, const wxString& caption, wxString& path) override;

protected:
    // The frame's windows, built by the build slots.
    STreeView* m_commandTree = nullptr;
    STreeView* m_folderTree = nullptr;
    SNotebook* m_notebook = nullptr;
    SPanel* m_ribbonPanel = nullptr;
    SPanel* m_groupPanel = nullptr;
    SGroup* m_currentGroup = nullptr;  // the group the ribbon shows; null forces a refill
    wxMenuBar* m_menuBar = nullptr;
    wxWindow* m_ribbonNotebook = nullptr;  // null when the ribbon has no tabs
    std::unordered_map<int, std::unique_ptr<SGroup>> m_groups;
    std::unordered_map<int, std::unique_ptr<SGroup>> m_ribbonVariantGroups;
    wxSplitterWindow* m_outerSplitter = nullptr;  // tree column | notebook
    wxSplitterWindow* m_innerSplitter = nullptr;  // folder tree over command tree
    wxWindow* m_lowerPane = nullptr;

private:
    void Construct(SView* detachedView);
    void StartAutoSaveTimer();
    void OnAutoSaveTimer(wxTimerEvent& event);

    SView* m_detachedView = nullptr;
    std::unique_ptr<wxTimer> m_autoSaveTimer;  // main frame only
    bool m_autoSaving = false;
    bool m_sashesRestored = false;
    bool m_firstIdleDone = false;


    // ---- The command road, the menus, the trees and notebook, placing views, the favourites
    // and the button groups (KWFrameCommands.cpp, KWFrameMenus.cpp, KWFrameWindows.cpp)
public:
    void OnCommand(wxCommandEvent& event) override;
    void OnUpdateUI(wxUpdateUIEvent& event);
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;
    void ToggleTreePane(bool show);
    void ToggleRibbonVariant();
    void RebuildRibbon();
    void RebuildMenuBar();
    void AddViewPage(SView* view) override;
    void ShowView(SView* view) override;
    void OpenViewInNewFrame(SView* view) override;
    void RefillFolderTree() override;
    bool CanEditFavorites(int commandId) override;
    void EditFavorites(int commandId) override;
    // The favourites of the command tree: one list for the process, kept in "fav.txt".
    static std::vector<int>& Favorites();
    static void LoadFavorites(std::vector<int>& list, bool save);
    // Whether this frame is the active window (tests stand in for a window manager).
    virtual bool IsFrameActive();
    // The modifier keys held now, as kCommandKey and kShiftKey bits; tests play them.
    enum : int { kCommandKey = 1, kShiftKey = 2 };
    using ModifierKeysReader = int (*)();
    static ModifierKeysReader SetModifierKeysReader(ModifierKeysReader reader);

    STreeView* GetCommandTree() const { return m_commandTree; }
    STreeView* GetFolderTree() const { return m_folderTree; }
    SNotebook* GetNotebook() const { return m_notebook; }
    SNotebook* GetNotebook() override { return m_notebook; }
    wxSplitterWindow* GetOuterSplitter() const { return m_outerSplitter; }
    wxSplitterWindow* GetInnerSplitter() const { return m_innerSplitter; }
    bool SashesRestored() const { return m_sashesRestored; }

    // ---- The ribbon: tabs, group panel and navigation bar (KWRibbon.cpp)
    bool OnInitRibbonVariant();
    SPanel* CreateNavigationBar();
    // Builds this frame's ribbon in the standard look or the variant's.
    void BuildRibbon(bool variant);
    SPanel* GetRibbonPanel() const { return m_ribbonPanel; }
    SPanel* GetGroupPanel() const { return m_groupPanel; }
    SGroup* GetCurrentGroup() const { return m_currentGroup; }
    wxWindow* GetRibbonNotebook() const { return m_ribbonNotebook; }  // null without tabs

protected:
    // The static event table's handlers.
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnUndoRedo(wxCommandEvent& event);
    void OnMenuExit(wxCommandEvent& event);
    void OnPreferences(wxCommandEvent& event);
    void OnAppearance(wxCommandEvent& event);
    void OnToggleRibbonVariant(wxCommandEvent& event);
    void OnToggleRibbonTabs(wxCommandEvent& event);
    void OnToggleNavigationBar(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSashChanged(wxSplitterEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    void OnCommandEvent(wxCommandEvent& event);
    void HandleFrameCommand(int id);
    void SendToDocument(wxCommandEvent& event);
    void ShowGroup(SGroup* group);

    wxDECLARE_EVENT_TABLE();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(KWFrame);
};

// Every file dropped on a frame opens through the main frame, in the order given.
class KWFileDropTarget : public wxFileDropTarget {
public:
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};
