#pragma once
class BData;
class SPanel;

// The update that follows every edit on the design, water and volumes pages: type rules,
// recalculation, the list, the page switches, the swatch and the enabling of the controls.
void OnRecipeChanged(SPanel* pane, BData* recipe, int fieldId);

// Enables the recipe controls the pane holds by the recipe's type, fermentation stages, lock
// and list selection, and redraws the range bars.
bool UpdateRecipeControlStates(SPanel* pane, BData* recipe);

// Every control of the pane but the ingredient list and the lock box, which stay usable under
// the edit lock.
void EnableAllButListAndLock(SPanel* pane, bool enable);

// The range bar of that id reads its limits and value again; nothing when the pane has none.
void RefreshRangeBar(SPanel* pane, int barId);
