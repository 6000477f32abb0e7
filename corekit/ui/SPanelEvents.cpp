// The pane's control events: each edit is read into the working copy at once and runs the
// template's update. Events that arrive while the pane itself writes into controls are echoes
// and are ignored; every slot lets the event go on unless it says otherwise.
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/dateevt.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>
#include <wx/spinbutt.h>

#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

namespace {
// A spin button carries its field's id plus this offset, so button 20150 steps field 150; both
// spin slots subtract it to find the field.
constexpr int kSpinOffset = 20000;

// Brings int and double fields to one type, so that OnText can compare the value before and after
// a transfer by a single subtraction.
double NumberOf(const BData& record, int id) {
    return record.GetFieldType(id) == FieldInt ? record.GetInt(id) : record.GetDouble(id);
}

// The step of a spin button: one unit of the last decimal shown, 0.1 beyond four decimals.
double SpinStep(int decimals) {
    // One decimal has no case of its own because the default already gives its step, 0.1.
    switch (decimals) {
        case 0: return 1;
        case 2: return 0.01;
        case 3: return 0.001;
        case 4: return 0.0001;
        default: return 0.1;
    }
}

// The view whose title follows the name: the pane's parent, or for a book's page the book's
// grandparent (the view around the pane that holds the book).
SView* NamedView(wxWindow* pane) {
    wxWindow* parent = pane->GetParent();
    // Null when the window at that level is no SView; OnText then leaves the titles alone.
    if (dynamic_cast<SBook*>(parent) && parent->GetParent()) return dynamic_cast<SView*>(parent->GetParent()->GetParent());
    return dynamic_cast<SView*>(parent);
}
}  // namespace

// Runs the template's init on the working copy, then connects the slots. It may run again on the
// same pane, so each binding is removed before it is made.
void SPanel::BindFieldEvents() {
    if (!HasData() || m_forwarding) return;
    SDialogTemplate* dialogTemplate = GetTemplate();
    if (!dialogTemplate) return;
    if (!dialogTemplate->fieldList) {
        SAssert(false, "Corekit/SPanel", 587, __DATE__);
        return;
    }
    {
        // Init may write into controls. The scope marks those writes as the pane's own, so the
        // slots that test IsTransferring() ignore the events they cause.
        TransferScope transfer;
        dialogTemplate->CallInit(this, &m_workingCopy);
    }
    // The list ends at id 0. Focus and key events do not travel up to the parent as command events
    // do, so they are bound on each control; the command events further down are bound once on the
    // pane.
    for (const int* id = dialogTemplate->fieldList; *id; ++id) {
        wxWindow* control = FindControl(this, *id);
        if (!control) continue;
        const BFieldFlags flags = m_workingCopy.GetFieldFlags(*id);
        // A computed number gets no focus slot, since there is no typed value to tidy up when the
        // user leaves it. A custom field is left out here too, but the test below binds it by its
        // own flag.
        const bool numeric = IsNumericField(m_workingCopy, *id) && !(flags & (FieldComputed | FieldCustom));
        // Unbound first: binding the same controls again must not call the slots twice.
        control->Unbind(wxEVT_KILL_FOCUS, &SPanel::OnKillFocus, this);
        if (numeric || (flags & FieldCustom)) control->Bind(wxEVT_KILL_FOCUS, &SPanel::OnKillFocus, this);
        control->Unbind(wxEVT_CHAR, &SPanel::OnKeyDown, this);
        control->Bind(wxEVT_CHAR, &SPanel::OnKeyDown, this);
    }
    // The pane's own bindings are replaced, not added to, at each build.
    auto rebind = [this](const auto& type, auto method) {
        // Unbind just answers false when nothing was bound, as on the first build. Without it, a
        // second build would make every slot run twice per event.
        Unbind(type, method, this);
        Bind(type, method, this);
    };
    // Unbound outside the test, so that a rebuild with a template that has no list edit handler
    // also drops the slots of an earlier build.
    Unbind(wxEVT_LIST_BEGIN_LABEL_EDIT, &SPanel::OnListBeginEdit, this);
    Unbind(wxEVT_LIST_END_LABEL_EDIT, &SPanel::OnListEndEdit, this);
    if (dialogTemplate->HasListEditHandler()) {
        Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &SPanel::OnListBeginEdit, this);
        Bind(wxEVT_LIST_END_LABEL_EDIT, &SPanel::OnListEndEdit, this);
    }
    rebind(wxEVT_TEXT, &SPanel::OnText);
    rebind(wxEVT_CHOICE, &SPanel::OnChoice);
    rebind(wxEVT_CHECKBOX, &SPanel::OnCheckBox);
    rebind(wxEVT_DATE_CHANGED, &SPanel::OnDateChanged);
    rebind(wxEVT_BUTTON, &SPanel::OnButton);
    // Enter in a text control takes the button's path: it runs the handler the template has under
    // that control's id.
    rebind(wxEVT_TEXT_ENTER, &SPanel::OnButton);
    rebind(wxEVT_HYPERLINK, &SPanel::OnHyperlink);
    rebind(wxEVT_LIST_ITEM_SELECTED, &SPanel::OnListSelect);
    rebind(wxEVT_LIST_ITEM_DESELECTED, &SPanel::OnListSelect);
    rebind(wxEVT_LIST_ITEM_ACTIVATED, &SPanel::OnListActivate);
    rebind(wxEVT_NOTEBOOK_PAGE_CHANGED, &SPanel::OnNotebookPage);
}

