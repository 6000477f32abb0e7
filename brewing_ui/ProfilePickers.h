#pragma once
#include <initializer_list>
#include <wx/string.h>

class BData;
class SPanel;
class wxSizer;

// The buttons that profile pickers (carbonation, equipment, mash, style, age) share: a new
// profile made on the spot and the library's add-on list. Both leave the pick list showing the
// library as it is now.
namespace pages {

// A stretching spacer and, at the right, a row of the page buttons of those commands.
void AddProfilePickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds);
// Makes a new record of the type, edits it in a modal dialog of editTemplateId under title;
// on OK adds it to the type's root table (a logged insert) and selects it in the pick list,
// which copies it into the picker's record; on Cancel frees it. Always handled.
bool NewProfileFromPicker(SPanel* pane, int typeId, int editTemplateId, const wxString& title);
// The same, edited in the type's own page under the type's Short Name.
bool NewProfileFromPicker(SPanel* pane, int typeId);
// The name of the type's library table, the title of its new-profile dialog.
wxString LibraryName(SPanel* pane, int typeId);
// Shows the add-on list of the type's library, then reloads the pick list.
bool ShowAddOnsAndReload(SPanel* pane, int tableId);
// The pick list again, for what a dialog opened from the picker may have changed.
void ReloadPickList(SPanel* pane);
// The selection rule of a profile picker: the picked library record replaces the working copy
// and every control shows it.
void TakePickedProfile(SPanel* pane, BData* record, int fieldId);

}  // namespace pages
