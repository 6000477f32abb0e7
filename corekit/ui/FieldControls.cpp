// The controls of one field of a record, chosen by the field's type and by the flags of the
// call and of the field. Every control is found again by its window id (see BData.h).
#include "corekit/ui/FieldControls.h"

#include <algorithm>
#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/html/htmlwin.h>
#include <wx/srchctrl.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/EntryTextInset.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SChoice.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/SStopWatch.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SizerFlags.h"

FieldTips& FieldTipSwitches() {
    static FieldTips tips;
    return tips;
}

void ApplyTipOptions(const BData& options) {
    FieldTips& tips = FieldTipSwitches();
    tips.onChecks = options.GetInt(kOptionTipsOnChecks) != 0;
    tips.onChoices = options.GetInt(kOptionTipsOnChoices) != 0;
    tips.onTexts = options.GetInt(kOptionTipsOnTexts) != 0;
    tips.onLists = options.GetInt(kOptionTipsOnLists) != 0;
}

int& FieldTextHeight() {
    static int height = 0;
    return height;
}

// The overridden grey equals DarkControlBackground, so in dark mode a typed-over entry looks like
// any other and only the estimate stands out.
wxColour OverrideBackground(bool overridden, bool dark) {
    if (overridden) return dark ? wxColour(64, 64, 64) : wxColour(255, 255, 255);
    return dark ? wxColour(122, 122, 122) : wxColour(255, 251, 170);
}

wxColour DarkControlBackground() { return wxColour(64, 64, 64); }

namespace {
constexpr int CV = wxALIGN_CENTER_VERTICAL;
constexpr int kMaxUnitsFromDepth = 4;  // a units-from chain that loops ends in a units text

// The tool tip of a control: the Tip of the resource with the control's id.
void SetTip(wxWindow* window, int rid, bool on) {
    wxString tip;
    BResource* resources = Corekit::GetResource();
    if (on && resources && resources->GetMenuTip(rid, tip) && !tip.empty()) window->SetToolTip(tip);
}

void DarkBackground(wxWindow* window) {
    if (IsDarkMode()) window->SetBackgroundColour(DarkControlBackground());
}

// Ids of 0 or less give an invalid bitmap; the command buttons test IsOk to decide whether to show
// text instead.
wxBitmap Icon(int rid) {
    wxBitmap bitmap;
    if (rid > 0) ResourceIcons().GetIcon(rid, bitmap);
    return bitmap;
}

// Makes a throwaway entry to learn the height the theme gives it. It is needed when a value text
// is built before any real entry has set FieldTextHeight; once that is non-zero, nothing is made.
void MeasureTextHeight(wxWindow* parent) {
    if (FieldTextHeight() != 0) return;
    auto* probe = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "text");
    FieldTextHeight() = probe->GetSize().y;
    probe->Destroy();
}

// A display width counted in character cells leaves no room for digits wider than a cell, a
// sign or the theme's padding: an entry narrower than its text needs is widened to it.
void WidenToShow(wxTextCtrl* entry, const wxString& text, int height) {
    // With a text of 90 pixels and an inset of 18, 108 are needed: an entry of 100 pixels grows to
    // 108, one of 120 keeps its width.
    const int needed = entry->GetTextExtent(text).x + EntryTextInset(*entry);
    if (needed > entry->GetSize().x) entry->SetInitialSize(wxSize(needed, height));
}

// Counts how many units-from controls are being built inside one another. It is shared by the
// nested CreateFieldControl calls, so each increment needs its decrement.
int& UnitsFromDepth() {
    static int depth = 0;
    return depth;
}
}  // namespace

// A field the record lacks gives wxDefaultSize, (-1, -1), the same value that lets a control
// choose its own size.
wxSize BData::GetDisplaySize(int id) const {
    if (!HasField(id)) return wxDefaultSize;
    const BField* f = StoredField(id);
    return wxSize(f->displayWidth, f->displayHeight);
}

// The old size is read before the schema is changed, so a caller can put it back with a second
// call.
wxSize BData::SetDisplaySize(int id, const wxSize& size) {
    if (!HasField(id)) return wxDefaultSize;
    const wxSize previous = GetDisplaySize(id);
    m_schema->SetDisplayWidth(id, size.x, size.y);
    return previous;
}

