#pragma once
class BData;
class SPanel;

// The recipe editor's buttons in the five ingredient pickers, shown while a picker picks for a
// recipe: add the shown ingredient to that recipe (the picker stays open), the add-on list of
// the ingredient type, and a new library ingredient.
namespace picker_buttons {

// A copy of the picker's record goes into the picking recipe as one undo step; a water also
// offers its salts. Without a live picking recipe and its pane nothing is added.
bool OnAddToRecipe(int controlId, SPanel* picker, BData* record);

bool ShowGrainAddOns(int controlId, SPanel* picker, BData* record);
bool ShowHopsAddOns(int controlId, SPanel* picker, BData* record);
bool ShowMiscAddOns(int controlId, SPanel* picker, BData* record);
bool ShowWaterAddOns(int controlId, SPanel* picker, BData* record);
bool ShowYeastAddOns(int controlId, SPanel* picker, BData* record);

bool OnNewGrain(int controlId, SPanel* picker, BData* record);
bool OnNewHops(int controlId, SPanel* picker, BData* record);
bool OnNewMisc(int controlId, SPanel* picker, BData* record);
bool OnNewWater(int controlId, SPanel* picker, BData* record);
bool OnNewYeast(int controlId, SPanel* picker, BData* record);

// The handlers on the pickers' templates.
void AttachPickerButtons();

}  // namespace picker_buttons
