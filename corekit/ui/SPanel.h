#pragma once
#include <functional>
#include <memory>
#include <wx/scrolwin.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SThemed.h"

class BFilter;
class SDX;
class SListColumns;
class SListCtrl;
class SDialogTemplate;
class SView;
class wxBookCtrlEvent;
class wxChildFocusEvent;
class wxDateEvent;
class wxDateTime;
class wxHyperlinkEvent;
class wxListEvent;
class wxSpinEvent;

// The pane that shows one record and edits a working copy of it. Controls are built per field
// from the record type's dialog template; every edit is read back into the working copy at once
// and runs the template's update; the stored record changes only when a host commits the copy.
// The working copy is either a duplicate the pane owns (and deletes) or a record the caller
// supplied and keeps. Ok, Cancel and Close end a dialog around the pane or close the pane.
// Enter and Escape act as Ok and Cancel; focus is remembered and given back at idle time; in
// command-forwarding mode button clicks become menu commands of the parents.
class SPanel : public wxScrolledWindow, public SThemed {
public:
    // Window ids the pane reacts to.
    enum : int {
        kOkId = 5100,
        kCancelId = 5101,
        kCloseId = 5001,
        kHelpId = 5009,
        kPickListId = 3540,
        kSearchId = 3558,
        kClearSearchId = 3559,
        kNonZeroId = 3568,
        kFirstPathButtonId = 3625,
        kLastPathButtonId = 3649,
        kNoPostSizeTemplate = 8904,  // the cloud search settings pane lays itself out
    };
    // The style bit that makes the pane scroll in both directions.
    static constexpr long kScrolling = 0x80000000L;

    using ActivationCallback = std::function<void(SPanel* pane, bool active)>;
    // Replaces the pane's own TransferData; false keeps Ok and Close from closing.
    using TransferCallback = std::function<bool(SPanel* pane, bool fromWindow)>;

