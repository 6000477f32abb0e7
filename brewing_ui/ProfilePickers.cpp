#include "brewing_ui/ProfilePickers.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace pages {

void AddProfilePickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer(1);
    auto buttons = List(0, wxHORIZONTAL);
    for (int command : commandIds) AddPageButton(buttons.get(), command, 0);
    Place(row, *buttons, pane, record);
    box->Add(row, 0, wxEXPAND, 0);
}

bool NewProfileFromPicker(SPanel* pane, BData* record, int typeId) {
    if (!pane || !record || !record->IsValid()) return false;
    BDb* db = record->GetDb();
    BData library(db, db->GetTable(typeId));
    if (!library.IsTable()) return true;
    BData profile(db, db->NewRecordById(typeId));
    wxString title;
    GetResourceText(typeId, Fid::ResShortName, title);
    if (!profile.EditInDialog(pane, typeId, title, false)) {
        profile.Delete();
        return true;
    }
    library.TableAddItem(profile.GetId());
    SListCtrl* list = pane->GetPickList();
    if (!list) return true;
    list->Reload();
    list->SelectRecord(profile.GetId(), true);
    list->EnsureRecordVisible(profile.GetId());
    // As a click on the row: the dialog takes the new profile.
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.m_itemIndex = list->GetFirstSelected();
    selected.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(selected);
    return true;
}

bool ShowProfileAddOns(SPanel* pane, BData* record, int typeId) {
    GetPageServices().ShowAddOns(record ? record->GetDb() : nullptr, typeId);
    ReloadPickList(pane);
    return true;
}

void ReloadPickList(SPanel* pane) {
    if (SListCtrl* list = pane ? pane->GetPickList() : nullptr) list->Reload();
}

void TakePickedProfile(SPanel* pane, BData* record, int fieldId) {
    if (fieldId == SPanel::kPickListId && CopyPickKeeping(pane, record, {})) ShowValues(pane);
}

}  // namespace pages
