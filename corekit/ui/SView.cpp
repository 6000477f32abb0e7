/*
 * Builds the panes of one page, passes its commands on and refreshes it after document changes. A
 * creation method stores the database and type where it has them, makes the title bar, then makes
 * one pane and has LayoutPanes place both. A menu command goes through OnCommand to the page
 * template's handler and, if that does not take it, through DoCommand, which wraps it in a
 * BCommand for the document. The document's answer comes back through Update, which refreshes the
 * form, calendar or list. FillCommand supplies the view's state both to real commands and to the
 * enabling queries of OnUpdateUI.
 */
#include "corekit/ui/SView.h"

#include <algorithm>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/ui/DeleteLater.h"
#include "corekit/ui/FieldEditingKeys.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SPanelDb.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SViewList.h"

namespace {
constexpr const char* kFile = "Corekit/SView.cpp";
constexpr int kLargeIcon = 32;
constexpr int kFormStyle = 4;
constexpr int kMinPane = 80;
// Zero means the event brought no modifier of its own; only then does DoCommand ask the keyboard.
constexpr int kModifierNone = 0;

// Empty when there is no resource service or no tip; CreateTitleBar then sets no subtitle.
wxString ResourceTip(int rid) {
    wxString tip;
    if (BResource* resources = Corekit::GetResource()) resources->GetMenuTip(rid, tip);
    return tip;
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SView, wxPanel);

// wxWidgets tries handlers added with Bind before this table, so OnCommand sees these menu ids
// first and the entries here run only when it skips the event.
wxBEGIN_EVENT_TABLE(SView, wxPanel)
    EVT_MENU(SView::kClose, SView::OnMenuClose)
    EVT_MENU(SView::kOk, SView::OnOk)
    EVT_MENU(SView::kSave, SView::OnSave)
    EVT_MENU(SView::kSaveAs, SView::OnSaveAs)
    EVT_MENU(SView::kCancel, SView::OnCancel)
    EVT_CLOSE(SView::OnCloseWindow)
    EVT_SIZE(SView::OnSize)
    EVT_NAVIGATION_KEY(SView::OnNavigationKey)
wxEND_EVENT_TABLE()

SView::SView() = default;

// A negative id such as wxID_ANY (-1) is stored as windowId 0; an id of 12 is kept as 12.
SView::SView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), windowId(std::max(0, static_cast<int>(id))) {
    BindCommands();
}

SView::SView(wxWindow* parent, wxWindowID id, int type) : SView(parent, id) { viewType = type; }

// The document is still set here only if Dispose did not run, so the window is unregistered once.
// m_taken is a record the view owns, and it has to be deleted explicitly.
SView::~SView() {
    command.reset();
    if (m_taken.IsValid()) m_taken.Delete();
    if (document) document->RemoveWindow(windowId);
}

void SView::BindCommands() {
    Bind(wxEVT_MENU, &SView::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &SView::OnUpdateUI, this);
}

// Clearing document after unregistering keeps the destructor from removing the same window id
// again. The deletion is deferred because this can run inside one of the view's own event
// handlers.
void SView::Dispose() {
    if (document) document->RemoveWindow(windowId);
    document = nullptr;
    DeleteLater(this);
}

// --- Creation ---------------------------------------------------------------------------------

void SView::CreateTitleBar(const wxString& title, int tipRid, SGroup* titleCommands, bool narrow) {
    // The bar takes viewType as it is now, so the creation methods set viewType before they call
    // this.
    titleBar = new STitle(this, wxID_ANY, title, viewType, true, 2, kLargeIcon, nullptr, -1);
    titleBar->narrow = narrow;
    const wxString tip = ResourceTip(tipRid);
    if (!tip.empty()) titleBar->SetSubtitle(tip);
    if (titleCommands) titleBar->SetGroup(titleCommands, false);
}

void SView::CreateForm(BDb* formDb, int recordHandle, int templateId) {
    form = new SPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL,
                      "SPanel");
    Theme().SetStyle(form, kFormStyle);
    form->SetData(formDb, recordHandle, templateId);
    // Must follow SetData, which gives the form its record. The snapshot is what a later stored
    // record is compared with to notice a change made elsewhere.
    TakeSnapshotOf(form->GetRecord());
    // The form is not rebuilt here; the flag leaves that to the first RebuildIfNeeded call.
    rebuildPending = true;
    editorFlag = true;
}

