/*
 * Shows the records of a folder table as a list below a title with a search field, and turns
 * clicks, keys and menu choices into commands for the owner view's document. NewCommand builds a
 * command from the view and the list selection, and SendToDocument offers it and settles its
 * ownership. Opening a record takes a detour: activation stores the modifier key and starts a
 * timer, and OnTimer sends the command. A menu command the document declines travels on to the
 * view. The search text lives in the title, where the list's filter reads it.
 */
#include "corekit/ui/SPanelDb.h"

#include <wx/dataobj.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BFilter.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/IconFiles.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/FieldEditingKeys.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDbDropTarget.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"

wxIMPLEMENT_DYNAMIC_CLASS(SPanelDb, SPanel);

namespace {
constexpr int kFormStyle = 4;
constexpr int kTitleStyle = 2;
constexpr int kMinTitleSize = 10;
constexpr int kMinPanelHeight = 20;

// Written by an activation or a double click and consumed by OnTimer. It is shared by all panes,
// so the last write wins.
int s_pendingModifier = 0;
// The menu command the document left, while it goes on to the view and the frame.
const wxEvent* s_leftByDocument = nullptr;

int KeyboardModifier() {
    if (wxGetKeyState(WXK_CONTROL) || wxGetKeyState(WXK_RAW_CONTROL)) return ModifierCommand;
    if (wxGetKeyState(WXK_SHIFT)) return ModifierShift;
    return 0;
}
SPanelDb::ModifierReader s_modifierReader = KeyboardModifier;
}  // namespace

int SPanelDb::GetPendingModifier() { return s_pendingModifier; }

// Null restores the keyboard reader. The answer is the reader that was replaced, so a caller can
// put it back.
SPanelDb::ModifierReader SPanelDb::SetModifierReader(ModifierReader reader) {
    ModifierReader previous = s_modifierReader;
    s_modifierReader = reader ? reader : KeyboardModifier;
    return previous;
}

SPanelDb::SPanelDb(SView* owner, wxWindow* parent, BData& folderTable, SListColumns* columns, const wchar_t* caption,
                   SGroup* titleCommands, int commandFlags, const wxArrayString* breadcrumb) {
    Create(owner, parent, folderTable, columns, caption, titleCommands, commandFlags, breadcrumb);
}

SPanelDb::~SPanelDb() {
    // The timer sends its event to this pane, so it must not fire while the pane is being taken
    // down.
    if (m_timer) m_timer->Stop();
}

bool SPanelDb::Create(SView* owner, wxWindow* parent, BData& folderTable, SListColumns* columns,
                      const wchar_t* caption, SGroup* titleCommands, int commandFlags,
                      const wxArrayString* breadcrumb) {
    if (!SPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "SPanel")) return false;
    m_owner = owner;
    m_titleCommands = titleCommands;
    CreateTitle(folderTable, caption, titleCommands, commandFlags, breadcrumb);
    CreateList(folderTable, columns);
    CreateCloudPanel();
    InstallDropTarget();
    Bind(wxEVT_MENU, &SPanelDb::OnMenuCommand, this);
    Bind(wxEVT_TIMER, &SPanelDb::OnTimer, this, kTimerId);
    Bind(wxEVT_BUTTON, &SPanelDb::OnConnect, this, kConnectId);
    // Selecting the first row gives commands a current record from the start; an empty list stays
    // without one.
    if (m_list->GetItemCount() > 0) {
        m_list->SelectItem(0, true);
        m_list->EnsureVisible(0);
    }
    SetFocusId(kListId);
    return true;
}