// A link to a table shows the table's records in a list of the item type's columns; the list
// is found again by the field id.
wxSizer* BData::CreateTableLinkList(wxWindow* parent, int fieldId, int flags) {
    // The field's integer is the id of the linked record. When that record is not a table there is
    // no list to show, and the caller gets null.
    BData table(m_db, GetInt(fieldId));
    if (!table.IsTable()) return nullptr;
    long style = SListCtrl::kDefaultStyle | wxLC_SINGLE_SEL | wxLC_VRULES;
    if (flags & FieldEditLabels) style |= wxLC_EDIT_LABELS;
    // Single selection is set by default above, so allowing several rows means clearing that bit,
    // not adding one.
    if (flags & FieldMultiSelect) style &= ~long{wxLC_SINGLE_SEL};
    auto* list = new SListCtrl(table, m_db->GetColumns(table.GetInt(Fid::TableType)), parent, fieldId,
                               wxDefaultPosition, GetDisplaySize(fieldId), style, nullptr, wxDefaultValidator,
                               "listCtrl");
    list->markCustom = (flags & FieldGreyExtra) != 0;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list, 1, wxEXPAND | wxALL, 2);
    return column;
}

// Builds the pieces of a field from left to right: label, value control, spin button, units,
// status icon, command buttons. With a sizer passed in, the pieces become its items and that same
// sizer is returned; without one a new horizontal row is made. A table link is different: it
// returns a new sizer that has not been added to the one passed in. Null means no parent, no such
// field, a type without a control, or a link to something other than a table.
wxSizer* BData::CreateFieldControl(wxWindow* parent, int fieldId, int flags, wxSizer* sizer) {
    if (!parent || !HasField(fieldId)) return nullptr;
    const BField* f = StoredField(fieldId);
    // Some options count from either side, others from one only: label, spin and button are asked
    // of the call's flags, boolean, choice and show-time of the field's own. Changing a test from
    // one set to the other changes which fields it catches.
    const int either = flags | f->flags;
    if (f->type == FieldBlob || f->type == FieldNone) return nullptr;
    if (f->type == FieldLink) return CreateTableLinkList(parent, fieldId, either);

    wxSizer* row = sizer ? sizer : new wxBoxSizer(wxHORIZONTAL);
    if (either & FieldSpacer) row->AddSpacer(10);
    const wxSize size = GetDisplaySize(fieldId);
    const int h = size.y;
    // One-line fields, with a height of 0 or less, are centred in their row. With a height of 120
    // this is 0, so the label stays at the top beside a tall text.
    const int cv = h <= 0 ? CV : 0;
    const int align = ControlAlignment(flags, true);
    const FieldTips& tips = FieldTipSwitches();
    wxString label;
    GetFieldLabel(fieldId, label);

    // A check box carries the label itself, so this branch returns before a separate label, units
    // or buttons are made. In a sizer passed in, the spacer is an item of its own and stands where
    // another field has its label, which keeps a two-column grid in step.
    if (f->type == FieldInt && (f->flags & FieldBoolean)) {
        if (sizer) row->AddSpacer(2);
        auto* check = new wxCheckBox(parent, fieldId, label, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "check");
        AddFitted(row, check, 0, align | wxALL | cv, 2);
        SetTip(check, fieldId, tips.onChecks);
        check->SetForegroundColour(Theme().GetColour(STheme::FormText));
        return row;
    }

    // The label gets the id from GetLabelId, by which EnableFieldControls finds it again to grey
    // it with its field.
    if (!(flags & FieldNoLabel) && !label.empty()) {
        auto* text = new SStaticText(parent, GetLabelId(fieldId), label, wxDefaultPosition, wxDefaultSize, 0,
                                     "BStaticText");
        AddFitted(row, text, 0, wxALL | (sizer ? wxALIGN_RIGHT : 0) | cv, 2);
    }

    wxString units;
    GetUnitsText(fieldId, units);
    const bool isDate = f->type == FieldDate;
    // In a sizer passed in, everything after the label has to fill a single cell. For a number
    // with units in a two-column grid, the entry and the units share the sub-row; added directly,
    // the units would slip into the label cell of the next field.
    const bool needsSubRow = !units.empty() || f->validator || (flags & FieldSpin) || f->buttonCommand > 0 ||
                             (isDate && (f->flags & FieldShowTime));
    // Without a passed sizer the row is already private to this field, so sub is the row itself
    // and the pieces go straight in.
    wxSizer* sub = sizer && needsSubRow ? new wxBoxSizer(wxHORIZONTAL) : row;
    const bool numeric = f->type == FieldInt || f->type == FieldDouble || (f->flags & FieldCustom);
    // A computed field that is also flagged custom does not count as computed here, so it gets an
    // entry and not a read-only value text.
    const bool computed = (f->flags & FieldComputed) && !(f->flags & FieldCustom);

    // The first matching branch decides the control, so their order matters. Dates and choices
    // flagged as system are passed over here and reach the button or the read-only forms further
    // down.
    if (isDate && !(f->flags & FieldSystem)) {
        // Starts from the invalid date, which stands unless GetDate puts another in its place.
        int64_t ms = kInvalidDateMs;
        GetDate(fieldId, ms);
        const wxDateTime when{wxLongLong(ms)};
        // Only a negative width counts as unset here: with m_xpix at 8 it becomes 14 * 8 = 112
        // pixels. The choice control below also replaces a width of 0.
        const wxSize pickerSize(size.x < 0 ? 14 * Corekit::Get().m_xpix : size.x, size.y);
        auto* date = new wxDatePickerCtrl(parent, fieldId, when, wxDefaultPosition, pickerSize, 0,
                                          wxDefaultValidator, "datectrl");
        AddFitted(sub, date, 0, align | wxALL | CV, 2);
        DarkBackground(date);
        SetTip(date, fieldId, tips.onDates);
        if (f->flags & FieldShowTime) {
            // Its own width: the spin buttons beside the text would leave the date's width too narrow
            // for the time.
            auto* time = new wxTimePickerCtrl(parent, fieldId + 10000, when, wxDefaultPosition,
                                              wxSize(wxDefaultCoord, size.y), 0, wxDefaultValidator, "timectrl");
            AddFitted(sub, time, 0, align | wxALL | CV, 2);
            DarkBackground(time);
            SetTip(time, fieldId, tips.onDates);
        }
    } else if (flags & FieldAsButton) {
        wxString text;
        ToString(fieldId, text, 0);
        // An indirect field shows the icon of the record it links to; any other field uses the
        // icon of its own id.
        const int iconId = f->IsIndirect() ? BData(m_db, GetInt(f->indirectLinkId)).GetIconId() : fieldId;
        const long style = SBUTTON_PUSH | 0x2 | ((flags & FieldDropArrow) ? SBUTTON_DROPDOWN : 0L);
        auto* button = new SButton(parent, fieldId, text, Icon(iconId), wxDefaultPosition, size, style,
                                   wxDefaultValidator, "SButton");
        AddFitted(sub, button, 0, align | CV, 0);
        SetTip(button, fieldId, true);
    } else if ((f->flags & FieldChoice) && !(f->flags & FieldSystem)) {
        const wxSize choiceSize(size.x > 0 ? size.x : 21 * Corekit::Get().m_xpix, size.y);
        wxArrayString choices;
        size_t count = f->choices.size();
        // For a choice, FieldSpin only shortens the list: with 8 choices and a fieldOption of 3,
        // the first 3 are offered. A fieldOption of 0 leaves all of them. The order is kept, so an
        // index means the same choice either way.
        if ((flags & FieldSpin) && f->fieldOption > 0) count = std::min(count, static_cast<size_t>(f->fieldOption));
        for (size_t i = 0; i < count; ++i) choices.Add(f->choices[i]);
        auto* choice = new SChoice(parent, fieldId, wxDefaultPosition, choiceSize, choices, 0, wxDefaultValidator,
                                   "choice");
        AddFitted(sub, choice, 0, align | wxALL | CV, 2);
        DarkBackground(choice);
        SetTip(choice, fieldId, tips.onChoices);
    } else if (h <= 0 && ((either & FieldSystem) || computed)) {
        // This must come before the size is built below, which would otherwise read a height of 0
        // when no entry exists yet.
        MeasureTextHeight(parent);
        // Without autoresizing, the text keeps its display width when its label changes; otherwise
        // it would shrink or grow to fit each new value.
        const long style = wxBORDER_SUNKEN | wxST_NO_AUTORESIZE | (numeric ? wxALIGN_RIGHT : 0);
        auto* value = new SStaticText(parent, fieldId, wxString(), wxDefaultPosition,
                                      wxSize(size.x, FieldTextHeight()), style, "BStaticText");
        AddFitted(sub, value, 0, align | wxALL | CV, 2);
        SetTip(value, fieldId, true);
        value->SetForegroundColour(Theme().GetColour(STheme::DimText));
    } else if (either & FieldStopWatch) {
        // The watch is the source of the value: nothing of the record is shown in it.
        const long style = wxBORDER_SUNKEN | wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL | wxST_NO_AUTORESIZE;
        auto* watch = new SStopWatch(parent, fieldId, wxDefaultPosition, wxSize(180, -1), style);
        sub->Add(watch, 0, 0, 0);
        SetTip(watch, fieldId, tips.onTexts);
    } else if (either & FieldHtml) {
        auto* html = new wxHtmlWindow(parent, fieldId, wxDefaultPosition, size, wxHW_SCROLLBAR_AUTO, "htmlWindow");
        sub->Add(html, 0, 0, 0);
        SetTip(html, fieldId, tips.onTexts);
    } else if (either & FieldSearch) {
        // Its text and search-button events reach the pane as the command events of the field id.
        auto* search = new wxSearchCtrl(parent, fieldId, wxString(), wxDefaultPosition, size, wxTE_PROCESS_ENTER,
                                        wxDefaultValidator, "searchCtrl");
        search->ShowSearchButton(true);
        search->ShowCancelButton(true);
        AddFitted(sub, search, (flags & FieldExpand) ? 1 : 0, align | wxALL | CV, 2);
        DarkBackground(search);
        SetTip(search, fieldId, tips.onTexts);
    } else {
        // A system field gets this far only with a height above 0, since the one-line case became
        // a value text earlier. It is therefore a read-only entry of several lines.
        long style = (either & FieldSystem) ? (wxBORDER_SUNKEN | wxTE_READONLY) : wxTE_PROCESS_ENTER;
        if (h > 0)
            style |= wxTE_MULTILINE;
        else if (either & FieldPassword)
            style |= wxTE_PASSWORD;
        if (numeric) style |= wxTE_RIGHT;
        auto* entry = new wxTextCtrl(parent, fieldId, wxString(), wxDefaultPosition, size, style, wxDefaultValidator,
                                     "text");
        // The value is formatted here only to measure it; the entry itself is still empty.
        if (numeric && h <= 0) {
            wxString shown;
            ToString(fieldId, shown, 0);
            WidenToShow(entry, shown, h);
        }
        AddFitted(sub, entry, (flags & FieldExpand) ? 1 : 0, align | wxALL | CV, 2);
        SetTip(entry, fieldId, tips.onTexts);
        DarkBackground(entry);
        // A companion value of 0 means the user has not typed over the estimate. This has to
        // follow DarkBackground, which would otherwise paint over the estimate's colour in dark
        // mode.
        if (const int companion = GetOverrideFieldId(fieldId); companion > 0 && GetInt(companion) == 0)
            entry->SetBackgroundColour(OverrideBackground(false, IsDarkMode()));
        if (FieldTextHeight() == 0) FieldTextHeight() = entry->GetSize().y;
        // A stored width of 256 allows 256 / 4 - 1 = 63 characters. A width under 4 would come out
        // as -1, hence the lower bound of 0.
        if (f->type == FieldString && !(f->flags & FieldCustom) && !f->IsVirtual())
            entry->SetMaxLength(std::max(f->width / 4 - 1, 0));
    }

    // Only a double gets real spin buttons; they sit at the field id plus 20000.
    if ((flags & FieldSpin) && f->type == FieldDouble) {
        auto* spin = new wxSpinButton(parent, fieldId + 20000, wxDefaultPosition, wxDefaultSize,
                                      wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP, "wxSpinButton");
        // As high as the text entries it stands beside, but never below what the toolkit needs
        // to draw its arrows: GTK warns of a spin button sized under its minimum.
        spin->SetMinSize(wxSize(-1, std::max(FieldTextHeight(), spin->GetBestSize().y)));
        AddFitted(sub, spin, 0, align | wxALL | CV, 2);
        DarkBackground(spin);
    }
    if (!(flags & FieldNoUnits) && !units.empty()) {
        // The units can be a field of their own, whose control is then built in place of a fixed
        // text. If A takes its units from B and B from A, the nested calls run B, A, B, A at
        // depths 1 to 4, and the last one falls back to a plain text. A field naming itself gets
        // the text at once.
        const bool buildOther = f->unitsFromId > 0 && !(f->flags & FieldGreyExtra) &&
                                f->unitsFromId != fieldId && UnitsFromDepth() < kMaxUnitsFromDepth;
        if (buildOther) {
            ++UnitsFromDepth();
            // Passing 0 keeps the caller's flags, such as FieldAsButton or FieldSpin, from
            // spreading to the units field. Passing sub places its pieces beside the value.
            CreateFieldControl(parent, f->unitsFromId, 0, sub);
            --UnitsFromDepth();
        } else {
            auto* text = new SStaticText(parent, fieldId + 10000, units, wxDefaultPosition, wxDefaultSize, 0,
                                         "BStaticText");
            AddFitted(sub, text, 0, wxALL | cv, 2);
        }
    }
    // The icon is made only when validation has something to report now. UpdateFieldIcon changes
    // an existing icon but creates none, so a field built without one stays without until its
    // controls are built again.
    if (f->validator && GetShowFieldStatus()) {
        int message = 0;
        const int icon = ValidateField(fieldId, &message);
        if (icon > 0 && message != 0) {
            auto* status = new SStaticBitmap(parent, fieldId + 15000, icon, 16);
            AddFitted(sub, status, 0, CV, 0);
            wxString tip;
            GetResourceText(message, Fid::ResValue, tip);
            if (!tip.empty()) status->SetToolTip(tip);
        }
    }
    if (f->buttonCommand > 0) {
        // The window id is the command's id, not one derived from the field, so a click arrives as
        // that command. The second command is looked at only when the first one is set.
        for (int command : {f->buttonCommand, f->buttonCommand2}) {
            if (command <= 0) continue;
            const wxBitmap icon = Icon(command);
            // A command without an icon shows its short name: an empty button could be neither seen nor found.
            const wxString label = icon.IsOk() ? wxString() : ResourceText(command, Fid::ResShortName);
            auto* button = new SButton(parent, command, label, icon, wxDefaultPosition, wxDefaultSize,
                                       SBUTTON_PUSH | 0x2, wxDefaultValidator, "SButton");
            AddFitted(sub, button, 0, CV, 0);
            SetTip(button, command, true);
        }
    }
    // When sub is the row itself, adding it would put a sizer inside itself.
    if (sub != row) AddFitted(row, sub, 0, cv, 0);
    return row;
}