void SView::CreateEditor(BDb* recordDb, int type, int recordHandle, SGroup* titleCommands) {
    viewType = resourceId = type;
    // LayoutPanes does nothing while the window has a sizer, so any sizer must go before the panes
    // are placed by hand.
    DropSizer();
    CreateTitleBar(ResourceText(type, Fid::ResMenuName), type, titleCommands, false);
    // The view's own database stays unset: commands of such an editor carry none.
    CreateForm(recordDb, recordHandle, type);
    LayoutPanes();
}

void SView::CreateEditorFromCommand(BCommand* cmd, int type, int recordHandle, SGroup* titleCommands) {
    // The view owns the command from this line on. The raw pointer stays usable below because
    // nothing in this method replaces the stored command.
    command.reset(cmd);
    db = cmd->db;
    viewType = type;
    // GetTitle falls back on this resource's Short Name. An open command (5030) says nothing about
    // the page, so the record type is used; any other command id names the resource itself.
    resourceId = cmd->commandId == kOpen ? type : cmd->commandId;
    const BData record(db, recordHandle);
    const wxString name = record.IsValid() ? record.GetName() : wxString();
    // The title bar does not exist yet, so this only stores the full and short titles; the bar
    // gets the name from CreateTitleBar. False leaves the tab and frame titles alone.
    SetTitlePath(name, false);
    DropSizer();
    CreateTitleBar(name, cmd->commandId, titleCommands, true);
    // A command without a template of its own (templateId 0 or less) shows the form with the
    // template of the record type.
    CreateForm(db, recordHandle, cmd->templateId >= 1 ? cmd->templateId : type);
    LayoutPanes();
}

void SView::CreateCalendar(BDb* recordDb, int type, SCalendarEntries entries, SGroup* titleCommands) {
    db = recordDb;
    viewType = resourceId = type;
    CreateTitleBar(ResourceText(type, Fid::ResMenuName), type, titleCommands, false);
    calendar = new SPanelCalendar(this, db, std::move(entries));
    calendar->Show();
    LayoutPanes();
}

void SView::CreatePreview(BDb* recordDb, int type, int recordHandle, const std::vector<wxString>& templateFolders,
                          int reportIndex, SGroup* titleCommands) {
    db = recordDb;
    previewRecord = recordHandle;
    previewReport = reportIndex;
    viewType = resourceId = type;
    const BData record(db, recordHandle);
    const wxString name = record.IsValid() ? record.GetName() : wxString();
    SetTitlePath(name, false);
    DropSizer();
    CreateTitleBar(name, type, titleCommands, false);
    wxString reports;
    GetReportsDir(reports);
    preview = new SPanelPreview(this, this, reports, false);
    preview->SetTemplateFolders(templateFolders);
    // A handle without a valid record passes null, and the title set above is then empty too.
    preview->ShowItem(record.IsValid() ? &record : nullptr, previewReport, false);
    LayoutPanes();
}

// --- Titles -----------------------------------------------------------------------------------

wxString SView::ShortTitle(const wxString& name) { return name.length() >= 14 ? name.Left(12) + "..." : name; }

// The names are stored even when updateHost is false. Only the direct parent is told, either as a
// stack or as a frame, unlike GetViewList, which climbs through all ancestors.
void SView::SetTitlePath(const wxString& name, bool updateHost) {
    fullTitle = name;
    shortTitle = ShortTitle(name);
    if (titleBar) titleBar->SetTitle(name);
    if (!updateHost) return;
    if (SViewList* stack = dynamic_cast<SViewList*>(GetParent())) stack->UpdateTabTitle(this);
    if (auto* frame = dynamic_cast<SFrame*>(GetParent())) frame->SetTitle(name);
}

// Kept apart from fullTitle and shortTitle, so GetTitle and GetWindowTitle do not change with it.
void SView::SetTitle(const wxString& text) {
    m_shownTitle = text;
    if (titleBar) titleBar->SetTitle(text);
}

// The fallback is looked up once and kept. SetTitlePath with an empty name clears it, so the next
// call looks it up again.
wxString SView::GetTitle() {
    if (shortTitle.empty()) shortTitle = ResourceText(resourceId, Fid::ResShortName);
    return shortTitle;
}

