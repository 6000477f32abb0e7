/*
 * Finds a pane's ingredient list, selects and focuses in it, and tests whether a handle is one of
 * the recipe's ingredients. Batches share one process-wide count, so nested ones update the
 * commands once, when the outermost ends.
 */
#include "recipe_editor/IngredientList.h"

#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeChanged.h"

namespace ingredient_list {
namespace {
int g_selectionBatches = 0;
}  // namespace

SListCtrl* Of(SPanel* pane) {
    return pane ? dynamic_cast<SListCtrl*>(pane->FindWindow(RecipeField::Ingredients)) : nullptr;
}

void RefreshRecipePanel(SPanel* pane, BData*) {
    if (pane) pane->UpdateControls(0);
}

void SelectAlone(SPanel* pane, int record) {
    if (SListCtrl* list = Of(pane)) {
        SelectionBatch batch(pane, &pane->GetWorkingCopy());
        list->SelectRecord(record, true);
        Focus(pane);
    }
}

void Focus(SPanel* pane) {
    if (Of(pane)) pane->SetFocusId(RecipeField::Ingredients);
}

int FirstSelectedRow(SPanel* pane) {
    SListCtrl* list = Of(pane);
    const long row = list ? list->GetFirstSelected() : -1;
    return row < 0 ? 0 : static_cast<int>(row);
}

bool IsIngredient(const BData& recipe, int handle) {
    const BData ingredients = RecipeIngredients(recipe);
    return handle != 0 && ingredients.IsTable() && ingredients.TableIndexOf(handle) >= 0;
}

SelectionBatch::SelectionBatch(SPanel* pane, BData* recipe) : m_pane(pane), m_recipe(recipe) { ++g_selectionBatches; }

// With two nested batches the count falls from 2 to 1 without an update, then to 0, where the
// outer batch's pane and recipe are used; both must still be alive. The body runs before m_echoes
// is destroyed, so the pane still ignores selection events during the update.
SelectionBatch::~SelectionBatch() {
    if (--g_selectionBatches == 0 && m_pane && m_recipe) UpdateRecipeControlStates(m_pane, m_recipe);
}

}  // namespace ingredient_list
