#pragma once
class BData;
class SPanel;

// The update that follows every edit on the design, water and volumes pages: type rules,
// recalculation, the list, the page switches, the swatch and the enabling of the controls.
void OnRecipeChanged(SPanel* pane, BData* recipe, int fieldId);

// Enables the recipe controls the pane holds by the recipe's type, fermentation stages, lock
// and list selection, and redraws the range bars.
bool UpdateRecipeControlStates(SPanel* pane, BData* recipe);

// The lock pass of the recipe's pages: every direct child of the pane but the ingredient list
// and the lock box, which stay usable under the lock.
void EnableAllButListAndLock(SPanel* pane, bool enable);

// The range bar of that id reads its limits and value again; nothing when the pane has none.
void RefreshRangeBar(SPanel* pane, int barId);
// The boil volume is typed only when it is not computed; a computed one is shown again.
void UpdateBoilVolume(SPanel* pane, BData* recipe);
