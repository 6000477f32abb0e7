// The pane: its records, the life of the working copy, building the controls, idle work, best
// size, painting, and Ok, Cancel and Close.
#include "corekit/ui/SPanel.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>

#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SizerFlags.h"
#include "corekit/ui/WheelScrolling.h"

namespace {
int& TransferDepth() {
    static int depth = 0;
    return depth;
}

// Set while a Rebuild runs anywhere: a rebuild that the rebuild itself causes returns at once.
bool& RebuildRunning() {
    static bool running = false;
    return running;
}

wxButton* NewBarButton(wxWindow* parent, int id, const char* english) {
    return new wxButton(parent, id, Translate(english), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                        "button");
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SPanel, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(SPanel, wxScrolledWindow)
    EVT_SIZE(SPanel::OnSizeEvent)
    EVT_BUTTON(SPanel::kOkId, SPanel::OnOkCancel)
    EVT_BUTTON(SPanel::kCancelId, SPanel::OnOkCancel)
    EVT_BUTTON(SPanel::kCloseId, SPanel::OnOkCancel)
    EVT_INIT_DIALOG(SPanel::OnInitDialog)
    EVT_KEY_DOWN(SPanel::OnKeyDown)
    EVT_IDLE(SPanel::OnIdle)
    EVT_SPIN_UP(wxID_ANY, SPanel::OnSpinUp)
    EVT_SPIN_DOWN(wxID_ANY, SPanel::OnSpinDown)
    EVT_CHILD_FOCUS(SPanel::OnChildFocus)
    EVT_CHOICE(wxID_ANY, SPanel::OnChosen)
    EVT_CHAR_HOOK(SPanel::OnCharHook)
    EVT_MOUSEWHEEL(SPanel::OnMouseWheel)
wxEND_EVENT_TABLE()

SPanel::TransferScope::TransferScope() { ++TransferDepth(); }
SPanel::TransferScope::~TransferScope() { --TransferDepth(); }

bool SPanel::IsTransferring() { return TransferDepth() > 0 || IsTransferringToWindow(); }

SPanel::SPanel() { Init(); }

SPanel::SPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name) {
    Init();
    Create(parent, id, pos, size, style, name);
}

bool SPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);  // OnDraw paints the whole surface
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name)) return false;
    if (style & kScrolling)
        SetScrollRate(10, 10);
    else
        SetScrollRate(0, 0);
    return true;
}

void SPanel::Init() {
    themeStyle = 0;
    Theme().SetStyle(this, 0);
}

SPanel::~SPanel() {
    // One owner each: Cancel may already have freed the copy and the command, and a commit may
    // have detached the copy; what is left here is still the pane's.
    DeleteOwnedWorkingCopy();
}

void SPanel::DeleteOwnedWorkingCopy() {
    if (!m_copySupplied && m_workingCopy.IsValid()) m_workingCopy.Delete();
    m_workingCopy.Detach();
    m_copySupplied = false;
}

int SPanel::DetachWorkingCopy() {
    const int handle = m_workingCopy.GetId();
    m_workingCopy.Detach();
    m_copySupplied = false;
    return handle;
}

bool SPanel::HasData() const { return m_templateId != 0 && m_workingCopy.IsValid(); }

SDialogTemplate* SPanel::GetTemplate() const {
    return m_workingCopy.IsValid() ? m_workingCopy.GetDialogTemplate(m_templateId) : nullptr;
}

void SPanel::SetData(BDb* db, int recordHandle, int templateId, BCommand* command, int editHandle) {
    m_record.Attach(db, recordHandle);
    if (command != m_command.get()) m_command.reset(command);
    SetWindowStyleFlag(GetWindowStyleFlag() | wxTAB_TRAVERSAL);
    themeStyle = 4;
    Theme().SetStyle(this, themeStyle);
    if (!m_record.IsValid()) {
        SAssert(false, "Corekit/SPanel", 198, __DATE__);
        return;
    }
    // A copy the pane made earlier is its own to free; a supplied one stays the caller's.
    DeleteOwnedWorkingCopy();
    if (editHandle > 0) {
        m_workingCopy.Attach(db, editHandle);
        m_copySupplied = true;
    } else {
        m_workingCopy.Attach(db, m_record.Duplicate());
    }
    m_templateId = templateId;
    // A book's later pages wait for their first showing: opening the window stays quick.
    m_buildPending = buildOnFirstActivation;
    if (!m_buildPending) BuildControls();
}

