// Values between a record and its field controls. The control is found by the field id under
// the exchange's window, and the kind of control found decides what is done, so one field can
// be shown by different controls in different panes. Nothing written here fires a change event.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/textentry.h>
#include <wx/timectrl.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/PickedDate.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SStopWatch.h"

namespace {
// A count, not a flag: a transfer started inside another leaves it above zero until the outer one
// has ended.
int& TransfersToWindow() {
    static int depth = 0;
    return depth;
}

// Raises the count for the length of a scope, so that whichever return TransferToWindow takes
// lowers it again. Copying is deleted because a copy would lower the count at its end without
// having raised it.
class ShowingValues {
public:
    ShowingValues() { ++TransfersToWindow(); }
    ~ShowingValues() { --TransfersToWindow(); }
    ShowingValues(const ShowingValues&) = delete;
    ShowingValues& operator=(const ShowingValues&) = delete;
};

// Null for a null exchange, an exchange without a window, or an id that no control under the
// window has.
wxWindow* FindControl(const SDX* sdx, int id) { return sdx && sdx->window ? sdx->window->FindWindow(id) : nullptr; }

wxTextEntryBase* AsTextEntry(wxWindow* window) { return dynamic_cast<wxTextEntryBase*>(window); }

// A stored choice outside the list (-1 from a choice left empty, or an index a file carried)
// selects nothing rather than reaching the toolkit as an index.
void SelectChoice(wxChoice* choice, int index) {
    // With three entries, 0 to 2 pass, while 3 and -1 become wxNOT_FOUND. The unsigned count is
    // cast to int so that a negative index is compared as negative.
    const bool inList = index >= 0 && index < static_cast<int>(choice->GetCount());
    choice->SetSelection(inList ? index : wxNOT_FOUND);
}
}  // namespace

// True from the moment TransferToWindow has found its control until it returns, nested transfers
// included.
bool IsTransferringToWindow() { return TransfersToWindow() > 0; }

// Goes from the most special control to the plainest, and the first kind that fits ends the
// transfer. False means that there is no such control or that ToString gave no text; the control
// is then left as it was.
bool BData::TransferToWindow(SDX* sdx, int id) {
    wxWindow* control = FindControl(sdx, id);
    if (!control) return false;
    ShowingValues showing;
    // Null for an id without a stored field. Such an id can still have a text from ToString, so
    // the tests below check f before they use it.
    const BField* f = HasField(id) ? StoredField(id) : nullptr;
    if (f && f->type == FieldLink && f->linkedTypeId == Sid::Table) {
        // A record list shows the table through a working table of its own, which is filled again.
        if (auto* records = dynamic_cast<SListCtrl*>(control)) {
            records->ReloadKeepSelection();
        } else if (auto* list = dynamic_cast<wxListCtrl*>(control)) {
            // A virtual list holds no rows, just their number, so the count is taken from the
            // linked table before the repaint asks for rows.
            if (list->HasFlag(wxLC_VIRTUAL)) list->SetItemCount(BData(m_db, GetInt(id)).TableSize());
            list->Refresh();
        }
        return true;
    }
    wxString text;
    if (!ToString(id, text, 0)) return false;
    const BFieldFlags flags = f ? f->flags : 0;
    wxTextEntryBase* entry = AsTextEntry(control);

    // GetInt gives the index that a choice control needs; a text field or label shows the entry's
    // text instead.
    if (flags & FieldChoice) {
        if (auto* choice = dynamic_cast<wxChoice*>(control))
            SelectChoice(choice, GetInt(id));
        else if (entry)
            entry->ChangeValue(text);
        else
            control->SetLabel(text);
        return true;
    }
    if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(control); picker && f && f->type == FieldDate) {
        // Stays the invalid date if GetDate writes nothing.
        int64_t ms = kInvalidDateMs;
        GetDate(id, ms);
        const wxDateTime when{wxLongLong(ms)};
        picker->SetValue(when);
        if (flags & FieldShowTime) {
            // The companion of a control has the field id plus 10000: the time of field 1200 is
            // control 11200. The units text further down uses the same offset, which does not
            // clash because a date picker returns before it.
            if (auto* time = dynamic_cast<wxTimePickerCtrl*>(sdx->window->FindWindow(id + 10000)))
                time->SetValue(when);
        }
        return true;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(control); check && f && f->type == FieldInt && (flags & FieldBoolean)) {
        check->SetValue(GetInt(id) != 0);
        return true;
    }
    if (dynamic_cast<SStopWatch*>(control)) return true;  // it shows its own time
    if (auto* html = dynamic_cast<wxHtmlWindow*>(control)) {
        html->SetPage(text);
        return true;
    }
    if (entry) {
        entry->ChangeValue(text);
        // An override field has a companion whose value, zero or not, picks the background. It is
        // set on each transfer, so the colour also goes back when the override is taken off.
        if (const int companion = GetOverrideFieldId(id); companion > 0) {
            control->SetBackgroundColour(OverrideBackground(GetInt(companion) != 0, IsDarkMode()));
            control->Refresh();
        }
    } else {
        control->SetLabel(text);
    }
    // Reached by text fields and labels alone: the kinds of control handled above have returned,
    // so they get neither a validator icon nor units.
    if (f && f->validator) UpdateFieldIcon(sdx->window, id);
    wxString units;
    GetUnitsText(id, units);
    if (!units.empty()) {
        if (wxWindow* unitsText = sdx->window->FindWindow(id + 10000)) unitsText->SetLabel(units);
    }
    return true;
}