void SPanelDb::CreateTitle(BData& folderTable, const wchar_t* caption, SGroup* titleCommands, int commandFlags,
                           const wxArrayString* breadcrumb) {
    m_title = new STitle(this, wxID_ANY, caption ? wxString(caption) : wxString(), folderTable.GetInt(Fid::TableType),
                         true, 4, GetLargeIconSize(), breadcrumb, kTitleStyle);
    // The flags ask for the search field; commands and search share the title's right end.
    if (titleCommands || commandFlags) m_title->SetGroup(titleCommands, commandFlags != 0);
    m_title->Bind(wxEVT_TEXT, &SPanelDb::OnSearchText, this, STitle::kSearchId);
    m_title->Bind(wxEVT_SEARCH_CANCEL, &SPanelDb::OnSearchCancel, this, STitle::kSearchId);
}

void SPanelDb::CreateList(BData& folderTable, SListColumns* columns) {
    m_list = new SListCtrl(folderTable, columns, this, kListId, wxDefaultPosition, wxDefaultSize,
                           SListCtrl::kDefaultStyle, nullptr, wxDefaultValidator, "listCtrl");
    m_list->rowMenus = true;
    // The pane travels as the filter's untyped user pointer and SearchFilter casts it back, so a
    // pointer of another type must not be passed here.
    m_list->AddFilter(new BFilter(SearchFilter, this));
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &SPanelDb::OnActivate, this);
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, &SPanelDb::OnEndLabelEdit, this);
    // The rows may live in a child window of the list: double clicks arrive there.
    m_list->Bind(wxEVT_LEFT_DCLICK, &SPanelDb::OnDoubleClick, this);
    // Mouse events do not climb to the parent window as command events do, so each child needs its
    // own binding.
    for (wxWindow* part : m_list->GetChildren()) part->Bind(wxEVT_LEFT_DCLICK, &SPanelDb::OnDoubleClick, this);
}

void SPanelDb::CreateCloudPanel() {
    m_cloudPanel = new SPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    m_cloudPanel->Hide();
    m_cloudPanel->themeStyle = kFormStyle;
    Theme().SetStyle(m_cloudPanel, kFormStyle);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new SStaticText(m_cloudPanel, wxID_ANY, Translate("Not Connected to Cloud Service"), wxDefaultPosition,
                             wxDefaultSize, 0, "BStaticText"),
             0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    row->Add(new SButton(m_cloudPanel, kConnectId, Translate("Connect To Cloud"), wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "SButton"),
             0, wxALL, 5);
    m_cloudPanel->SetSizer(row);
}

void SPanelDb::InstallDropTarget() {
    auto* target = new SDbDropTarget(new wxCustomDataObject(SDbDropTarget::FormatFor(*m_list)));
    target->list = m_list;
    // SetDropTarget takes ownership of the target, and the target owns its data object.
    m_list->SetDropTarget(target);
}

// Keeps every record while the search text is empty; otherwise a record stays if it matches in the
// list's columns. Ids are looked up in the database of the list's own table.
bool SPanelDb::SearchFilter(int record, void* user) {
    const auto* pane = static_cast<const SPanelDb*>(user);
    if (!pane->m_title || pane->m_title->searchText.empty()) return true;
    return MatchesSearch(BData(pane->m_list->GetTable().GetDb(), record), pane->m_list->GetColumns(),
                         pane->m_title->searchText);
}

void SPanelDb::OnSearchText(wxCommandEvent& event) {
    // Has to be stored before the reload, because SearchFilter reads the text from the title.
    if (auto* search = dynamic_cast<wxSearchCtrl*>(event.GetEventObject())) m_title->searchText = search->GetValue();
    m_list->Reload();
    if (m_list->GetItemCount() > 0) m_list->SelectItem(0, true);
}

void SPanelDb::OnSearchCancel(wxCommandEvent& event) {
    // SetValue raises a text event, unlike ChangeValue, so OnSearchText runs and the list is
    // filtered anew with an empty text.
    if (auto* search = dynamic_cast<wxSearchCtrl*>(event.GetEventObject())) search->SetValue(wxString());
}

