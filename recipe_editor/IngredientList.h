#pragma once
class BData;
class SListCtrl;
class SPanel;

// The ingredient list of a pane and what every ingredient command does to it afterwards.
namespace ingredient_list {

// The pane's list 7182; null when the pane has none.
SListCtrl* Of(SPanel* pane);
// The pane's update (which reloads the list and enables the commands).
void RefreshRecipePanel(SPanel* pane, BData* recipe);
// Selects the record alone and gives the list the focus.
void SelectAlone(SPanel* pane, int record);
void Focus(SPanel* pane);
// The first selected row, 0 when none.
int FirstSelectedRow(SPanel* pane);
// True when the handle is an item of the recipe's ingredient table now.
bool IsIngredient(const BData& recipe, int handle);

}  // namespace ingredient_list