// Lets the template react to a change of fieldId; 0 means no single field, as after a whole
// transfer, a date or a spin step.
void SPanel::UpdateControls(int fieldId) {
    if (!HasData()) return;
    auto* pickList = dynamic_cast<wxListCtrl*>(FindControl(this, kPickListId));
    // Done before the template is looked up, so it also works in a pane without one. Where there
    // is no pick list, Ok keeps its state.
    if (wxWindow* ok = FindControl(this, kOkId); ok && pickList) ok->Enable(pickList->GetSelectedItemCount() > 0);
    SDialogTemplate* dialogTemplate = GetTemplate();
    if (!dialogTemplate) return;
    {
        TransferScope transfer;
        dialogTemplate->CallUpdate(this, &m_workingCopy, fieldId);
    }
    // The icons come after the update and cover the whole list, because the update may have
    // changed fields other than fieldId.
    if (GetShowFieldStatus() && dialogTemplate->fieldList)
        for (const int* id = dialogTemplate->fieldList; *id; ++id) m_workingCopy.UpdateFieldIcon(this, *id);
}

bool SPanel::TransferDialog(SDX& sdx) { return HasData() && m_workingCopy.TransferDialog(&sdx, m_templateId); }

bool SPanel::TransferData(bool fromWindow) {
    // A callback replaces the whole transfer, including the update and the repaint below, and its
    // answer is the result.
    if (transferCallback) {
        TransferScope transfer;
        return transferCallback(this, fromWindow);
    }
    // Controls not built yet hold nothing to read back or to show.
    if (!m_workingCopy.IsValid() || m_buildPending) return true;
    SDX sdx(this);
    sdx.fromWindow = fromWindow;
    {
        TransferScope transfer;
        TransferDialog(sdx);
    }
    // Only showing data runs the update. Reading back does not, so a handler that follows the
    // read, as in OnButton, starts from the values just read.
    if (!fromWindow) UpdateControls(0);
    Refresh();
    return true;
}

void SPanel::OnText(wxCommandEvent& event) {
    event.Skip();
    const int id = event.GetId();
    if (!HasData() || IsTransferring() || !m_workingCopy.HasField(id)) return;
    SDX from(this);
    from.fromWindow = true;
    // The name is compared as text around the transfer, so the view's title is set only when it
    // really changed. The template's update runs here only if the name is typed in a search
    // control.
    if (id == m_workingCopy.GetNameFieldId() && m_workingCopy.IsTextField(id)) {
        wxString before, after;
        m_workingCopy.ToString(id, before, 0);
        m_workingCopy.TransferFromWindow(&from, id);
        if (dynamic_cast<wxSearchCtrl*>(event.GetEventObject())) UpdateControls(id);
        m_workingCopy.ToString(id, after, 0);
        if (after != before)
            if (SView* view = NamedView(this)) view->SetTitlePath(after, true);
        return;
    }
    if (m_workingCopy.IsCustom(id)) {
        m_workingCopy.TransferFromWindow(&from, id);
        TransferScope transfer;
        UpdateControls(id);
        return;
    }
    if (!IsNumericField(m_workingCopy, id)) return;  // texts and dates are read with the whole pane
    const double before = NumberOf(m_workingCopy, id);
    m_workingCopy.TransferFromWindow(&from, id);
    if (IsZero(NumberOf(m_workingCopy, id) - before)) return;  // "5.0" over 5 changes nothing
    SDX to(this);
    {
        TransferScope transfer;
        // Other controls showing the same value must follow. If an alias was edited, the refresh
        // starts from its source, otherwise from the field itself; the last argument is the edited
        // field in both cases.
        if (m_workingCopy.IsAliasField(id))
            m_workingCopy.RefreshAliasControls(&to, m_workingCopy.GetAliasSource(id), id);
        else if (m_workingCopy.GetFieldFlags(id) & FieldHasAlias)
            m_workingCopy.RefreshAliasControls(&to, id, id);
    }
    m_workingCopy.UpdateFieldIcon(this, id);
    UpdateControls(id);
}

