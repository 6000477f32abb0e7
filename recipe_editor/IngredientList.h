#pragma once
#include "corekit/ui/SPanel.h"

class BData;
class SListCtrl;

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

// Selecting rows by code: each row's selection event would run the whole update (and the
// recalculation), so while a batch lives the pane ignores them, and its end enables the pane's
// commands for the new selection once. The command has shown the recipe itself before.
class SelectionBatch {
public:
    SelectionBatch(SPanel* pane, BData* recipe);
    ~SelectionBatch();
    SelectionBatch(const SelectionBatch&) = delete;
    SelectionBatch& operator=(const SelectionBatch&) = delete;

private:
    SPanel* m_pane;
    BData* m_recipe;
    SPanel::TransferScope m_echoes;
};

}  // namespace ingredient_list
