#include "brewing_ui/PickingRecipe.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include "corekit/data/BData.h"

namespace {
// Recipes are the record type of their root table's id; their type choice is a stored int.
constexpr int kRecipeTypeId = 7372;
constexpr int kRecipeTypeField = 7193;
constexpr int kAllGrain = 2;

struct Handle {
    BDb* db = nullptr;
    int record = 0;
};

Handle& Picking() {
    static Handle handle;
    return handle;
}

wxWeakRef<wxWindow>& PickingPane() {
    static wxWeakRef<wxWindow> pane;
    return pane;
}
}  // namespace

void SetPickingRecipe(BDb* db, int recipeHandle) { Picking() = recipeHandle ? Handle{db, recipeHandle} : Handle{}; }

void ClearPickingRecipe() { Picking() = Handle{}; }

BData GetPickingRecipe() {
    const Handle& handle = Picking();
    if (!handle.db || !handle.record) return BData();
    BData recipe(handle.db, handle.record);
    return recipe.GetSchemaId() == kRecipeTypeId ? recipe : BData();
}

bool HasPickingRecipe() { return GetPickingRecipe().IsValid(); }

void SetPickingPane(wxWindow* pane) { PickingPane() = pane; }

wxWindow* GetPickingPane() { return PickingPane().get(); }

int GetPickerRecipeType() {
    const BData recipe = GetPickingRecipe();
    return recipe.IsValid() && GetPickingPane() ? recipe.GetInt(kRecipeTypeField) : kAllGrain;
}
