/*
 * Connects profile pickers with their library table: making a profile on the spot, reloading the
 * list and taking over the pick. A new profile is edited first, joins the table only on OK, and is
 * then selected through a list event sent by hand, so it takes the same route as a click. The
 * button functions answer true even when they could do nothing.
 */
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
namespace {
// Selects the record as a user's click would: the pane hears of it and takes the pick (the
// toolkit sends no event for a selection made by the program).
void SelectPick(SPanel* pane, int handle) {
    SListCtrl* list = pane->GetPickList();
    if (!list) return;
    // The list was filled before the new record existed, so it must be reloaded before the record
    // can be selected.
    list->Reload();
    list->SelectRecord(handle, true);
    const long row = list->GetFirstSelected();
    if (row < 0) return;  // hidden by the search text
    list->EnsureRecordVisible(handle);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    // The event carries the row as a real selection would, so handlers that read the index find
    // the new profile.
    selected.m_itemIndex = row;
    selected.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(selected);
}
}  // namespace

void AddProfilePickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer(1);
    auto buttons = List(0, wxHORIZONTAL);
    for (int command : commandIds) AddPageButton(buttons.get(), command, 0);
    Place(row, *buttons, pane, record);
    box->Add(row, 0, wxEXPAND, 0);
}

bool NewProfileFromPicker(SPanel* pane, int typeId, int editTemplateId, const wxString& title) {
    if (!pane || !pane->HasData()) return true;
    BDb* db = pane->GetWorkingCopy().GetDb();
    BData library(db, db->GetTable(typeId));
    if (!library.IsTable()) return true;
    BData profile(db, db->NewRecordById(typeId));
    if (!profile.IsValid()) return true;
    if (!profile.EditInDialog(pane, editTemplateId, title, false)) {
        // The record was created before the dialog opened, so a cancelled edit has to remove it
        // again.
        profile.Delete();
        return true;
    }
    // Must come before SelectPick, whose reload would otherwise not find the profile in the
    // library.
    library.TableAddItem(profile.GetId());
    SelectPick(pane, profile.GetId());
    return true;
}

bool NewProfileFromPicker(SPanel* pane, int typeId) {
    wxString title;
    GetResourceText(typeId, Fid::ResShortName, title);
    return NewProfileFromPicker(pane, typeId, typeId, title);
}

wxString LibraryName(SPanel* pane, int typeId) {
    if (!pane || !pane->HasData()) return {};
    BDb* db = pane->GetWorkingCopy().GetDb();
    return BData(db, db->GetTable(typeId)).TGetName();
}

bool ShowAddOnsAndReload(SPanel* pane, int tableId) {
    if (!pane || !pane->HasData()) return true;
    GetPageServices().ShowAddOns(pane->GetWorkingCopy().GetDb(), tableId);
    ReloadPickList(pane);
    return true;
}

void ReloadPickList(SPanel* pane) {
    if (SListCtrl* list = pane ? pane->GetPickList() : nullptr) list->Reload();
}

void TakePickedProfile(SPanel* pane, BData* record, int fieldId) {
    // Other field changes stop at the first test, so typing never triggers a copy.
    if (fieldId == SPanel::kPickListId && CopyPickKeeping(pane, record, {})) ShowValues(pane);
}

}  // namespace pages