wxString SView::GetWindowTitle() { return fullTitle.empty() ? GetTitle() : fullTitle; }

// --- Commands ---------------------------------------------------------------------------------

void SView::OnCommand(wxCommandEvent& event) {
    if (LeaveKeyToTextField(this, event)) return;
    // The list pane already offered it to the document, which left it: on to the frame.
    if (SPanelDb::IsLeftByDocument(event)) {
        event.Skip();
        return;
    }
    // Only a form with data has a page template to ask. A handler that returns false lets the
    // command go on to DoCommand.
    if (form && form->HasData()) {
        BData& copy = form->GetWorkingCopy();
        SDialogTemplate* page = copy.GetDialogTemplate(form->GetTemplateId());
        if (page && page->HasHandler(event.GetId())) {
            // Runs before the handler because the handler is given the working copy and should
            // find the form's current values in it.
            form->TransferData(true);
            if (page->CallHandler(event.GetId(), form, &copy)) return;
        }
    }
    // Close, OK, Save and Save As are the view's own (its event table); the document never
    // needs to see them.
    const int id = event.GetId();
    // For the four ids the test stops before DoCommand is called, and Skip passes the event to the
    // event table. Any other command is skipped only when DoCommand returns false, so the frame
    // can still take it.
    if (id == kClose || id == kOk || id == kSave || id == kSaveAs || !DoCommand(event)) event.Skip();
}

// False means no label is being edited, and Delete goes on as a command on the records.
bool SView::DeleteInLabelEditor() {
    SListCtrl* list = GetListCtrl();
    wxTextCtrl* editor = list ? list->GetEditControl() : nullptr;
    if (!editor) return false;
    long from = 0, to = 0;
    editor->GetSelection(&from, &to);
    // A selection is removed as a whole; otherwise the character after the cursor goes. In "abcd"
    // with the cursor at 1, the range 1 to 2 is removed and "acd" remains; at 4, the end, nothing
    // is removed.
    if (from != to)
        editor->Remove(from, to);
    else if (from < editor->GetLastPosition())
        editor->Remove(from, from + 1);
    // True even when nothing was removed, so Delete at the end of a label never reaches the
    // document as a record deletion.
    return true;
}

// True means the command is dealt with and the caller must not skip the event.
bool SView::DoCommand(wxCommandEvent& event) {
    if (event.GetId() == kDeleteCommand && DeleteInLabelEditor()) return true;
    if (event.GetId() == kCancel) {
        // Set before Close so that the closing code already finds the request to drop the working
        // copy.
        discard = true;
        Close();
        return true;
    }
    auto cmd = std::make_unique<BCommand>();
    cmd->commandId = event.GetId();
    cmd->modifier = static_cast<int>(event.GetExtraLong());
    // A modifier carried by the event wins over the keyboard. Control is tested before Shift, so
    // holding both gives ModifierCommand.
    if (cmd->modifier == kModifierNone) {
        if (wxGetKeyState(WXK_CONTROL))
            cmd->modifier = ModifierCommand;
        else if (wxGetKeyState(WXK_SHIFT))
            cmd->modifier = ModifierShift;
    }
    cmd->popupWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    FillCommand(cmd.get());
    // A command the document took is its own from here on, and may already be freed.
    if (document && document->ProcessCommand(cmd.get())) {
        cmd.release();
        return true;
    }
    // The command was refused and is still owned here, so its focusId can be read; it is freed on
    // return.
    RestoreFocus(*cmd);
    return false;
}

void SView::OnUpdateUI(wxUpdateUIEvent& event) {
    // The same command object is refilled for every update event, so FillCommand must reset what
    // it sets only under a condition, as it does with currentItem.
    uiCommand.commandId = event.GetId();
    FillCommand(&uiCommand);
    if (document) document->UpdateCommandUI(&uiCommand, event);
}

