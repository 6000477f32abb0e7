#pragma once

// The recipe editor's buttons in the five ingredient pickers, shown while a picker picks for a
// recipe: add the shown ingredient to that recipe (the picker stays open), the add-on list of
// the ingredient type, and a new library ingredient.
namespace picker_buttons {

// The handlers on the pickers' templates.
void AttachPickerButtons();

}  // namespace picker_buttons