void SPanel::BuildControls() {
    m_buildPending = false;
    CreateControls();
    Layout();
    InitDialog();
    UpdateDisplay();
    StoreBestSize();
    if (m_templateId != kNoPostSizeTemplate) PostSizeToParent();
}

// The wheel anywhere over a pane, its labels and the controls that leave the wheel alone,
// scrolls the nearest pane that can still move that way: a book's page scrolls the window
// around the book.
void SPanel::OnMouseWheel(wxMouseEvent& event) {
    if (!ScrollNearestByWheel(this, event)) event.Skip();
}

void SPanel::ChangeTemplate(int templateId) {
    if (!HasData()) {
        SAssert(false, "Corekit/SPanel", 257, __DATE__);
        return;
    }
    TransferData(true);
    m_templateId = templateId;
    CreateControls();
    InitDialog();
}

void SPanel::SetNonZeroFilter(int labelRid, int optionId, int fieldId) {
    nonZeroLabelRid = labelRid;
    nonZeroOptionId = optionId;
    nonZeroFieldId = fieldId;
}

void SPanel::RefreshUnits(bool show) {
    if (!show) {
        TransferData(true);
        return;
    }
    if (const int* fields = m_workingCopy.GetTemplateFields(m_templateId))
        for (const int* id = fields; *id; ++id) m_workingCopy.SetUnitsLabel(this, *id);
    TransferData(false);
    Refresh();
}

void SPanel::CreateControls() {
    // Built hidden so that nothing flickers; a pane that was hidden (a book's other page) stays so.
    const bool shown = IsShown();
    Hide();
    // A nested pane that kept the focus goes with the controls; the layout names the new one.
    if (activeChild && IsDescendant(activeChild)) activeChild = nullptr;
    if (wxSizer* old = GetSizer()) old->Clear(true);
    if (HasData() && GetTemplate()) {
        auto* box = new wxBoxSizer(wxVERTICAL);
        if (listData) AddPickerControls(box);
        if (wxSizer* layout = m_workingCopy.CreateTemplateLayout(this, m_templateId, 0))
            box->Add(layout, 1, wxEXPAND | wxALL, 2);
        if (buttonBar) {
            wxSizer* bar = CreateButtonBar(this, closeOnly ? 0x1040 : 0x1014, false);
            auto* line = new SStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
            line->SetName("staticLine");
            box->Add(line, 0, wxEXPAND | wxALL, 2);
            AddFitted(box, bar, 0, wxEXPAND | wxALL | wxALIGN_RIGHT, 2);
        }
        SetSizer(box, true);
    } else if (group) {
        SetSizer(group->CreateSizer(this, nullptr, 0), true);
    }
    Layout();
    Show(shown);
    Refresh();
    BindFieldEvents();
}

void SPanel::UpdateDisplay() {
    TransferData(false);
    UpdateControls(0);
}

void SPanel::OnInitDialog(wxInitDialogEvent& event) {
    if (HasData())
        UpdateDisplay();
    else
        event.Skip();
}

void SPanel::StoreBestSize() {
    wxSizer* sizer = GetSizer();
    if (!sizer) return;
    bestSize = sizer->GetMinSize() + wxSize(6, 6);
    SetVirtualSize(bestSize);
}

void SPanel::QueueSizeEvent(wxWindow* window) {
    if (!window) return;
    auto* size = new wxSizeEvent(window->GetSize(), window->GetId());
    size->SetEventObject(window);
    window->GetEventHandler()->QueueEvent(size);
}

void SPanel::PostSizeToParent() { QueueSizeEvent(GetParent()); }

bool SPanel::RebuildIfRequested() {
    if (!rebuildRequested || m_buildPending) return false;
    rebuildRequested = false;
    CreateControls();
    Layout();
    UpdateDisplay();
    StoreBestSize();
    PostSizeToParent();
    return true;
}

void SPanel::Rebuild() {
    if (RebuildRunning()) return;
    RebuildRunning() = true;
    const int focusId = FocusedControlId();
    TransferData(true);
    // The new controls are measured for themselves, not held to the old page's size.
    bestSize = wxSize(-1, -1);
    CreateControls();
    TransferData(false);
    // The scroll range is the new page's, and its controls are laid out over all of it.
    FitInside();
    Layout();
    if (focusId != 0) KeepFocus(focusId);
    if (auto* dialog = dynamic_cast<wxDialog*>(GetParent())) {
        dialog->Fit();
        dialog->Layout();
        dialog->Refresh();
    }
    RebuildRunning() = false;
}