void SView::FillCommand(BCommand* cmd) {
    if (!cmd) return;
    cmd->db = db;
    cmd->document = document;
    cmd->currentItem = 0;
    cmd->frame = wxGetTopLevelParent(this);
    cmd->view = this;
    if (const wxWindow* focus = FindFocus()) cmd->focusId = focus->GetId();
    if (form && form->GetWorkingCopy().IsValid()) cmd->currentItem = form->GetWorkingCopy().GetId();
    // Comes last on purpose: where there is a list, its selected record replaces the form's record
    // as currentItem.
    if (GetListCtrl()) FillListCommand(*cmd);
}

void SView::FillListCommand(BCommand& cmd) {
    SListCtrl* list = GetListCtrl();
    cmd.listCtrl = list;
    // As the list pane fills it: the list's working table and the folder it shows.
    cmd.rootTable = list->GetTable().GetId();
    cmd.itemTable = GetListTable();
    // This is a row position, while currentItem below is a record; the two are not
    // interchangeable.
    cmd.firstSelectedRow = static_cast<int>(list->GetFirstSelected());
    cmd.currentItem = list->GetSelectedRecord();
    cmd.selectionCount = static_cast<int>(list->GetSelectedRecords().size());
}

void SView::ReloadList() {
    if (SListCtrl* list = GetListCtrl()) list->Reload();
}

void SView::RestoreFocus(const BCommand& cmd) {
    // Zero means no focus was noted, and ids that wxWidgets generates itself are negative, so only
    // controls with a fixed positive id get the focus back. The search covers this view and its
    // descendants only.
    if (cmd.focusId <= 0) return;
    if (wxWindow* target = FindWindow(cmd.focusId)) target->SetFocus();
}

SViewList* SView::GetViewList() const {
    for (wxWindow* up = GetParent(); up; up = up->GetParent())
        if (auto* stack = dynamic_cast<SViewList*>(up)) return stack;
    return nullptr;
}

SDocument* SView::GetDocument() const {
    auto* frame = dynamic_cast<SFrame*>(wxGetTopLevelParent(const_cast<SView*>(this)));
    if (frame && frame->document) return frame->document;
    return document;
}

// --- Panes ------------------------------------------------------------------------------------

void SView::Activate(bool on) {
    // Entering gives the focus to the form or refreshes the list; leaving transfers the form's
    // data, so the working copy is current while another view is active.
    active = on;
    if (on) {
        if (form) form->FocusDefault();
        if (SListCtrl* list = GetListCtrl()) {
            list->RefreshItems();
            if (auto* pane = dynamic_cast<SPanel*>(list->GetParent())) pane->SetFocusId(list->GetId());
        }
    } else if (form && form->HasData()) {
        // A drop-down whose popup took the activation holds the focus to come back to, even when
        // nothing new was chosen in it.
        form->RememberToolkitFocus();
        form->TransferData(true);
    }
}

int SView::GetEditorRecord() const { return form && form->HasData() ? form->GetRecord().GetId() : 0; }

void SView::LayoutPanes() {
    if (GetSizer()) return;
    const wxSize size = GetClientSize();
    // The form goes before the preview. A calendar is handled separately below, and a view with
    // none of these places nothing here.
    wxWindow* pane = form ? static_cast<wxWindow*>(form) : preview;
    // With a form or preview, a client area under 80 in either direction keeps the previous layout
    // until a later call finds more room.
    if (pane && (size.x < kMinPane || size.y < kMinPane)) return;
    // A title bar whose buttons wrap onto further lines is taller; the pane has what is left.
    const int titleWidth = pane ? size.x : std::max(size.x, 10);
    const int title = titleBar ? std::max(titleBar->HeightForWidth(titleWidth), 10) : 10;
    if (pane) {
        if (titleBar) titleBar->SetSize(0, 0, size.x, title);
        // In a client area 600 high with a title of 48, the pane starts at 48 and is 552 high.
        // Without a title bar it still starts at 10, and its height never falls below 10.
        pane->SetSize(0, title, size.x, std::max(size.y - title, 10));
        pane->Refresh();
    } else if (calendar) {
        if (titleBar) titleBar->SetSize(0, 0, titleWidth, title);
        // The calendar has no minimum client size; it is made at least 100 by 100 instead and may
        // extend past the view's edge.
        calendar->SetSize(0, title, std::max(size.x, 100), std::max(size.y - title, 100));
    }
}

void SView::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    if (size.x <= 0 || size.y <= 0) return;
    LayoutPanes();
    if (splitter) splitter->SetSize(size);
    Refresh();
}