    SPanel();
    SPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "SPanel");
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "SPanel");
    // Deletes the command and the working copy it still owns; a supplied copy stays the caller's.
    ~SPanel() override;

    // Shows the record: editHandle > 0 supplies the working copy (the caller keeps it), else
    // the pane edits a duplicate it owns. The pane takes the command.
    void SetData(BDb* db, int recordHandle, int templateId, BCommand* command = nullptr, int editHandle = 0);
    // True between a SetData with buildOnFirstActivation and the pane's first activation.
    bool IsBuildPending() const { return m_buildPending; }
    // Reads the controls back, then builds the other template's controls on the same copy.
    void ChangeTemplate(int templateId);
    // Reads back, builds the controls again and shows every value; not re-entered.
    void Rebuild();
    // The rebuild the application asked for (rebuildRequested); true when it ran.
    bool RebuildIfRequested();
    void SetNonZeroFilter(int labelRid, int optionId, int fieldId);
    // false reads the controls back; true rewrites every units label and shows the values again.
    void RefreshUnits(bool show);

    // The records. The working copy is what the controls edit and every template callback gets.
    BData& GetWorkingCopy() { return m_workingCopy; }
    BData& GetRecord() { return m_record; }
    int GetTemplateId() const { return m_templateId; }
    bool IsWorkingCopySupplied() const { return m_copySupplied; }
    BCommand* GetCommand() const { return m_command.get(); }
    // A view's commit of a new record hands the working copy to its command: the pane forgets
    // it (no data from then on) and never deletes it. Answers its handle.
    int DetachWorkingCopy();
    // The command leaves the pane with its new owner.
    std::unique_ptr<BCommand> ReleaseCommand() { return std::move(m_command); }

    // Keys and focus.
    void SetFocusId(int controlId) { pendingFocusId = controlId; }
    // Stores the focused control's id in the innermost pane (active child, a book's page).
    void RememberFocus();
    // The same for the control the toolkit has focused, which the pane may not have heard of (a
    // drop-down clicked open): called as its window loses the activation.
    void RememberToolkitFocus();
    // The innermost pane's last focused control, else its first one, becomes the pending focus.
    void FocusDefault();
    // The first (or last) control Tab stops at (MoveFocus) becomes the pending focus.
    bool FocusFirst(bool last);
    // Tab and Shift+Tab: the focus goes to the next (or previous) shown, enabled control that
    // takes keyboard input, in the order of the pane's windows, wrapping at the ends; false when
    // the pane has none.
    bool MoveFocus(bool backward);
    // Command-forwarding mode: button and menu events of the children go to the parents.
    void ForwardCommands(bool on);
    bool IsForwardingCommands() const { return m_forwarding; }
    // The pane whose focus bookkeeping counts: active child panes and books' pages followed.
    SPanel* InnermostPane();

    // Keys of a search field's text: Up and Down move the pick list's selection, Command+Z
    // undoes in the field, Escape empties it; the rest go on.
    void OnSearchKey(wxKeyEvent& event);

    // The standard row of buttons: 0x1000 Help, 0x10 Cancel, 0x4 Ok, 0x40 Close.
    static wxSizer* CreateButtonBar(wxWindow* parent, long buttons, bool withLine);

    // Modal hosting (SPanelModal.cpp): the record in a modal dialog on a duplicate working copy
    // that only Ok (5100) commits; listData makes a record picker over that table, with filter
    // added to its pick list. Answers the button that ended the dialog, 5101 when nothing shows.
    int ShowModal(wxWindow* parent, BDb* db, int recordHandle, int templateId, const wxString& title,
                  BData* listData = nullptr, bool closeOnly = false, BFilter* filter = nullptr);
    // The modal dialog opens at the size these options hold (when both are above 0) and leaves
    // its final size in them; 0 keeps no size.
    void RememberSizeIn(int widthOption, int heightOption) {
        sizeWidthOptionId = widthOption;
        sizeHeightOptionId = heightOption;
    }
    // Fits a window rectangle into the work area of the display of the main window (else the
    // parent's, else the first); true when the size had to shrink.
    static bool FitToDisplay(wxWindow* parent, wxPoint& pos, wxSize& size, bool centre);
    static bool FitToArea(const wxRect& area, wxPoint& pos, wxSize& size, bool centre);
    // The pane's shown controls drawn as plain text, boxes and lines onto a printer page,
    // shifted by offset; the font takes the pane's point size less one.
    void DrawToDC(wxDC& dc, wxPoint offset, wxFont& font);
    // The text broken into lines no wider than width pixels in the window's font.
    static wxString WrapText(wxWindow* window, const wxString& text, int width);
    // The record picker's list (SPanelPicker.cpp); null outside picker mode.
    SListCtrl* GetPickList() const;

    // Helpers of panes and their hosts.
    static wxWindow* GetTopLevelParent(wxWindow* window);
    static wxWindow* FindControl(wxWindow* parent, int id);
    static SView* GetParentView(wxWindow* window);
    static bool IsNumericField(const BData& record, int fieldId);
    static wxString FormatDate(const wxDateTime& date);
    // Whether the text of one of the columns contains the search text, ignoring case; an empty
    // search text matches every record, a type without columns none.
    static bool MatchesSearch(const BData& item, const SListColumns* columns, const wxString& searchText);
    // True while the pane machinery writes values into controls or reads them back: change
    // events of that time are echoes and are ignored.
    static bool IsTransferring();

    // Virtual slots.
    virtual void OnSize(wxSizeEvent& event);
    virtual bool HasData() const;
    virtual void CreateControls();
    virtual bool TransferDialog(SDX& sdx);
    virtual bool TransferData(bool fromWindow);
    virtual void UpdateDisplay();
    virtual void UpdateControls(int fieldId);
    virtual void OnKillFocus(wxFocusEvent& event);
    virtual void OnText(wxCommandEvent& event);
    virtual void OnChoice(wxCommandEvent& event);
    virtual void OnCheckBox(wxCommandEvent& event);
    virtual void OnDateChanged(wxDateEvent& event);
    virtual void OnButton(wxCommandEvent& event);
    virtual void OnListSelect(wxListEvent& event);
    virtual void OnListActivate(wxListEvent& event);
    virtual void OnHyperlink(wxHyperlinkEvent& event);
    virtual void OnChange(wxCommandEvent& event);
    void OnDraw(wxDC& dc) override;
    virtual void OnActivate(bool active);
    // Asked before a book's window closes; false vetoes.
    virtual bool CanLeave() { return true; }
    virtual void OnFirstIdle() {}
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;

    // Binds the listed field controls' focus and key events and the children's change events.
    void BindFieldEvents();
    // Steps a numeric field by the unit of its shown decimals (1, 0.1, 0.01, 0.001, 0.0001).
    void StepSpinField(int fieldId, bool up);

    // Members the application and the hosts read and write directly.
    int lastFocusId = 0;
    int previousFocusId = 0;
    int pendingFocusId = 0;              // focused at the next idle event; 0 none
    void* undoStack = nullptr;           // the editor's; the pane neither makes nor frees it
    std::unique_ptr<SGroup> group;       // laid out when the pane has no record data
    bool rebuildRequested = false;
    bool rebuildOnActivation = false;    // the rebuild waits for activation instead of idle
    bool buildOnFirstActivation = false; // SetData leaves the controls to the first activation
    bool buttonBar = false;              // controls end with a line and the button bar
    int nonZeroFieldId = 0;
    int nonZeroLabelRid = 0;
    int nonZeroOptionId = 0;
    int sizeWidthOptionId = 0;           // see RememberSizeIn
    int sizeHeightOptionId = 0;
    bool closeOnly = false;              // the button bar offers Help and Close
    bool relayoutRequested = false;      // the pane rebuilds itself at the next idle event
    wxWindow* embeddedWindow = nullptr;  // kept at the client size; not owned
    BData* listData = nullptr;           // the picker's table; not owned
    wxSize bestSize{-1, -1};             // width -1: none stored
    ActivationCallback activationCallback;
    TransferCallback transferCallback;
    wxString searchText;
    SPanel* activeChild = nullptr;       // a nested pane that keeps the focus bookkeeping; not owned
    bool firstIdleDone = false;

    // Marks the pane machinery's own writes and reads into controls for the time of a scope;
    // a command that changes a list's selection row by row and updates the pane once at its end
    // holds one too, so that the rows' selection events are ignored as echoes.
    class TransferScope {
    public:
        TransferScope();
        ~TransferScope();
        TransferScope(const TransferScope&) = delete;
        TransferScope& operator=(const TransferScope&) = delete;
    };

