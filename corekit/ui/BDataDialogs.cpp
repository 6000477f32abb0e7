// The record members that open or change windows: editing in a dialog, a field's control group,
// and making a field's control read-only.
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STheme.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
constexpr int kFormStyle = 4;
}  // namespace

bool BData::EditInDialog(wxWindow* parent, int templateId, const wxString& title, bool closeOnly) {
    if (!parent || !templateId || !IsValid()) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    // The pane is a wxWidgets window, so it is ended with Destroy and not delete, after the modal
    // result has been taken.
    auto* pane = new SPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    pane->themeStyle = kFormStyle;
    Theme().SetStyle(pane, kFormStyle);
    const int result = pane->ShowModal(parent, GetDb(), GetId(), templateId, title, nullptr, closeOnly, nullptr);
    pane->Destroy();
    // Only the OK id counts as success; any other way of closing the dialog gives false.
    return result == SPanel::kOkId;
}

void BData::AddFieldGroup(SPanel* pane, wxSizer* sizer, int fieldId, int proportion, int flag, int border,
                          int parameter) {
    // Missing pieces end the call quietly here, while the other two members also raise an
    // assertion.
    if (!IsValid() || !HasField(fieldId) || !pane || !sizer) return;
    SGroup group;
    group.AddItem(fieldId, L"", 0, SGroup::DataField, parameter, nullptr, 0, 0);
    // When the group yields no sizer, nothing is added to the layout.
    if (wxSizer* controls = group.CreateSizer(pane, this, 0)) sizer->Add(controls, proportion, flag, border);
}

void BData::SetFieldReadOnly(wxWindow* parent, int controlId, bool readOnly) {
    if (!parent || !controlId) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return;
    }
    wxWindow* control = parent->FindWindow(controlId);
    // A control that isn't in this window is passed over without an assertion, so callers may name
    // one that a form leaves out.
    if (!control) return;
    const long style = control->GetWindowStyleFlag();
    control->SetWindowStyleFlag(readOnly ? style | wxTE_READONLY : style & ~long{wxTE_READONLY});
    // Text controls have their own editable state, which is set along with the style bit.
    // Disabling below applies to every kind of control.
    if (auto* text = dynamic_cast<wxTextCtrl*>(control)) text->SetEditable(!readOnly);
    control->Enable(!readOnly);
    control->Refresh();
    control->Update();
}
