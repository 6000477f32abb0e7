// What the recipe tool dialogs do after each edit, the conversion grain's buttons, and the
// attaching of the five dialogs.
#include "brewing/GrainSchema.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "documents/ShowColorSwatch.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"
#include "recipe_editor/ProfileChoosers.h"
#include "recipe_editor/RecipeChanged.h"
#include "recipe_editor/ToolDialogs.h"

namespace tool_dialogs {
namespace {
namespace R = RecipeField;
// The layouts pass these same bar ids as plain numbers (7259, 7263, 7261). Changing one side alone
// would leave the refresh without its bar.
constexpr int kTargetIbuBar = 7259, kTargetOgBar = 7263, kTargetColorBar = 7261;
constexpr int kConvertGrainPicker = 7474, kEditConvertGrain = 7473;

// The value is dropped: the read itself is what is wanted.
void Recalculate(BData* recipe) { recipe->GetDouble(R::Recalc); }

struct ToolDialog {
    int templateId;
    SDialogTemplate::LayoutCallback layout;
    SDialogTemplate::UpdateCallback update;
};
// AttachToolDialogs walks this table, so a template listed here gets its layout and its update
// together.
constexpr ToolDialog kDialogs[] = {
    {kBitternessDialog, AdjustBitternessDialogLayout, AdjustBitternessDialogUpdate},
    {kGravityDialog, AdjustGravityDialogLayout, AdjustGravityDialogUpdate},
    {kScaleDialog, ScaleRecipeDialogLayout, ScaleRecipeDialogUpdate},
    {kConvertDialog, ConvertTypeDialogLayout, ConvertTypeDialogUpdate},
    {kColorDialog, AdjustColorDialogLayout, AdjustColorDialogUpdate},
};
}  // namespace

void AdjustBitternessDialogUpdate(SPanel* pane, BData*, int) { RefreshRangeBar(pane, kTargetIbuBar); }

void AdjustGravityDialogUpdate(SPanel* pane, BData*, int) { RefreshRangeBar(pane, kTargetOgBar); }

// Bar and swatch both follow TargetColor, the field from which the layout took the first picture.
void AdjustColorDialogUpdate(SPanel* pane, BData* recipe, int) {
    RefreshRangeBar(pane, kTargetColorBar);
    ShowColorSwatch(pane, *recipe, R::TargetColor);
}

void ScaleRecipeDialogUpdate(SPanel* pane, BData* recipe, int) {
    // Comes first, so that the boil volume is worked out after the recalculation. The layout shows
    // the boil fields under the same HasBoilIngredients test.
    Recalculate(recipe);
    if (HasBoilIngredients(*recipe)) UpdateBoilVolume(pane, recipe);
}

void ConvertTypeDialogUpdate(SPanel*, BData* recipe, int) { Recalculate(recipe); }

bool OnChooseConvertGrain(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    const profile_choosers::LibraryPick grain{R::ConvertGrain, GrainField::TypeId, kConvertGrainPicker, nullptr, true};
    if (!profile_choosers::PickIntoRecipe(pane, *recipe, grain)) return true;
    SDX show(pane);
    recipe->TransferToWindow(&show, R::ConvertGrainName);
    pane->TransferData(false);
    return true;
}

bool OnEditConvertGrain(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return false;
    const std::optional<bool> edited = profile_choosers::EditOwnRecord(pane, *recipe, R::ConvertGrain);
    // EditOwnRecord has three outcomes: no value means that there was no record to edit and gives
    // false; a value of false counts as handled but needs no refresh; true refreshes the pane.
    if (!edited) return false;
    if (*edited) pane->TransferData(false);
    return true;
}

void AttachToolDialogs() {
    for (const ToolDialog& dialog : kDialogs) {
        SDialogTemplate* target = FindDialogTemplate(dialog.templateId);
        // A template that is not found is passed over, and the others are still attached.
        if (!target) continue;
        target->layoutCallback = dialog.layout;
        target->updateCallback = dialog.update;
    }
    if (SDialogTemplate* convert = FindDialogTemplate(kConvertDialog)) {
        // The layout shows the grain's name as a button, so the name field's own id leads to the
        // picker.
        convert->AddHandler(R::ConvertGrainName, OnChooseConvertGrain);
        convert->AddHandler(kEditConvertGrain, OnEditConvertGrain);
    }
}

}  // namespace tool_dialogs
