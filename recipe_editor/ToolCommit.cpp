/*
 * Brings a recipe tool's result into an open recipe window as one undoable change, and sets a
 * measured figure back to its estimate. The commit duplicates the working copy, overwrites it with
 * the tool's recipe, files the duplicate as an undo step and then refreshes the window's controls
 * from the data.
 */
#include "recipe_editor/ToolCommit.h"

#include <memory>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientList.h"
#include "recipe_editor/RecipeWindow.h"

namespace {
SPanel* FindDesignPage(wxWindow* window) {
    if (auto* pane = dynamic_cast<SPanel*>(window); pane && pane->GetTemplateId() == recipe_window::kDesignPage)
        return pane;
    for (wxWindow* child : window->GetChildren())
        if (SPanel* found = FindDesignPage(child)) return found;
    return nullptr;
}
}  // namespace

void CommitToolResult(SPanel* form, BData& adjusted, BCommand& command) {
    if (!form || !adjusted.IsValid()) return;
    BData target(command.db, command.currentItem);
    if (!target.IsValid()) target = form->GetWorkingCopy();
    auto step = std::make_unique<UndoRecord>();
    InitUndoRecord(*step, command.commandId, target.GetDb());
    // Has to come before the copy below: afterwards the recipe as it was would be gone.
    const int before = target.Duplicate();
    SPanel* design = FindDesignPage(form);
    KeepUndoAcrossRecipeCopy(design ? design : form, target, [&] { target.CopyFrom(adjusted.GetId()); });
    step->records.TableAppend(before);
    if (design && ingredient_list::Of(design)) {
        // release gives up ownership here; without an ingredient list the unique_ptr frees the
        // step instead.
        PushUndo(design, step.release());
        ingredient_list::RefreshRecipePanel(design, &target);
    }
    form->TransferData(false);
}

void CopyEstimateToMeasured(BData& recipe, int measuredId, int estimateId, double value) {
    SetFieldOverride(&recipe, measuredId, false);
    if (measuredId == estimateId) recipe.SetDefault(measuredId);
    if (estimateId != 0) value = recipe.GetDouble(estimateId);
    recipe.SetDouble(measuredId, value);
}
