#pragma once
class BData;
class BDb;
class SPanel;

// The commands of a recipe's ingredient list (7182): adding through the library picker,
// delete, cut, copy and paste through the process-wide ingredient clipboard, editing, stepping,
// replacing, duplicating, saving to the library and updating prices. Each handler is a button
// handler of the pane that holds the list; each change that can be undone pushes its step.

bool OnAddGrain(int controlId, SPanel* pane, BData* recipe);
bool OnAddHops(int controlId, SPanel* pane, BData* recipe);
bool OnAddMisc(int controlId, SPanel* pane, BData* recipe);
bool OnAddYeast(int controlId, SPanel* pane, BData* recipe);
bool OnAddWater(int controlId, SPanel* pane, BData* recipe);
bool OnDeleteIngredients(int controlId, SPanel* pane, BData* recipe);
bool OnCutIngredients(int controlId, SPanel* pane, BData* recipe);
bool OnCopyIngredients(int controlId, SPanel* pane, BData* recipe);
bool OnPasteIngredients(int controlId, SPanel* pane, BData* recipe);
bool OnEditIngredient(int controlId, SPanel* pane, BData* recipe);
bool OnStepIngredientAmount(int controlId, SPanel* pane, BData* recipe);
bool OnStepIngredientTime(int controlId, SPanel* pane, BData* recipe);
bool OnReplaceIngredient(int controlId, SPanel* pane, BData* recipe);
bool OnDuplicateIngredients(int controlId, SPanel* pane, BData* recipe);
bool OnSaveIngredientToLibrary(int controlId, SPanel* pane, BData* recipe);
bool OnUpdatePrices(int controlId, SPanel* pane, BData* recipe);

// Appends the record to the recipe's ingredients; with the pane's list it is one undo step,
// selected alone.
void AddIngredientWithUndo(BData* recipe, int record, SPanel* pane);
// Removes the selected records of that list (always from the recipe's ingredient table) as one
// undo step; false when the list is missing or nothing is selected.
bool DeleteSelectedItems(int controlId, SPanel* pane, BData* recipe, int listId);
// Edits the selected record of that list in a dialog (templateId >= 1, else the short or the
// type's own template); always true.
bool EditListItem(int controlId, SPanel* pane, BData* recipe, int listId, int templateId);
bool SelectAllIngredients(int controlId, SPanel* pane);

// The ingredient clipboard: how many copies it holds (0 before the first copy). It lives in
// one database; forgetting it (while that database lives) frees its copies.
int IngredientClipboardSize();
void ForgetIngredientClipboard();
