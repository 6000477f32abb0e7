#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <wx/panel.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SCalendarEntry.h"

class BDb;
class SDocument;
class SGroup;
class BFilter;
class SListColumns;
class SListCtrl;
class SPanel;
class SPanelDb;
class SPanelCalendar;
class SPanelPreview;
class STitle;
class SViewList;
class wxNavigationKeyEvent;
class wxSplitterEvent;
class wxSplitterWindow;

// One page of the view notebook, or the whole content of a frame of its own: the document, one
// database and a record, a folder or a range of dates shown as a record editor (a form over a
// working copy), a list, a calendar or a report preview, each under a title bar. Commands that
// reach the view go to the page template's handler, else to the document as a BCommand.
// Saving and closing an editor are in SViewSaving.cpp, printing in SViewPrinting.cpp.
class SView : public wxPanel {
public:
    // Where the view is shown (openMode); set by whoever places it, not read by the view.
    enum OpenMode { kNotPlaced = 0, kInMainNotebook = 1, kOwnFrame = 2 };
    // View command ids.
    enum : int {
        kClose = 5001, kOk = 5100, kSave = 5003, kSaveAs = 5004, kCancel = 5101, kOpen = 5030,
        kSaveAsNew = 7442, kPreviewRecord = 3571, kDeleteCommand = 7370, kCloudList = 8717,
    };
    // opKind of an editor's command.
    enum : int { kNewRecord = 1, kEditInPlace = 2, kEditStored = 3 };

    using UpdateCallback = std::function<void(BDb*)>;

    SView();  // dynamic creation: no window, no command bindings
    SView(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "SView");
    SView(wxWindow* parent, wxWindowID id, int type);
    // Deletes the command it still owns and unregisters from the document.
    ~SView() override;

    // Creation: the application calls exactly one of these.
    void CreateEditor(BDb* db, int type, int recordHandle, SGroup* titleCommands);
    // Takes the command; its opKind says what saving does.
    void CreateEditorFromCommand(BCommand* cmd, int type, int recordHandle, SGroup* titleCommands);
    void CreateCalendar(BDb* db, int type, SCalendarEntries entries, SGroup* titleCommands);
    // templateFolders: where the preview looks for its report templates, in order.
    void CreatePreview(BDb* db, int type, int recordHandle, const std::vector<wxString>& templateFolders,
                       int reportIndex, SGroup* titleCommands);

    // Virtual slots.
    virtual bool CanLeave() { return true; }
    // Refreshes the page after a document change; the hint may be null.
    virtual void Update(BCommand* hint);
    using wxPanel::Update;  // the window's own repaint stays callable
    // The short title, else the Short Name of resourceId (then kept as the short title).
    virtual wxString GetTitle();
    virtual wxString GetWindowTitle();
    virtual int GetViewType() const { return viewType; }

    // What the document reads of its views; list views override the list side.
    virtual bool HasCalendarPane() const { return calendar != nullptr; }
    virtual int GetListTable() const;
    virtual SListCtrl* GetListCtrl() const;
    virtual SPanelPreview* GetListPreview() const { return listPreview; }
    // Reloads the list pane's rows.
    virtual void ReloadList();
    // Adds the list's current record and selection to a command.
    virtual void FillListCommand(BCommand& cmd);
    virtual int GetPreviewRecord() const { return preview ? previewRecord : 0; }
    // The stored record the form edits (not its working copy), 0 without a form.
    virtual int GetEditorRecord() const;
    virtual void RefreshUnits(bool redisplay);
    virtual void UpdateFolderPath() {}

    // Process-wide: the record type the column chooser offers the fields of when the active
    // view does not say (the document sets it at start-up).
    static void SetColumnSchemaHint(int hint) { s_columnSchemaHint = hint; }
    static int GetColumnSchemaHint() { return s_columnSchemaHint; }

