#pragma once

class BData;
class BDb;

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
// The type of the picking recipe (0 Extract ... 5 Wine); 2 (All Grain) when none is set.
int GetPickerRecipeType();