// Without a list the fields get 0 or null, and the first row gets -1 because 0 is a real row.
void SPanelDb::FillCommand(BCommand& cmd) const {
    cmd.currentItem = m_list ? m_list->GetSelectedRecord() : 0;
    cmd.firstSelectedRow = m_list ? static_cast<int>(m_list->GetFirstSelected()) : -1;
    cmd.selectionCount = m_list ? m_list->GetSelectedItemCount() : 0;
    cmd.listCtrl = m_list;
    cmd.rootTable = m_list ? m_list->GetTable().GetId() : 0;
    cmd.itemTable = m_list ? m_list->GetSourceTable() : 0;
}

int SPanelDb::GetSelectedRecord() const { return m_list ? m_list->GetSelectedRecord() : 0; }

void SPanelDb::ReloadList() {
    if (m_list) m_list->ReloadKeepSelection();
}

void SPanelDb::DisableLabelEditing() {
    if (m_list) m_list->SetWindowStyleFlag(m_list->GetWindowStyleFlag() & ~kEditLabels);
}

void SPanelDb::SetHeaderPanel(SPanel* panel) {
    m_headerPanel = panel;
    if (panel && panel->GetParent() != this) panel->Reparent(this);
    QueueSizeEvent(this);
}

void SPanelDb::ShowCloudPanel(bool show) {
    if (m_list) m_list->Show(!show);
    if (m_cloudPanel) m_cloudPanel->Show(show);
    // OnSize places only the body that is visible, so the one just shown needs a new layout pass.
    QueueSizeEvent(this);
}

void SPanelDb::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    // Size events can arrive while Create is still building the children, hence the null checks.
    if (size.x < kMinLayoutSize || size.y < kMinLayoutSize || !m_title || !m_list) return;
    const int titleWidth = std::max(size.x, kMinTitleSize);
    const int titleHeight = std::max(m_title->HeightForWidth(titleWidth), kMinTitleSize);
    m_title->SetSize(0, 0, titleWidth, titleHeight);
    m_title->Layout();
    int top = titleHeight;
    if (m_headerPanel) {
        const int height = std::max(m_headerPanel->GetBestSize().y, kMinPanelHeight);
        m_headerPanel->SetSize(0, top, size.x, height);
        top += height;
    }
    wxWindow* body = m_list->IsShown() ? static_cast<wxWindow*>(m_list)
                     : m_cloudPanel && m_cloudPanel->IsShown() ? m_cloudPanel
                                                               : nullptr;
    // In a pane 400 high with a title of 40 and a header whose best height is 15, the header gets
    // 20, and the body starts at 60 and takes 340. The body never gets less than 20, even if it
    // then runs past the bottom edge.
    if (body) body->SetSize(0, top, size.x, std::max(size.y - top, kMinPanelHeight));
}

bool SPanelDb::IsActivationPending() const { return m_timer && m_timer->IsRunning(); }

void SPanelDb::StartActivationTimer() {
    if (!m_timer) m_timer = std::make_unique<wxTimer>(this, kTimerId);
    // Starting a running timer restarts it, so activations in quick succession lead to one
    // opening.
    m_timer->StartOnce(kActivationDelayMs);
}

void SPanelDb::OnActivate(wxListEvent&) {
    // Read now, because the key may be released before the timer fires.
    s_pendingModifier = s_modifierReader();
    StartActivationTimer();
}

void SPanelDb::OnDoubleClick(wxMouseEvent& event) {
    s_pendingModifier = event.CmdDown() || event.MetaDown() ? ModifierCommand : event.ShiftDown() ? ModifierShift : 0;
    event.Skip();
}

void SPanelDb::OnTimer(wxTimerEvent&) {
    if (m_timer) m_timer->Stop();
    // The command is built when the timer fires, so it carries the selection of that moment and
    // not that of the click.
    BCommand* open = NewCommand(kOpenCommand);
    open->modifier = s_pendingModifier;
    // Cleared before sending, so the modifier applies to this one opening.
    s_pendingModifier = 0;
    SendToDocument(open);
}

