#pragma once

class BData;
class BDb;
class wxWindow;

// The recipe that picked ingredients go to while the recipe editor's add-ingredient picker is
// open: one process-wide handle that the recipe editor sets and clears. The picker pages show
// their add, new and add-on buttons only while it names a live recipe.

// recipeHandle 0 clears it.
void SetPickingRecipe(BDb* db, int recipeHandle);
void ClearPickingRecipe();
// False when none is set, or the recipe it named is gone (its handle freed or reused by a
// record of another type).
bool HasPickingRecipe();
// The recipe; an invalid handle when HasPickingRecipe is false.
BData GetPickingRecipe();
// The pane the picker adds to. Set with the recipe; clearing the recipe leaves it as it was,
// and it reads null once that pane is gone.
void SetPickingPane(wxWindow* pane);
wxWindow* GetPickingPane();
// The recipe whose ingredient a picker replaces: the picker fits its pick to that recipe's type
// but adds nothing to it, so its add buttons stay hidden. recipeHandle 0 clears it.
void SetReplacingRecipe(BDb* db, int recipeHandle);
// The type (0 Extract ... 5 Wine) of the picking recipe while both it and the pane are set, else
// of the replacing recipe while that is set; 2 (All Grain) otherwise.
int GetPickerRecipeType();
