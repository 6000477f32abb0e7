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

Handle& Replacing() {
    static Handle handle;
    return handle;
}

Handle HandleOf(BDb* db, int recipeHandle) { return recipeHandle ? Handle{db, recipeHandle} : Handle{}; }

// The recipe the handle names; invalid when none is set or its handle now names another record.
BData RecipeOf(const Handle& handle) {
    if (!handle.db || !handle.record) return BData();
    BData recipe(handle.db, handle.record);
    return recipe.GetSchemaId() == kRecipeTypeId ? recipe : BData();
}

wxWeakRef<wxWindow>& PickingPane() {
    static wxWeakRef<wxWindow> pane;
    return pane;
}
}  // namespace

void SetPickingRecipe(BDb* db, int recipeHandle) { Picking() = HandleOf(db, recipeHandle); }

void ClearPickingRecipe() { Picking() = Handle{}; }

BData GetPickingRecipe() { return RecipeOf(Picking()); }

bool HasPickingRecipe() { return GetPickingRecipe().IsValid(); }

void SetPickingPane(wxWindow* pane) { PickingPane() = pane; }

wxWindow* GetPickingPane() { return PickingPane().get(); }

void SetReplacingRecipe(BDb* db, int recipeHandle) { Replacing() = HandleOf(db, recipeHandle); }

int GetPickerRecipeType() {
    const BData picking = GetPickingRecipe();
    if (picking.IsValid() && GetPickingPane()) return picking.GetInt(kRecipeTypeField);
    const BData replacing = RecipeOf(Replacing());
    return replacing.IsValid() ? replacing.GetInt(kRecipeTypeField) : kAllGrain;
}
