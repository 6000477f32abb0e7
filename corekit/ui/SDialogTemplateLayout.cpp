// The window half of dialog templates: the default layout and the refresh after an edit.
#include <wx/sizer.h>

#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"

// A registered layout replaces the default entirely and is the only one to receive the flags. A
// null or empty field list gives an empty group.
wxSizer* SDialogTemplate::CreateLayout(SPanel* panel, BData* record, int flags) const {
    if (layoutCallback) return layoutCallback(panel, record, flags);
    auto* box = new wxBoxSizer(wxVERTICAL);
    SGroup group(0, nullptr, wxVERTICAL, 2, SGroup::TwoColumns);
    for (const int* id = fieldList; id && *id; ++id) group.AddItem(*id, L"", 0, SGroup::DataField, 0, nullptr, 0, 0);
    box->Add(group.CreateSizer(panel, record, 0), 0, wxEXPAND | wxALL, 2);
    return box;
}

void SDialogTemplate::CallInit(SPanel* panel, BData* record) const {
    if (initCallback) initCallback(panel, record);
    CallUpdate(panel, record, 0);
}

// The update callback runs first, so that values it changes in the record are the ones shown
// afterwards.
void SDialogTemplate::CallUpdate(SPanel* panel, BData* record, int fieldId) const {
    if (!panel || !record) {
        SAssert(false, "Corekit/SDialogTemplate", 57, __DATE__);
        return;
    }
    if (updateCallback) updateCallback(panel, record, fieldId);
    SDX sdx(panel);
    // The changed field does not narrow this loop: each computed field may depend on it. The SDX
    // keeps its default direction, from record to controls.
    for (const int* id = fieldList; id && *id; ++id) {
        const BFieldFlags flags = record->GetFieldFlags(*id);
        if ((flags & FieldComputed) && !(flags & FieldCustom)) record->TransferToWindow(&sdx, *id);
    }
}
