/*
 * Brings a recipe page back in line with its record after an edit. OnRecipeChanged first applies
 * the rules tied to the edited field, then triggers the recalculation, and only then refreshes the
 * list, the boil volume, the swatch and the controls, so that they show the new results. Switching
 * controls goes from broad to narrow: the whole pane first, then the rules for type, stages,
 * selection and lock.
 */
#include "recipe_editor/RecipeChanged.h"

#include <wx/window.h>

#include "corekit/data/BDb.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SSlider.h"
#include "documents/ShowColorSwatch.h"
#include "brewing/StyleSchema.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/RecipeRules.h"
#include "recipe_editor/RecipeWindow.h"

namespace {
namespace R = RecipeField;
constexpr int kUndoButton = 9122, kPasteButton = 9311;
constexpr int kRangeBars[] = {7226, 7227, 7228, 8039};
constexpr int kMashControls[] = {R::MashName, R::Efficiency, 7463, R::EquipAdjust, R::DupMashEfficiency,
                                 7283, 7284, R::TunVolume, R::MashGrainWeight, 8357, 7274, 8055,
                                 R::TunDeadspace, R::MashAddition, 8195, R::MashTotalWater};
constexpr int kSecondStage[] = {R::OgSecondary, R::SecondaryAge, R::SecondaryTemp, R::SecondaryEndTemp};
constexpr int kThirdStage[] = {R::TertiaryAge, R::TertiaryTemp, R::TertiaryEndTemp};
constexpr int kSelectionCommands[] = {7450, 7451, 7453, 7454, 7460, 9120, 8305, 8465, 8466, 9314, 9313};

bool IsLocked(const BData& recipe) { return recipe.GetInt(R::EditLock) == 1; }

// A field's control with its label and units, or a button; skipped when the pane lacks it.
void Enable(SPanel* pane, BData* recipe, int id, bool enable) {
    if (recipe->HasField(id))
        recipe->EnableFieldControls(pane, id, enable);
    else if (wxWindow* control = pane->FindWindow(id))
        control->Enable(enable);
}

void ApplyTypeChange(SPanel* pane, BData* recipe) {
    const BData style(recipe->GetDb(), recipe->GetInt(R::Style));
    // Without a style the rule is given style type 0 and colour index -1, which offer it no
    // colour: a recipe of type 3 with no display colour then gets the preset 200.
    const bool hasStyle = style.IsValid();
    recipe->SetInt(R::ColorSwatch,
                   recipe_rules::DisplayColorAfterTypeChange(recipe->GetInt(R::Type), recipe->GetInt(R::ColorSwatch),
                                                             hasStyle ? style.GetInt(StyleField::StyleType) : 0,
                                                             hasStyle ? style.GetInt(StyleField::ColorCode) : -1));
    // The layout depends on the type: built again at the next idle time, never inside this update.
    pane->rebuildRequested = true;
}

void ReloadList(SPanel* pane, int listId) {
    if (auto* list = dynamic_cast<SListCtrl*>(pane->FindWindow(listId))) list->ReloadKeepSelection();
}

}  // namespace

void UpdateBoilVolume(SPanel* pane, BData* recipe) {
    // A computed boil size cannot be typed over and its control is refreshed from the record; a
    // typed one is left as the user entered it.
    const bool computed = recipe->GetInt(R::CalcBoil) != 0;
    Enable(pane, recipe, R::BoilSize, !computed);
    if (!computed) return;
    SDX sdx(pane);
    recipe->TransferToWindow(&sdx, R::BoilSize);
}

void EnableAllButListAndLock(SPanel* pane, bool enable) {
    // Only direct children are visited; wxWidgets itself blocks input to whatever lies inside a
    // disabled child.
    for (wxWindow* child : pane->GetChildren()) {
        const int id = child->GetId();
        if (id != R::Ingredients && id != R::EditLock) child->Enable(enable);
    }
}

void RefreshRangeBar(SPanel* pane, int barId) {
    if (auto* bar = dynamic_cast<SSlider*>(pane->FindWindow(barId))) bar->UpdateFromRecord();
}

bool UpdateRecipeControlStates(SPanel* pane, BData* recipe) {
    const bool locked = IsLocked(*recipe);
    // The lock is treated as no mash and 0 stages, so the loops that follow the recipe's type and
    // stages also switch these controls off on a locked recipe.
    const bool mashes = !locked && RecipeTypeHasMash(recipe->GetInt(R::Type));
    for (int id : kMashControls) Enable(pane, recipe, id, mashes);
    const int stages = locked ? 0 : recipe->GetInt(R::FermentationStages);
    // With 2 stages the second stage's fields are on and the third's off; with 3 both sets are on.
    for (int id : kSecondStage) Enable(pane, recipe, id, stages > 1);
    for (int id : kThirdStage) Enable(pane, recipe, id, stages > 2);
    for (int id : kRangeBars) RefreshRangeBar(pane, id);
    auto* list = dynamic_cast<SListCtrl*>(pane->FindWindow(R::Ingredients));
    const bool listOn = list && !locked && list->GetSelectedItemCount() > 0;
    for (int id : kSelectionCommands) Enable(pane, recipe, id, listOn);
    // Pasting depends on the clipboard and the lock, not on a selected row, so it stays out of the
    // selection commands.
    Enable(pane, recipe, kPasteButton, !locked && IngredientClipboardSize() > 0);
    return true;
}

void OnRecipeChanged(SPanel* pane, BData* recipe, int fieldId) {
    if (!pane || !recipe || !recipe->IsValid()) return;
    if (fieldId == R::Type) ApplyTypeChange(pane, recipe);
    // The uses are changed before the recalculation below, so that its results already take the
    // agents' new place into account.
    if (fieldId == R::SaltAgentsToBoil) {
        recipe_rules::SetWaterAgentUses(*recipe, recipe->GetInt(R::SaltAgentsToBoil) > 0);
        ReloadList(pane, R::MiscIng);
    }
    const bool locked = IsLocked(*recipe);
    // Switching everything on undoes an earlier lock; the narrower rules that follow switch off
    // again what does not apply.
    if (!locked) EnableAllButListAndLock(pane, true);
    recipe->GetDouble(R::Recalc);  // the pass is a number field's getter: reading it as an int would skip it
    if (!pane->FindWindow(R::Ingredients)) {
        UpdateBoilVolume(pane, recipe);
        // The lock comes after UpdateBoilVolume, which enables the boil size whenever it is not
        // computed and does not look at the lock.
        if (locked) EnableAllButListAndLock(pane, false);
        return;
    }
    // When the edit came from the list itself, the list is not reloaded.
    if (fieldId != R::Ingredients) ReloadList(pane, R::Ingredients);
    UpdateBoilVolume(pane, recipe);
    if (auto* book = dynamic_cast<SBook*>(pane->GetParent()))
        book->EnablePage(recipe_window::kMashPage, RecipeTypeHasMash(recipe->GetInt(R::Type)));
    ShowColorSwatch(pane, *recipe, R::EstColor);
    Enable(pane, recipe, kUndoButton, UndoStepCount(pane) > 0);
    // The calls above may have enabled the boil size or the undo button on a locked recipe, so the
    // lock is applied after them. UpdateRecipeControlStates can still follow, because it checks
    // the lock itself.
    if (locked) EnableAllButListAndLock(pane, false);
    UpdateRecipeControlStates(pane, recipe);
}