void SPanel::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!HasData() || IsTransferring() || !control) return;
    SDX sdx(this);
    m_workingCopy.RefreshFieldFromWindow(&sdx, control->GetId());
}

void SPanel::OnChoice(wxCommandEvent& event) {
    event.Skip();
    const int id = event.GetId();
    if (!HasData() || IsTransferring() || !(m_workingCopy.GetFieldFlags(id) & FieldChoice)) return;
    SDX from(this);
    from.fromWindow = true;
    const bool isInt = m_workingCopy.GetFieldType(id) == FieldInt;
    const int before = m_workingCopy.GetInt(id);
    m_workingCopy.TransferFromWindow(&from, id);
    // The comparison means something only for an int field; a choice stored as another type runs
    // the update each time.
    if (!isInt || m_workingCopy.GetInt(id) != before) UpdateControls(id);
}

void SPanel::OnCheckBox(wxCommandEvent& event) {
    event.Skip();
    const int id = event.GetId();
    if (!HasData() || IsTransferring() || !m_workingCopy.HasField(id)) return;
    SDX from(this);
    from.fromWindow = true;
    const int before = m_workingCopy.GetInt(id);
    m_workingCopy.TransferFromWindow(&from, id);
    if (m_workingCopy.GetInt(id) != before) UpdateControls(id);
}

// A date that is read here goes no further; the event is passed on only when the pane ignores it.
void SPanel::OnDateChanged(wxDateEvent& event) {
    if (!HasData() || IsTransferring()) {
        event.Skip();
        return;
    }
    SDX from(this);
    from.fromWindow = true;
    m_workingCopy.TransferFromWindow(&from, event.GetId());
    UpdateControls(0);
}

// Nothing is transferred, as the selection stays in the list itself; only the update runs, for
// deselected rows too, so that Ok can be disabled again.
void SPanel::OnListSelect(wxListEvent& event) {
    event.Skip();
    if (HasData() && !IsTransferring() && m_workingCopy.HasField(event.GetId())) UpdateControls(event.GetId());
}

void SPanel::OnChange(wxCommandEvent& event) {
    event.Skip();
    UpdateControls(event.GetId());
}

void SPanel::OnButton(wxCommandEvent& event) {
    const int id = event.GetId();
    // Ok and Cancel are never handled here, even if the template has a handler for them; they go
    // on to the window around the pane.
    if (id == kOkId || id == kCancelId || !HasData() || !FindControl(this, id)) {
        event.Skip();
        return;
    }
    if (id == kHelpId && buttonBar) {
        ShowHelp(m_templateId);
        event.Skip();
        return;
    }
    SDialogTemplate* dialogTemplate = GetTemplate();
    if (dialogTemplate && dialogTemplate->HasHandler(id)) {
        // OnText leaves plain texts unread, so the whole pane is read before the handler sees the
        // working copy.
        TransferData(true);
        // An answer of false means the handler did not take the click, and the event goes on to
        // the parent. After true the pane is still used, so a handler must not delete it directly.
        if (dialogTemplate->CallHandler(id, this, &m_workingCopy)) {
            Refresh();
            // Back to where the user was typing, not to the owner-drawn button just clicked.
            const bool wasButton = dynamic_cast<SButton*>(FindControl(this, lastFocusId)) != nullptr;
            // If field 150 had the focus and button 300 was clicked, previousFocusId is 150 and
            // lastFocusId is 300; the focus then returns to 150.
            pendingFocusId = wasButton ? previousFocusId : lastFocusId;
            return;
        }
    }
    event.Skip();
}

void SPanel::OnHyperlink(wxHyperlinkEvent& event) {
    const int id = event.GetId();
    SDialogTemplate* dialogTemplate = GetTemplate();
    // CallHandler stands last because it does the work; the tests before it must hold first. When
    // it answers true the event is not skipped, which also keeps the toolkit from opening the link
    // in a browser.
    if (HasData() && id != kOkId && id != kCancelId && id != kHelpId && FindControl(this, id) && dialogTemplate &&
        dialogTemplate->CallHandler(id, this, &m_workingCopy)) {
        pendingFocusId = id;
        return;
    }
    event.Skip();
}

