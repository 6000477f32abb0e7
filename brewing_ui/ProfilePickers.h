#pragma once
#include <wx/string.h>

class BData;
class SPanel;

// The buttons that profile pickers (carbonation, equipment) share: a new profile made on the
// spot and the library's add-on list. Both leave the pick list showing the library as it is now.
namespace pages {

// Makes a new record of the type, edits it in a modal dialog of editTemplateId under title;
// on OK adds it to the type's root table (a logged insert) and selects it in the pick list,
// which copies it into the picker's record; on Cancel frees it. Always handled.
bool NewProfileFromPicker(SPanel* pane, int typeId, int editTemplateId, const wxString& title);
// The name of the type's library table, the title of its new-profile dialog.
wxString LibraryName(SPanel* pane, int typeId);
// Shows the add-on list of the type's library, then reloads the pick list.
bool ShowAddOnsAndReload(SPanel* pane, int tableId);
// The selection rule of a profile picker: the picked library record replaces the working copy
// and every control shows it.
void TakePickedProfile(SPanel* pane, BData* record, int fieldId);

}  // namespace pages