// True also when there was nothing to store. False means a missing control or a text that
// FromString did not take.
bool BData::TransferFromWindow(SDX* sdx, int id) {
    wxWindow* control = FindControl(sdx, id);
    if (!control) return false;
    if (!HasField(id)) return true;
    const BField* f = StoredField(id);
    // System fields are not read back from a control, nor are computed ones unless they are custom
    // as well.
    if ((f->flags & FieldSystem) || ((f->flags & FieldComputed) && !(f->flags & FieldCustom))) return true;
    if (auto* choice = dynamic_cast<wxChoice*>(control); choice && (f->flags & FieldChoice)) {
        // A choice with nothing selected stores wxNOT_FOUND, -1, which SelectChoice later shows as
        // no selection again.
        SetInt(id, choice->GetSelection());
        return true;
    }
    if (auto* check = dynamic_cast<wxCheckBox*>(control); check && f->type == FieldInt && (f->flags & FieldBoolean)) {
        SetInt(id, check->GetValue() ? 1 : 0);
        return true;
    }
    if (auto* watch = dynamic_cast<SStopWatch*>(control)) {
        SetInt(id, static_cast<int>(watch->ElapsedSeconds()));
        // Read after the elapsed seconds are stored, so that a total which depends on them is up
        // to date.
        if (watch->totalField > 0) watch->total = GetInt(watch->totalField);
        return true;
    }
    if (dynamic_cast<wxHtmlWindow*>(control)) return true;
    if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(control)) {
        // Without FieldShowTime the time control is not looked for, and PickedDateMs gets an
        // invalid wxDateTime as the time.
        auto* time = (f->flags & FieldShowTime) ? dynamic_cast<wxTimePickerCtrl*>(sdx->window->FindWindow(id + 10000))
                                                : nullptr;
        int64_t shown = kInvalidDateMs;
        GetDate(id, shown);
        const int64_t picked = PickedDateMs(picker->GetValue(), time ? time->GetValue() : wxDateTime(), shown);
        // An untouched date is left as stored, even a file's "no date" that reads as now.
        if (picked != shown) SetDate(id, picked);
        return true;
    }
    const wxTextEntryBase* entry = AsTextEntry(control);
    const wxString text = entry ? entry->GetValue() : control->GetLabel();
    // The text shown for a link is not parsed back; the stored link stays as it is.
    if (f->type == FieldLink) return true;
    return FromString(id, text, 0);
}

// The template's field list ends with a 0. The answer is that of the last field, and false for a
// null or empty list.
bool BData::TransferDialog(SDX* sdx, int templateId) {
    const int* fields = GetTemplateFields(templateId);
    bool result = false;
    for (const int* id = fields; id && *id; ++id)
        result = sdx->fromWindow ? TransferFromWindow(sdx, *id) : TransferToWindow(sdx, *id);
    return result;
}

// Reads the control and writes the stored value back, so that a number typed by hand appears in
// the field's own format. If the text is not taken, it stays in the control as typed.
void BData::RefreshFieldFromWindow(SDX* sdx, int id) {
    const int type = GetFieldType(id);
    if (type != FieldInt && type != FieldDouble && !IsCustom(id)) return;
    if (TransferFromWindow(sdx, id)) TransferToWindow(sdx, id);
}

// Shows a changed value again in its alias fields and in the field itself, leaving the control of
// exceptId alone. True means that the field has aliases, whether or not one of them is on screen.
bool BData::RefreshAliasControls(SDX* sdx, int id, int exceptId) {
    if (!HasField(id) || !(StoredField(id)->flags & FieldHasAlias)) return false;
    for (int index = BSchema::kReservedFieldCount; index < m_schema->GetFieldCount(); ++index) {
        const BField* alias = m_schema->FieldAt(index);
        if (!(alias->flags & FieldAlias) || alias->aliasSourceId != id || alias->id == exceptId) continue;
        // A quick test over all windows of the program; TransferToWindow then looks under the
        // exchange's own window.
        if (wxWindow::FindWindowById(alias->id)) TransferToWindow(sdx, alias->id);
    }
    if (id != exceptId && FindControl(sdx, id)) TransferToWindow(sdx, id);
    return true;
}

// Null when the record is not valid or its schema has no such template.
wxSizer* BData::CreateTemplateLayout(SPanel* panel, int templateId, int flags) {
    SDialogTemplate* dialogTemplate = IsValid() ? m_schema->GetDialogTemplate(templateId) : nullptr;
    return dialogTemplate ? dialogTemplate->CreateLayout(panel, this, flags) : nullptr;
}