void SPanel::OnListActivate(wxListEvent& event) {
    auto* list = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Activations of a disabled list are dropped without Skip, so no window further up acts on
    // them either.
    if (list && !list->IsEnabled()) return;
    SDialogTemplate* dialogTemplate = HasData() ? GetTemplate() : nullptr;
    if (!dialogTemplate || !dialogTemplate->CallHandler(event.GetId(), this, &m_workingCopy)) event.Skip();
    Refresh();
    // Paints at once what Refresh only marked, instead of waiting for the next paint event.
    Update();
}

void SPanel::OnSpinUp(wxSpinEvent& event) {
    // Only the direction of the click counts; the position the spin button keeps for itself is not
    // read.
    if (!IsTransferring() && m_workingCopy.HasField(event.GetId() - kSpinOffset))
        StepSpinField(event.GetId() - kSpinOffset, true);
}

void SPanel::OnSpinDown(wxSpinEvent& event) {
    if (!IsTransferring() && m_workingCopy.HasField(event.GetId() - kSpinOffset))
        StepSpinField(event.GetId() - kSpinOffset, false);
}

void SPanel::StepSpinField(int fieldId, bool up) {
    const int type = m_workingCopy.GetFieldType(fieldId);
    if (type != FieldInt && type != FieldDouble) return;
    SDX from(this);
    from.fromWindow = true;
    // Text typed but not yet stored is read first, so the step starts from what the user sees.
    m_workingCopy.TransferFromWindow(&from, fieldId);
    // A double is taken in display units, because the step is one of the decimals shown. With two
    // decimals, 2.50 stepped up becomes 2.51 and goes back through FromString as text.
    const double value = type == FieldDouble ? m_workingCopy.GetDisplayValue(fieldId) : m_workingCopy.GetInt(fieldId);
    const double step = type == FieldInt ? 1 : SpinStep(m_workingCopy.GetDecimals(fieldId));
    // Eight decimals keep a double exact in display units; an int field takes whole numbers
    // only, so its text has none.
    wxString text;
    FormatNumber(text, type == FieldInt ? 0 : 8, 0, up ? value + step : value - step);
    m_workingCopy.FromString(fieldId, text, 0);
    SDX to(this);
    {
        // Without the scope, the text written here would come back to OnText as if the user had
        // typed it.
        TransferScope transfer;
        m_workingCopy.TransferToWindow(&to, fieldId);
    }
    if (GetShowFieldStatus()) m_workingCopy.UpdateFieldIcon(this, fieldId);
    UpdateControls(0);
}

void SPanel::OnListBeginEdit(wxListEvent& event) {
    auto* list = dynamic_cast<wxWindow*>(event.GetEventObject());
    SDialogTemplate* dialogTemplate = HasData() ? GetTemplate() : nullptr;
    if ((list && !list->IsEnabled()) || !dialogTemplate || !dialogTemplate->HasListEditHandler()) {
        // The veto keeps the edit field from opening when the list is disabled or nobody would
        // handle the result.
        event.Veto();
        return;
    }
    // The handler gets the event itself, so it can still veto the edit. The last argument is false
    // at the start of an edit and true at its end.
    dialogTemplate->CallListEditHandler(event.GetId(), this, &m_workingCopy, event, false);
}

void SPanel::OnListEndEdit(wxListEvent& event) {
    if (SDialogTemplate* dialogTemplate = HasData() ? GetTemplate() : nullptr)
        dialogTemplate->CallListEditHandler(event.GetId(), this, &m_workingCopy, event, true);
}

void SPanel::OnNotebookPage(wxBookCtrlEvent& event) {
    event.Skip();
    auto* book = dynamic_cast<wxBookCtrlBase*>(event.GetEventObject());
    const int index = event.GetSelection();
    // The selection can be -1 when no page is chosen. The book comes from the event, since the
    // event may rise from a book deeper inside the pane.
    if (!book || index < 0 || index >= static_cast<int>(book->GetPageCount())) return;
    // A rebuild requested for a page is carried out when the page is turned to; pages that are not
    // an SPanel are passed over.
    if (auto* page = dynamic_cast<SPanel*>(book->GetPage(index))) page->RebuildIfRequested();
}