protected:
    SDialogTemplate* GetTemplate() const;
    // Queues a size event of the window's own size, so that it lays itself out again later.
    static void QueueSizeEvent(wxWindow* window);

    wxSize DoGetBestSize() const override;
    // A pane in a window not yet shown has no place on the screen to scroll a child into.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;
    // Handlers of the pane's own events.
    void OnOkCancel(wxCommandEvent& event);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnListBeginEdit(wxListEvent& event);
    void OnListEndEdit(wxListEvent& event);
    void OnNotebookPage(wxBookCtrlEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    // A choice made in a drop-down: that drop-down is the remembered focus.
    void OnChosen(wxCommandEvent& event);
    void OnForwardedCommand(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

private:
    // The picker's search row and pick list above the template's fields.
    void AddPickerControls(wxSizer* box);
    // Selects the first row as a user would, so that the pick reaches the record.
    void PickFirstRow();
    void OnPickListSelect(wxListEvent& event);
    void OnPickListActivate(wxListEvent& event);
    void OnSearchText(wxCommandEvent& event);
    void ClearSearch(wxCommandEvent& event);
    void OnNonZeroFilter(wxCommandEvent& event);
    static bool SearchFilter(int record, void* pane);
    static bool NonZeroFilter(int record, void* pane);
    void Init();
    void OnSizeEvent(wxSizeEvent& event) { OnSize(event); }
    // Ok or Close read the pane back and end the dialog or close the pane; Cancel ends it
    // without reading.
    void Finish(int buttonId);
    void StoreBestSize();
    void PostSizeToParent();
    // Stores the control's id in the innermost pane: one that took the focus without the
    // toolkit's notice.
    void RememberControl(wxWindow* control);
    // The id of the control below the pane that holds the focus; 0 when the focus is elsewhere.
    int FocusedControlId() const;
    // The focus back on the control of that id when the new controls have one, else on the first.
    void KeepFocus(int controlId);
    void DeleteOwnedWorkingCopy();
    // The controls, the values and the stored size, as SetData builds them.
    void BuildControls();

    BData m_record;
    BData m_workingCopy;
    std::unique_ptr<BCommand> m_command;  // owned while the pane has it
    int m_templateId = 0;
    bool m_copySupplied = false;
    bool m_forwarding = false;
    bool m_buildPending = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SPanel);
    wxDECLARE_EVENT_TABLE();

    // Record-picker texts: process-wide, set once at start-up; the search field of a picker
    // shows the hint as its descriptive text.
public:
    static void SetPickerTexts(const wxString& firstText, int id, const wxString& hint, const wxString& secondText);
    static const wxString& GetPickerFirstText() { return s_pickerFirstText; }
    static int GetPickerId() { return s_pickerId; }
    static const wxString& GetPickerHint() { return s_pickerHint; }
    static const wxString& GetPickerSecondText() { return s_pickerSecondText; }

private:
    static wxString s_pickerFirstText;
    static int s_pickerId;
    static wxString s_pickerHint;
    static wxString s_pickerSecondText;
};
