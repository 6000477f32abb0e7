#pragma once
#include <initializer_list>

class BData;
class SPanel;
class wxSizer;

// The picker pages of the profile libraries (mash, style, age) inside the add-ingredient
// dialog: their buttons, the new-profile and add-on commands, and the selection rule.
namespace pages {

// A stretching spacer and, at the right, a row of the page buttons of those commands.
void AddProfilePickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds);
// A new record of the profile type edited in its page under the type's Short Name: OK adds it
// to the type's library (a logged insert) and selects it in the pick list, Cancel frees it.
bool NewProfileFromPicker(SPanel* pane, BData* record, int typeId);
// The add-on list of the type's library, then the pick list shows the library again.
bool ShowProfileAddOns(SPanel* pane, BData* record, int typeId);
// The pick list again, for what a dialog opened from the picker may have changed.
void ReloadPickList(SPanel* pane);
// A selection in the pick list makes the working copy a copy of the selected profile.
void TakePickedProfile(SPanel* pane, BData* record, int fieldId);

}  // namespace pages
