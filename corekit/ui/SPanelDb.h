#pragma once
#include <memory>
#include <wx/arrstr.h>

#include "corekit/ui/SPanel.h"

class SListColumns;
class SListCtrl;
class STitle;
class wxTimer;
class wxTimerEvent;

// The list pane of one folder: a title bar with the folder's breadcrumb path and a search field
// above the folder's record list. It turns the user's gestures into commands for the owner
// view's document: activating a row opens it (once, however fast the activations come),
// editing a row's label renames it, and menu commands chosen while it has the focus go to the
// document filled with the list's selection. It can swap the list for a panel asking the user
// to connect to the cloud service.
class SPanelDb : public SPanel {
public:
    enum : int {
        kListId = 98,
        kTimerId = 2483,
        kConnectId = 3570,      // "Connect To Cloud"
        kOpenCommand = 5030,
        kRenameCommand = 5039,
        kHidePreviewCommand = 3563,
        kDeleteCommand = 7370,
        kOpenSelectionCommand = 7371,
    };
    // Activations closer together than this make one open command (a double click activates
    // twice on some platforms).
    static constexpr int kActivationDelayMs = 20;
    // Smaller sizes come while a sash or a frame is being set up: the layout stays as it was.
    static constexpr int kMinLayoutSize = 40;
    static constexpr long kEditLabels = 0x400;  // the toolkit's label-editing style bit

    // The modifier keys held now: ModifierCommand, else ModifierShift, else 0.
    using ModifierReader = int (*)();

    SPanelDb() = default;
    SPanelDb(SView* owner, wxWindow* parent, BData& folderTable, SListColumns* columns, const wchar_t* caption,
             SGroup* titleCommands, int commandFlags, const wxArrayString* breadcrumb);
    bool Create(SView* owner, wxWindow* parent, BData& folderTable, SListColumns* columns, const wchar_t* caption,
                SGroup* titleCommands, int commandFlags, const wxArrayString* breadcrumb);
    ~SPanelDb() override;

    // The list part of a command: first selected record and row, selection count, the list, its
    // working table (rootTable) and the folder it shows (itemTable).
    void FillCommand(BCommand& cmd) const;
    int GetSelectedRecord() const;
    void ReloadList();
    void DisableLabelEditing();
    // The panel is reparented to the pane and shown between the title and the list.
    void SetHeaderPanel(SPanel* panel);
    // true hides the list and shows the cloud panel; false the other way round.
    void ShowCloudPanel(bool show);
    void OnPreviewShown() {}
    void OnSize(wxSizeEvent& event) override;

    SListCtrl* GetList() const { return m_list; }
    STitle* GetTitleBar() const { return m_title; }
    SPanel* GetCloudPanel() const { return m_cloudPanel; }
    SPanel* GetHeaderPanel() const { return m_headerPanel; }
    SView* GetOwnerView() const { return m_owner; }
    bool IsActivationPending() const;

    // The modifier captured with the last activation or double click, consumed by the open command.
    static int GetPendingModifier();
    // Tests play the keyboard; null restores the toolkit's key state. Answers the reader replaced.
    static ModifierReader SetModifierReader(ModifierReader reader);
    // True while a menu command the document left goes on from the pane to its view and frame:
    // the view does not offer it to the document a second time.
    static bool IsLeftByDocument(const wxEvent& event);

private:
    void CreateTitle(BData& folderTable, const wchar_t* caption, SGroup* titleCommands, int commandFlags,
                     const wxArrayString* breadcrumb);
    void CreateList(BData& folderTable, SListColumns* columns);
    void CreateCloudPanel();
    void InstallDropTarget();
    void StartActivationTimer();
    // A new command of the owner view, filled with the view's part and the list's.
    BCommand* NewCommand(int commandId) const;
    // True when the document took the command.
    bool SendToDocument(BCommand* cmd) const;
    // Delete inside a row's label edit acts on the edit field; false when no edit is under way.
    bool DeleteInLabelEdit();
    static bool SearchFilter(int record, void* pane);

    void OnActivate(wxListEvent& event);
    using SPanel::OnActivate;
    void OnDoubleClick(wxMouseEvent& event);
    void OnEndLabelEdit(wxListEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnConnect(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnSearchText(wxCommandEvent& event);
    void OnSearchCancel(wxCommandEvent& event);

    SView* m_owner = nullptr;
    SListCtrl* m_list = nullptr;
    STitle* m_title = nullptr;
    SPanel* m_headerPanel = nullptr;
    SPanel* m_cloudPanel = nullptr;
    SGroup* m_titleCommands = nullptr;  // not owned
    std::unique_ptr<wxTimer> m_timer;   // made on first use

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SPanelDb);
};