void SPanel::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (!rebuildOnActivation) RebuildIfRequested();
    // The relayout first: the focus it keeps is set in the same idle time, on the new controls.
    if (relayoutRequested) {
        relayoutRequested = false;
        Rebuild();
    }
    if (pendingFocusId != 0) {
        // Focus set inside an event handler is undone by the toolkit on GTK; at idle it holds.
        if (wxWindow* control = FindControl(this, pendingFocusId)) control->SetFocus();
        pendingFocusId = 0;
    }
    if (!firstIdleDone) {
        firstIdleDone = true;
        OnFirstIdle();
    }
}

void SPanel::OnActivate(bool active) {
    if (active && m_buildPending) BuildControls();
    if (rebuildOnActivation) {
        RebuildIfRequested();
        TransferData(!active);
    }
    if (activationCallback) activationCallback(this, active);
}

wxSize SPanel::DoGetBestSize() const {
    return bestSize.x >= 0 ? bestSize : wxScrolledWindow::DoGetBestSize();
}

void SPanel::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (embeddedWindow) {
        int width = GetClientSize().x;
        int height = GetClientSize().y;
        EnsureMinSize(width, height, 3);
        embeddedWindow->SetSize(0, 0, width, height);
    }
    Refresh();
}

void SPanel::OnDraw(wxDC& dc) { Theme().PaintBackground(this, dc, themeStyle, wxDOWN); }

// Ok and Close read the pane back first; a failing read keeps everything open.
void SPanel::OnOkCancel(wxCommandEvent& event) {
    const int id = event.GetId();
    if (!HasData() || (id != kOkId && id != kCloseId && id != kCancelId)) {
        event.Skip();
        return;
    }
    if (id != kCancelId && !TransferData(true)) return;
    Finish(id == kCancelId ? kCancelId : kOkId);
}

void SPanel::Finish(int result) {
    if (auto* dialog = dynamic_cast<wxDialog*>(GetParent())) {
        if (dialog->IsModal())
            dialog->EndModal(result);
        else
            dialog->Destroy();
        return;
    }
    if (result == kCancelId && m_command) {
        // The new record this pane was opening is dropped: the command and the copy it made.
        m_command.reset();
        DeleteOwnedWorkingCopy();
    }
    Close();
}

wxSizer* SPanel::CreateButtonBar(wxWindow* parent, long buttons, bool withLine) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (buttons & 0x1000) row->Add(NewBarButton(parent, kHelpId, "Help"), 0, wxALL, 2);
    row->AddStretchSpacer(1);
    if (buttons & 0x10) row->Add(NewBarButton(parent, kCancelId, "Cancel"), 0, wxALL, 2);
    row->AddSpacer(4);
    if (buttons & 0x4) {
        // The toolkit's own label colour: a grey one reads as disabled, and the close box of a
        // dialog is Cancel, so a brewer who took Ok for disabled would lose the edits.
        wxButton* ok = NewBarButton(parent, kOkId, "Ok");
        ok->SetDefault();
        row->Add(ok, 0, wxALL, 2);
    }
    if (buttons & 0x40) row->Add(NewBarButton(parent, kCloseId, "Close"), 0, wxALL, 2);
    if (!withLine) return row;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* line = new SStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    line->SetName("staticLine");
    column->Add(line, 0, wxEXPAND | wxALL, 2);
    column->Add(row, 0, wxEXPAND, 0);
    return column;
}

wxWindow* SPanel::GetTopLevelParent(wxWindow* window) {
    for (wxWindow* up = window ? window->GetParent() : nullptr; up; up = up->GetParent())
        if (up->IsTopLevel()) return up;
    return nullptr;
}

wxWindow* SPanel::FindControl(wxWindow* parent, int id) {
    if (!parent) return nullptr;
    for (wxWindow* child : parent->GetChildren()) {
        if (child->GetId() == id) return child;
        if (wxWindow* found = FindControl(child, id)) return found;
    }
    return nullptr;
}

SView* SPanel::GetParentView(wxWindow* window) {
    wxWindow* up = window ? window->GetParent() : nullptr;
    for (int level = 0; up && level < 3; ++level, up = up->GetParent())
        if (auto* view = dynamic_cast<SView*>(up)) return view;
    return nullptr;
}

bool SPanel::IsNumericField(const BData& record, int fieldId) {
    const int type = record.GetFieldType(fieldId);
    return type == FieldInt || type == FieldDouble;
}

wxString SPanel::FormatDate(const wxDateTime& date) { return date.Format("%x", wxDateTime::Local); }