// Reaches only units held by a window at id + 10000. Where another field's control shows the
// units, that window has the other field's id, so nothing is found and only the layout is redone.
void BData::SetUnitsLabel(wxWindow* panel, int id) {
    if (!panel) return;
    wxString units;
    GetUnitsText(id, units);
    if (wxWindow* window = panel->FindWindow(id + 10000)) {
        // ChangeValue sets an entry's text without sending a text event, so handlers do not take
        // the new units for typing.
        if (auto* entry = dynamic_cast<wxTextEntryBase*>(window))
            entry->ChangeValue(units);
        else
            window->SetLabel(units);
    }
    // The new units may be wider or narrower than the old ones, so the neighbouring controls have
    // to be placed again.
    panel->Layout();
}

// The control with the id itself is switched even when the record has no such field; the
// companions follow only when it has. An invalid record is reported and nothing is changed.
void BData::EnableFieldControls(wxWindow* parent, int id, bool enable) {
    if (!parent || !IsValid()) {
        SAssert(false, "Corekit/BData.cpp", 2720, __DATE__);
        return;
    }
    if (wxWindow* control = parent->FindWindow(id)) {
        control->Enable(enable);
        control->Refresh();
    }
    if (!HasField(id)) return;
    // The window at id + 10000 is the units text, or the time picker of a date that shows its
    // time, so either follows the field.
    for (int companion : {GetLabelId(id), id + 10000})
        if (wxWindow* window = parent->FindWindow(companion)) window->Enable(enable);
}

void BData::UpdateFieldIcon(wxWindow* window, int id) {
    if (!window || !HasField(id) || !StoredField(id)->validator || !GetShowFieldStatus()) return;
    // The cast gives null both when no window has this id and when it is of another kind, so one
    // check covers both.
    auto* status = dynamic_cast<SStaticBitmap*>(window->FindWindow(id + 15000));
    if (!status) return;
    int message = 0;
    const int icon = ValidateField(id, &message);
    // A result without an icon or message leaves the icon and tip as they are.
    if (icon == 0 || message == 0) return;
    status->SetIcon(icon);
    wxString tip;
    GetResourceText(message, Fid::ResValue, tip);
    // The tip is set even when empty, so the text of an earlier message does not stay behind on
    // the new icon.
    status->SetToolTip(tip);
}