void SPanelDb::OnEndLabelEdit(wxListEvent& event) {
    // A virtual list keeps no texts: the row shows the new name once the document has renamed
    // the record and the list reloads.
    event.Veto();
    if (event.IsEditCancelled() || event.GetLabel().empty()) return;
    SDocument* document = m_owner ? m_owner->GetDocument() : nullptr;
    if (!document) return;
    auto rename = std::unique_ptr<BCommand>(NewCommand(kRenameCommand));
    rename->newName = event.GetLabel();
    if (document->Submit(rename.get())) rename.release();
}

void SPanelDb::OnConnect(wxCommandEvent&) { SendToDocument(NewCommand(kConnectId)); }

void SPanelDb::OnMenuCommand(wxCommandEvent& event) {
    if (LeaveKeyToTextField(this, event)) return;
    const int id = event.GetId();
    // While a name is being edited, Delete must change the text and not reach the document as a
    // command on the record.
    if (id == kDeleteCommand && DeleteInLabelEdit()) return;
    if (id == kCloseId) {
        if (m_owner) m_owner->Close();
        return;
    }
    if (id == kClearSearchId) {
        if (auto* search = dynamic_cast<wxSearchCtrl*>(m_title ? m_title->FindWindow(STitle::kSearchId) : nullptr))
            search->SetValue(wxString());
        return;
    }
    if (id == kHidePreviewCommand && m_owner) m_owner->SetPreviewShown(false);
    BCommand* cmd = NewCommand(id);
    cmd->modifier = event.GetInt();
    cmd->popupWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Besides being sent itself, this command starts the timer, so OnTimer follows with
    // kOpenCommand.
    if (id == kOpenSelectionCommand) StartActivationTimer();
    // After this call cmd must not be touched, whatever the answer: either the document has it or
    // it has been deleted.
    if (SendToDocument(cmd) || !m_owner) return;
    // What the document leaves goes on to the view and the frame, as the same command from the
    // menu bar does: the frame's own commands (Undo, Redo) answer the list's keys too.
    const wxEvent* outer = s_leftByDocument;
    // Processing can lead back into this method with another event, so the outer mark is saved and
    // put back afterwards.
    s_leftByDocument = &event;
    m_owner->GetEventHandler()->ProcessEvent(event);
    s_leftByDocument = outer;
    event.Skip(false);  // it went its way up once
}

// Compares addresses, so a copy of the event does not count. It holds only while OnMenuCommand is
// passing the event on.
bool SPanelDb::IsLeftByDocument(const wxEvent& event) { return &event == s_leftByDocument; }

// Answers true whenever an edit field is open, even if nothing was removed, so the key goes no
// further. With "abc" and the cursor at 1, the range becomes 1 to 2 and the b goes; with the
// cursor at 3 it would end at 4, past the last position 3, and the text stays.
bool SPanelDb::DeleteInLabelEdit() {
    wxTextCtrl* edit = m_list ? m_list->GetEditControl() : nullptr;
    if (!edit) return false;
    long from = 0;
    long to = 0;
    edit->GetSelection(&from, &to);
    // With nothing selected Delete takes the character after the cursor, the last one included.
    if (from == to) to = from + 1;
    if (to <= edit->GetLastPosition()) edit->Remove(from, to);
    return true;
}

// The caller owns the result and has to pass it to SendToDocument or hold it in a unique_ptr.
BCommand* SPanelDb::NewCommand(int commandId) const {
    auto* cmd = new BCommand;
    cmd->commandId = commandId;
    if (m_owner) m_owner->FillCommand(cmd);
    // The view may not add the list part itself; filling it twice gives the same values.
    FillCommand(*cmd);
    return cmd;
}

// Takes ownership in every case and deletes the command unless the document accepts it. False
// covers a missing view, a missing document and a refusal alike.
bool SPanelDb::SendToDocument(BCommand* cmd) const {
    std::unique_ptr<BCommand> owned(cmd);
    SDocument* document = m_owner ? m_owner->GetDocument() : nullptr;
    if (!document || !document->ProcessCommand(owned.get())) return false;
    owned.release();
    return true;
}
