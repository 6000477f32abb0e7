/*
 * Builds a list control showing the part of the recipe's ingredient table that a filter lets
 * through, and reloads such a list by its window id.
 */
#include "recipe_editor/FilteredIngredientList.h"

#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"

namespace ingredient_lists {

SListCtrl* Create(SPanel* pane, BData& recipe, const Shape& shape) {
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsTable()) return nullptr;
    BDb* db = recipe.GetDb();
    const Corekit& kit = Corekit::Get();
    // The shape counts characters, so a list 40 wide becomes 40 times m_xpix pixels.
    const wxSize size(shape.widthChars * kit.m_xpix, shape.heightChars * kit.m_ypix);
    return new SListCtrl(ingredients, db->GetColumns(shape.columnSet), pane, shape.listId, wxDefaultPosition, size,
                         SListCtrl::kDefaultStyle | wxLC_SINGLE_SEL | wxLC_VRULES, new BFilter(shape.filter, db),
                         wxDefaultValidator, "listCtrl");
}

void Reload(SPanel* pane, int listId) {
    if (auto* list = dynamic_cast<SListCtrl*>(pane->FindWindow(listId))) list->ReloadKeepSelection();
}

}  // namespace ingredient_lists