    // Titles. A name of 14 or more characters shows 12 and "..." on the tab.
    virtual void SetTitlePath(const wxString& name, bool updateHost);
    static wxString ShortTitle(const wxString& name);
    // The title bar's title (or the list's); titles of the tab and the frame stay.
    virtual void SetTitle(const wxString& text);
    // The text last given to SetTitle.
    const wxString& GetViewTitle() const { return m_shownTitle; }

    // Commands.
    bool DoCommand(wxCommandEvent& event);
    // The view's database, document, top-level window, itself, the focused control's id and
    // the form's working copy or the list's selection.
    virtual void FillCommand(BCommand* command);
    void RestoreFocus(const BCommand& cmd);
    SViewList* GetViewList() const;
    // The document of the frame the view is in (commands of breadcrumb clicks go there), else
    // the one the view was registered with.
    SDocument* GetDocument() const;

    // Panes.
    void Activate(bool on);
    bool IsActive() const { return active; }
    void LayoutPanes();
    void ChangeTemplate(int templateId);
    void RebuildIfNeeded();
    wxSize GetBestViewSize() const;
    STitle* GetTitleBar() const { return titleBar; }
    SPanel* GetForm() const { return form; }
    SPanelCalendar* GetCalendar() const { return calendar; }
    SPanelPreview* GetPreview() const { return preview; }
    BCommand* GetCommand() const { return command.get(); }
    // The view holds the command that opened it and frees it with itself.
    void KeepCommand(BCommand* cmd) { command.reset(cmd); }

    // List views (SViewListPane.cpp): the records of one folder beside or above a preview of the
    // selected one. The three option ids name options holding the split (0 hidden, 1 below, 2
    // beside) and the sash positions in per mille of the height and of the width; zeros store
    // nothing.
    void CreateList(BDb* listDb, int itemType, int folderHandle, SListColumns* columns, int splitOptionId,
                    SGroup* titleCommands, int horizontalSashOptionId, int verticalSashOptionId, int listFlags);
    // The breadcrumb of a recipe folder below the recipe root, again from the database.
    void RefreshPath();
    // A click on a level of the breadcrumb opens that folder.
    void OnPathClick(int level);
    void SetListSorted(bool sorted);
    void CustomizeColumns();
    // The list owns the filter from now on.
    void AddListFilter(BFilter* filter);
    void SetListSearchPanel(SPanel* panel);
    void SetPreviewCommands(int printRid, int unusedRid, int saveRid, int closeRid, int unusedRid2, int iconId,
                            const wxString& reportLabel, int zoomOptionId);
    void SetSplitMode(bool beside);
    virtual void SetPreviewShown(bool show);
    void RestoreSashPosition();
    // The folders the previews take their report templates from; a preview view shows its
    // record again with them.
    void SetPreviewResolver(const std::vector<wxString>& templateFolders);
    // Shows the list's selected record in the preview; the toolkit calls it at idle time.
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;
    SPanelDb* GetListPane() const { return list; }
    const std::vector<wxString>& GetPathNames() const { return m_pathNames; }

    // Saving and closing (SViewSaving.cpp).
    bool Close();
    bool CanClose();
    void Commit();
    void CommitExisting();
    void AskSaveAs(const wxString& name);
    // The name proposed when the version changed: a trailing "(...)" replaced by the version.
    static wxString VersionedName(const wxString& name, const wxString& version);
    static void SetCloseQuestion(const wxString& text, bool ask);
    static const wxString& GetCloseQuestion();
    static bool GetCloseQuestionAsked();
    // Unregisters, hides and deletes the view once the current event is over.
    void Dispose();
    // The question asked before an editor stores its edits over a record changed elsewhere.
    static constexpr int kStoredChangedQuestion = 10770;

    // Printing (SViewPrinting.cpp).
    void Print();
    virtual void PrintPreview();
    bool PrintList();

