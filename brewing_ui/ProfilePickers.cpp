#include "brewing_ui/ProfilePickers.h"

#include <wx/listctrl.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"

namespace pages {
namespace {
// Selects the record as a user's click would: the pane hears of it and takes the pick.
void SelectPick(SPanel* pane, int handle) {
    SListCtrl* list = pane->GetPickList();
    if (!list) return;
    list->Reload();
    list->SelectRecord(handle, true);
    const long row = list->GetFirstSelected();
    if (row < 0) return;  // hidden by the search text
    list->EnsureRecordVisible(handle);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
    selected.m_itemIndex = row;
    selected.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(selected);
}
}  // namespace

bool NewProfileFromPicker(SPanel* pane, int typeId, int editTemplateId, const wxString& title) {
    if (!pane || !pane->HasData()) return true;
    BDb* db = pane->GetWorkingCopy().GetDb();
    BData library(db, db->GetTable(typeId));
    if (!library.IsTable()) return true;
    BData profile(db, db->NewRecordById(typeId));
    if (!profile.IsValid()) return true;
    if (!profile.EditInDialog(pane, editTemplateId, title, false)) {
        profile.Delete();
        return true;
    }
    library.TableAddItem(profile.GetId());
    SelectPick(pane, profile.GetId());
    return true;
}

wxString LibraryName(SPanel* pane, int typeId) {
    if (!pane || !pane->HasData()) return {};
    BDb* db = pane->GetWorkingCopy().GetDb();
    return BData(db, db->GetTable(typeId)).TGetName();
}

bool ShowAddOnsAndReload(SPanel* pane, int tableId) {
    if (!pane || !pane->HasData()) return true;
    GetPageServices().ShowAddOns(pane->GetWorkingCopy().GetDb(), tableId);
    if (SListCtrl* list = pane->GetPickList()) list->Reload();
    return true;
}

void TakePickedProfile(SPanel* pane, BData* record, int fieldId) {
    if (fieldId == SPanel::kPickListId && CopyPickKeeping(pane, record, {})) ShowValues(pane);
}

}  // namespace pages