void SView::OnNavigationKey(wxNavigationKeyEvent& event) {
    if (!event.IsFromTab() || !form) {
        event.Skip();
        return;
    }
    // GetDirection is true for forward, so MoveFocus receives true for Shift+Tab and false for
    // Tab.
    form->MoveFocus(!event.GetDirection());
}

// A view outside a stack or a frame of its own still stores or drops its record before it goes.
void SView::OnCloseWindow(wxCloseEvent& event) {
    // CanClose is called first so that it runs even for a close that cannot be vetoed; in that
    // case the view goes whatever it answers.
    if (!CanClose() && event.CanVeto()) {
        event.Veto();
        return;
    }
    Dispose();
}

void SView::ChangeTemplate(int templateId) {
    if (!form) {
        SAssert(false, kFile, 520, __DATE__);
        return;
    }
    form->ChangeTemplate(templateId);
    LayoutPanes();
    // The size event is queued, so the top-level window lays itself out again after the new
    // template is in place.
    if (wxWindow* top = wxGetTopLevelParent(this)) top->PostSizeEvent();
}

void SView::RebuildIfNeeded() {
    if (!form || !rebuildPending) return;
    form->Rebuild();
    rebuildPending = false;
}

void SView::RefreshUnits(bool redisplay) {
    if (form)
        form->RefreshUnits(redisplay);
    else
        Update(nullptr);
}

wxSize SView::GetBestViewSize() const {
    wxSize best(800, 600);
    if (form && titleBar) {
        const wxSize f = form->GetBestSize();
        const wxSize t = titleBar->GetBestSize();
        // A form of 700 by 500 under a title of 400 by 40 gives 720 by 560. Without a form the
        // size stays 800 by 600, and the last line keeps every result at 250 by 160 or more.
        best = wxSize(std::max(f.x + 20, t.x), f.y + t.y + 20);
    }
    return wxSize(std::max(best.x, 250), std::max(best.y, 160));
}

// --- Update -----------------------------------------------------------------------------------

void SView::Update(BCommand* hint) {
    if (titleBar) titleBar->Refresh();
    // Runs before any pane is refreshed and needs db, which CreateEditor leaves unset.
    if (updateCallback && db) updateCallback(db);
    if (form) {
        // This can put a new form in place of the old one, so the next line must read the member
        // again and not a pointer saved earlier.
        FollowStoredRecord();
        form->Refresh();
        return;
    }
    if (calendar) {
        if (!db) {
            SAssert(false, kFile, 610, __DATE__);
            return;
        }
        calendar->Rebuild();
        return;
    }
    if (GetListCtrl()) {
        UpdateList(hint);
        return;
    }
    // Reached by views without form, calendar or list, such as a report preview; an inactive one
    // is not repainted.
    if (active) Refresh();
}

void SView::UpdateList(BCommand* hint) {
    if (SPanelPreview* listPreview = GetListPreview()) {
        listPreview->SyncZoomChoice();
        // Empties the preview before the rows are reloaded; UpdateWindowUI shows the selected
        // record again at idle time.
        listPreview->ShowItem(nullptr, -1, false);
    }
    ReloadList();
    SListCtrl* list = GetListCtrl();
    // Only the view and list that sent the command get a new selection; other lists showing the
    // same data are just reloaded.
    if (!hint || hint->view != this || hint->listCtrl != list || list->GetItemCount() == 0) return;
    // A positive record wins, then a row of 0 or more, and only then does a negative record select
    // the records in the hint's selectionTable. With record 0 and row -1 nothing is selected here.
    if (hint->selectRecordAfter > 0) {
        list->SelectRecord(hint->selectRecordAfter, true);
        list->EnsureRecordVisible(hint->selectRecordAfter);
    } else if (hint->selectRowAfter >= 0) {
        list->SelectItem(hint->selectRowAfter, true);
        // Rows may have gone in the reload: for row 5 in a list that now has 5 rows, row 4 is
        // scrolled into view.
        list->EnsureVisible(std::min<long>(hint->selectRowAfter, list->GetItemCount() - 1));
    } else if (hint->selectRecordAfter < 0) {
        list->DeselectAll();
        list->SelectRecords(BData(hint->db, hint->selectionTable));
    }
}
