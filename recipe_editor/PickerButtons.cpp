#include "recipe_editor/PickerButtons.h"

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/PickingRecipe.h"
#include "brewing_ui/ProfilePickers.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/IngredientList.h"
#include "recipe_editor/WaterSaltsOffer.h"

namespace picker_buttons {
namespace {
// Each ingredient type's picker template, the ids of its three buttons and its type.
struct Picker {
    int pickerTemplate, addToRecipe, newIngredient, addOns, typeId;
};
constexpr Picker kPickers[] = {
    {7444, 9419, 9873, 9863, GrainField::TypeId}, {7445, 9418, 9872, 9862, HopsField::TypeId},
    {7452, 9421, 9876, 9866, MiscField::Type},    {7447, 9422, 9875, 9864, WaterField::Type},
    {7446, 9420, 9874, 9865, YeastField::TypeId},
};

// The ingredient type whose button of that kind has the id; 0 for none.
int TypeOfButton(int controlId, int Picker::*button) {
    for (const Picker& picker : kPickers)
        if (picker.*button == controlId) return picker.typeId;
    return 0;
}

// A copy of the picker's record goes into the picking recipe as one undo step; a water also
// offers its salts. Without a live picking recipe and its pane nothing is added.
bool OnAddToRecipe(int, SPanel* picker, BData* record) {
    if (!picker || !record) return true;
    picker->TransferData(true);
    auto* recipePane = dynamic_cast<SPanel*>(GetPickingPane());
    if (!HasPickingRecipe() || !recipePane) return true;
    BData recipe = GetPickingRecipe();
    BData copy(recipe.GetDb(), record->Duplicate());
    AddIngredientWithUndo(&recipe, copy.GetId(), recipePane);
    if (copy.GetSchemaId() == WaterField::Type) {
        BData ingredients = RecipeIngredients(recipe);
        OfferWaterSalts(&recipe, ingredients, copy);
        ingredient_list::RefreshRecipePanel(recipePane, &recipe);
    }
    return true;
}

// The add-on list and a new library ingredient of the type of the picker the button is in.
bool OnShowAddOns(int controlId, SPanel* picker, BData*) {
    return pages::ShowAddOnsAndReload(picker, TypeOfButton(controlId, &Picker::addOns));
}

bool OnNewIngredient(int controlId, SPanel* picker, BData*) {
    return pages::NewProfileFromPicker(picker, TypeOfButton(controlId, &Picker::newIngredient));
}
}  // namespace

void AttachPickerButtons() {
    for (const Picker& picker : kPickers) {
        pages::AttachHandler(picker.pickerTemplate, picker.addToRecipe, OnAddToRecipe);
        pages::AttachHandler(picker.pickerTemplate, picker.newIngredient, OnNewIngredient);
        pages::AttachHandler(picker.pickerTemplate, picker.addOns, OnShowAddOns);
    }
}

}  // namespace picker_buttons