    // Members the application and the document read and write directly.
    bool versionAsked = false;
    int openMode = kNotPlaced;
    bool openAfterCurrent = false;
    std::vector<int> folderPath;
    int resourceId = 0;
    int windowId = 0;               // document window id; set by SDocument::AddWindow
    SDocument* document = nullptr;  // set by SDocument::AddWindow
    BDb* db = nullptr;
    int viewType = 0;               // record type or view id; also the tab's icon
    int groupId = 0;                // command group the frame shows while the view is active
    bool editorFlag = false;        // created as a record editor
    BData folder;                   // the folder a list shows
    int previewReport = 0;
    int previewRecord = 0;
    wxSplitterWindow* splitter = nullptr;
    SPanelDb* list = nullptr;             // the list pane of a list view
    SPanelPreview* listPreview = nullptr;  // the preview beside or below it
    int splitOption = 0;
    int verticalSashOption = 0;
    int horizontalSashOption = 0;
    bool sashTracking = false;
    bool discard = false;           // drop the working copy
    bool save = false;              // store without asking
    bool rebuildPending = false;
    wxString filePath;              // the user file a list shows; empty for library lists
    UpdateCallback updateCallback;

protected:
    void OnCommand(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNavigationKey(wxNavigationKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnMenuClose(wxCommandEvent&) { Close(); }
    void OnOk(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    static inline int s_columnSchemaHint = 0;
    void BindCommands();
    // The title bar of every kind: the title, the type's icon, the Tip of tipRid as subtitle.
    void CreateTitleBar(const wxString& title, int tipRid, SGroup* titleCommands, bool narrow);
    void CreateForm(BDb* formDb, int recordHandle, int templateId);
    void DropSizer() { SetSizer(nullptr); }
    void UpdateList(BCommand* hint);
    bool DecideClose();
    bool AskCloseQuestion();

    // The stored record an editor follows (SViewStoredRecord.cpp). The view keeps the stored
    // record's content as its working copy was taken from it: an editor without edits of its own
    // takes the stored record again when it changes; one with edits asks before storing over
    // such a change.
    enum class StoredChange { None, Overwrite, KeepStored, Cancelled };
    // The record a save stores into; invalid for a new record or an editor that stores nowhere.
    BData StoredRecord() const;
    void TakeSnapshotOf(const BData& stored);
    bool StoredRecordChanged();
    bool HasOwnEdits();
    // At an update: an editor without edits takes the changed stored record again.
    void FollowStoredRecord();
    // A new form on the stored record, as when the editor opens; the old one goes after the event.
    void RetakeStoredRecord();
    // Before a store: None when nothing changed elsewhere (or the copy already matches),
    // KeepStored when the editor has no edits of its own, else the brewer's answer.
    StoredChange AskAboutStoredChange();
    bool CloseUserFileList();
    // Submits one of the view's own stores; the updates it causes are no change from elsewhere.
    bool Store(BCommand* cmd);
    // Tells the document that the view's command will not be submitted; the view keeps it.
    void CancelCommand();
    BCommand* TakeCommand() { return command.release(); }
    // The in-place label editor of the list takes Delete as a key.
    bool DeleteInLabelEditor();
    // The recipe folder's breadcrumb: folderPath and the level names; the title text it makes.
    wxString BuildFolderPath();
    int SashOption(bool beside) const { return beside ? verticalSashOption : horizontalSashOption; }
    int SashPosition(bool beside) const;
    void OnSashChanged(wxSplitterEvent& event);
    static void PathClicked(void* view, int level);

    bool active = false;
    bool m_closeAgreed = false;  // CanClose answered true: the record is stored or dropped
    wxString shortTitle;
    wxString fullTitle;
    wxString m_shownTitle;
    BCommand uiCommand;
    std::vector<wxString> m_pathNames;
    SPanelCalendar* calendar = nullptr;
    SPanelPreview* preview = nullptr;
    std::unique_ptr<BCommand> command;
    SPanel* form = nullptr;
    STitle* titleBar = nullptr;
    BData m_taken;            // the stored record's content when the working copy was taken; owned
    bool m_storing = false;   // the view's own store runs: its update is no change from elsewhere

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SView);
    wxDECLARE_EVENT_TABLE();
};
