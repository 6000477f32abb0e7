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
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/IngredientList.h"
#include "recipe_editor/WaterSaltsOffer.h"

namespace picker_buttons {
namespace {
// Each ingredient type's picker template and the ids of its three buttons.
struct Picker {
    int pickerTemplate, addToRecipe, newIngredient, addOns;
    SDialogTemplateFunc onNew, showAddOns;
};
constexpr Picker kPickers[] = {
    {7444, 9419, 9873, 9863, OnNewGrain, ShowGrainAddOns}, {7445, 9418, 9872, 9862, OnNewHops, ShowHopsAddOns},
    {7452, 9421, 9876, 9866, OnNewMisc, ShowMiscAddOns},   {7447, 9422, 9875, 9864, OnNewWater, ShowWaterAddOns},
    {7446, 9420, 9874, 9865, OnNewYeast, ShowYeastAddOns},
};
}  // namespace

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

bool ShowGrainAddOns(int, SPanel* picker, BData*) { return pages::ShowAddOnsAndReload(picker, GrainField::TypeId); }
bool ShowHopsAddOns(int, SPanel* picker, BData*) { return pages::ShowAddOnsAndReload(picker, HopsField::TypeId); }
bool ShowMiscAddOns(int, SPanel* picker, BData*) { return pages::ShowAddOnsAndReload(picker, MiscField::Type); }
bool ShowWaterAddOns(int, SPanel* picker, BData*) { return pages::ShowAddOnsAndReload(picker, WaterField::Type); }
bool ShowYeastAddOns(int, SPanel* picker, BData*) { return pages::ShowAddOnsAndReload(picker, YeastField::TypeId); }

bool OnNewGrain(int, SPanel* picker, BData*) { return pages::NewProfileFromPicker(picker, GrainField::TypeId); }
bool OnNewHops(int, SPanel* picker, BData*) { return pages::NewProfileFromPicker(picker, HopsField::TypeId); }
bool OnNewMisc(int, SPanel* picker, BData*) { return pages::NewProfileFromPicker(picker, MiscField::Type); }
bool OnNewWater(int, SPanel* picker, BData*) { return pages::NewProfileFromPicker(picker, WaterField::Type); }
bool OnNewYeast(int, SPanel* picker, BData*) { return pages::NewProfileFromPicker(picker, YeastField::TypeId); }

void AttachPickerButtons() {
    for (const Picker& picker : kPickers) {
        pages::AttachHandler(picker.pickerTemplate, picker.addToRecipe, OnAddToRecipe);
        pages::AttachHandler(picker.pickerTemplate, picker.newIngredient, picker.onNew);
        pages::AttachHandler(picker.pickerTemplate, picker.addOns, picker.showAddOns);
    }
}

}  // namespace picker_buttons
