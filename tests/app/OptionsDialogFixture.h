#pragma once
// The options dialog on the shipped options and a library document, driven without a modal loop:
// InitDialog builds it, controls are found by field id inside a page (whatever layout the page's
// template has), and buttons and page buttons arrive as the events their windows send.
#include <memory>
#include <set>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/KWOptions.h"
#include "app/KWOptionsPairs.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/OptionsFixture.h"

class OptionsDialogTest : public OptionsTest {
public:
    void TearDown() override {
        SetModalRunner(nullptr);
        OptionsTest::TearDown();
    }

    std::unique_ptr<KWOptions> Open(int mode, const wxString& title = "Options") {
        auto dialog = std::make_unique<KWOptions>(nullptr, OptsDb(), DocDb(), title, mode);
        dialog->InitDialog();
        return dialog;
    }
    // A click on a button of the dialog's button bar (or one the bar does not have).
    static void Click(KWOptions& dialog, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        wxWindow* button = dialog.FindWindow(id);
        click.SetEventObject(button ? button : &dialog);
        (button ? button : static_cast<wxWindow*>(&dialog))->ProcessWindowEvent(click);
    }
    // A page button's click as its forwarding panel hands it on: a menu command of the dialog.
    static void PressPageButton(KWOptions& dialog, int id) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&dialog);
        dialog.ProcessWindowEvent(command);
    }
    static wxWindow* Control(SPanel* page, int fieldId) { return page ? SPanel::FindControl(page, fieldId) : nullptr; }

    // The field a control edits when it is one a user types into or picks from and the field is
    // copied with an option in a way that a value typed here comes back as typed: texts, check
    // boxes, choices, and numbers shown without units.
    // allowUnits: also a number shown in a unit (a page with no plain field, such as the
    // refractometer's, has only those).
    static bool IsTypeable(wxWindow* control, const BSchema& opts, bool allowUnits = false) {
        const OptionPair* pair = FindOptionPair(control->GetId());
        const BField* field = opts.FieldById(control->GetId());
        if (!pair || !field || !control->IsEnabled() || pair->kind == TransferKind::A) return false;
        if (dynamic_cast<wxCheckBox*>(control) || dynamic_cast<wxChoice*>(control)) return true;
        auto* text = dynamic_cast<wxTextCtrl*>(control);
        if (!text || !text->IsEditable() || (text->GetWindowStyle() & wxTE_PASSWORD)) return false;
        return pair->kind == TransferKind::S || allowUnits ||
               (field->unit == 0 && field->unitOption == 0 && field->unitsFromId == 0);
    }
    // What a user does to the control: another text, number, box state or entry. Answers what the
    // control shows then.
    static wxString TypeInto(wxWindow* control, const OptionPair& pair) {
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
            box->SetValue(!box->GetValue());
            wxCommandEvent changed(wxEVT_CHECKBOX, box->GetId());
            changed.SetInt(box->GetValue() ? 1 : 0);
            changed.SetEventObject(box);
            box->ProcessWindowEvent(changed);
            return box->GetValue() ? "1" : "0";
        }
        if (auto* choice = dynamic_cast<wxChoice*>(control)) {
            choice->SetSelection((choice->GetSelection() + 1) % static_cast<int>(choice->GetCount()));
            wxCommandEvent changed(wxEVT_CHOICE, choice->GetId());
            changed.SetInt(choice->GetSelection());
            changed.SetEventObject(choice);
            choice->ProcessWindowEvent(changed);
            return choice->GetStringSelection();
        }
        // Each typing differs from the one before, so a second one is a change too.
        static int typings = 0;
        ++typings;
        auto* text = static_cast<wxTextCtrl*>(control);
        text->SetValue(pair.kind == TransferKind::S ? wxString::Format("Typed %d-%d", pair.field, typings)
                                                    : wxString::Format("%d", 2 + typings % 5));
        return text->GetValue();
    }
    // The first control of the page, in the order the layout made them, that a user can type a
    // value into and whose field is not among those already used.
    static wxWindow* FirstTypeable(wxWindow* parent, const BSchema& opts, const std::set<int>& used,
                                   bool allowUnits = false) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!used.count(child->GetId()) && IsTypeable(child, opts, allowUnits)) return child;
            if (wxWindow* found = FirstTypeable(child, opts, used, allowUnits)) return found;
        }
        return allowUnits ? nullptr : FirstTypeable(parent, opts, used, true);
    }
    // Equal texts, or numbers equal however many decimals each shows.
    static bool SameValue(wxString a, wxString b) {
        double x = 0, y = 0;
        a.Replace(",", ".");
        b.Replace(",", ".");
        if (a.ToCDouble(&x) && b.ToCDouble(&y)) return x == y;
        return a == b;
    }
    static wxString Shown(wxWindow* control) {
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) return box->GetValue() ? "1" : "0";
        if (auto* choice = dynamic_cast<wxChoice*>(control)) return choice->GetStringSelection();
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        if (auto* label = dynamic_cast<wxStaticTextBase*>(control)) return label->GetLabel();
        return {};
    }
};
