/*
 * Matches a recipe's water to a target ion profile and writes the fitted salts as water agents.
 * The water page's button opens the dialog, where the target is typed or taken from a library
 * water; on OK the fit is computed from the recipe and scaled to the mash and sparge volumes. The
 * dialog gets its layout and its target button from AttachWaterMatchDialog, which has to run
 * before the dialog is opened.
 */
#include "recipe_editor/WaterMatchDialog.h"

#include <wx/sizer.h>

#include "brewing/Kettlewise.h"
#include "brewing/WaterSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/PickingRecipe.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Units.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterMatch.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/RecipeRules.h"
#include "recipe_editor/WaterPage.h"

namespace water_match {
namespace {
namespace R = RecipeField;
constexpr int kTitle = 6642, kTargetHeading = 9735, kAdditionsHeading = 9739, kAdditionsNote = 9740,
              kFittedHeading = 9964;
constexpr int kChooseTarget = 9741, kAddWater = 7447;
constexpr int kGap = 2, kButtonGap = 10;
constexpr double kPickerAmount = 640;

struct IonTarget {
    int targetField, waterField;
};
// OnChooseTargetWater copies along these pairs. The six target fields are the ones the layout
// shows, so a new ion needs a change in both places.
constexpr IonTarget kIonTargets[] = {
    {R::TargetCa, WaterField::Calcium},    {R::TargetMg, WaterField::Magnesium}, {R::TargetNa, WaterField::Sodium},
    {R::TargetSo4, WaterField::Sulfate},   {R::TargetCl, WaterField::Chloride},  {R::TargetHco3, WaterField::Bicarbonate},
};

// The volume fields are read as fluid ounces: 1280 of them give 10 gallons.
double UsGallons(const BData& recipe, int volumeField) {
    return ConvertVolume(Unit::FlOz, Unit::Gal, recipe.GetDouble(volumeField));
}

// The fit in grams per gallon, written as one agent per salt and use: salt i takes the i-th
// addition of the fit.
void WriteMatchedAgents(BData& recipe) {
    double additions[kSaltCount] = {};
    CalcWaterMatch(recipe, additions);
    // The fit is a rate, so each salt scales with the water it goes into: 0.5 grams per gallon in
    // 8 gallons of mash water is written as 4 grams.
    const double mashGallons = UsGallons(recipe, R::MashTotalWater);
    for (int i = 0; i < kSaltCount; ++i)
        AddWaterAgentAmount(recipe, kSaltAgents[i].agentType, kSaltAgents[i].nameTextId, true,
                            additions[i] * mashGallons);
    if (water_page::HasSpargeWater(recipe)) {
        const double spargeGallons = UsGallons(recipe, R::SpargeVolume);
        for (int i = 0; i < kSaltCount; ++i)
            AddWaterAgentAmount(recipe, kSaltAgents[i].agentType, kSaltAgents[i].nameTextId, false,
                                additions[i] * spargeGallons);
    }
    // Has to follow both loops: the amounts are first written for mash and sparge, and only then
    // can the sparge salts move to the boil when SaltAgentsToBoil is above zero.
    recipe_rules::SetWaterAgentUses(recipe, recipe.GetInt(R::SaltAgentsToBoil) > 0);
    // The agents just written are to count in the ion figures, so the switch is cleared before the
    // recalculation.
    recipe.SetInt(R::IgnoreWaterAgents, 0);
    recipe.GetDouble(R::Recalc);
}
}  // namespace

wxSizer* WaterMatchDialogLayout(SPanel* pane, BData* recipe, int) {
    // The widths are kept on the recipe's fields and must be set before the controls are made; the
    // wrapping at the end works on the finished controls.
    water_page::SetWaterTextWidths(*recipe);
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto base = pages::List(kTitle);
    pages::AddFields(*base, {R::BaseWaterProfile}, pages::kStretch);
    pages::Place(box, *base, pane, recipe);

    auto target = pages::List(kTargetHeading, wxHORIZONTAL);
    AddPageButton(target.get(), kChooseTarget, 0);
    target->AddItem(kButtonGap, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    pages::AddFields(*target, {R::WaterProfileName});
    pages::Place(box, *target, pane, recipe);

    auto* ions = new wxBoxSizer(wxHORIZONTAL);
    auto cations = pages::Grid(0);
    pages::AddFields(*cations, {R::TargetCa, R::TargetMg, R::TargetNa});
    pages::Place(ions, *cations, pane, recipe);
    auto anions = pages::Grid(0);
    pages::AddFields(*anions, {R::TargetSo4, R::TargetCl, R::TargetHco3});
    pages::Place(ions, *anions, pane, recipe);
    box->Add(ions, 0, wxEXPAND | wxALL, kGap);

    auto additions = pages::List(kAdditionsHeading);
    pages::AddFields(*additions, {R::MatchWithoutSixthSalt, R::BestWaterAdds}, pages::kStretch);
    // The same test as in WriteMatchedAgents, so the sparge line appears where OK would also write
    // sparge agents.
    if (water_page::HasSpargeWater(*recipe)) pages::AddFields(*additions, {R::BestSpargeAdds}, pages::kStretch);
    pages::AddLabel(*additions, kAdditionsNote);
    pages::Place(box, *additions, pane, recipe);

    auto fitted = pages::List(kFittedHeading);
    pages::AddFields(*fitted, {R::FitWaterProfile}, pages::kStretch);
    pages::Place(box, *fitted, pane, recipe);
    water_page::WrapWaterTexts(pane);
    return box;
}

// The recipe stays as it was until a water has been chosen: an invalid recipe, a missing table and
// a cancelled picker all leave before the first value is set, and still count as handled.
bool OnChooseTargetWater(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe || !recipe->IsValid()) return true;
    BDb* db = recipe->GetDb();
    BData library(db, db->GetTable(WaterField::Type));
    if (!library.IsTable()) return true;
    // The picker works on a new water record whose amount starts at the recipe's mash water.
    BData water(db, db->NewRecordById(WaterField::Type));
    water.SetDouble(WaterField::Amount, recipe->GetDouble(R::MashTotalWater));
    // The picker is told of the pane and the recipe through shared settings, not arguments. They
    // have to be set before it opens, and the recipe is cleared before the result is looked at, so
    // that a cancel clears it too.
    SetPickingPane(pane);
    SetPickingRecipe(db, recipe->GetId());
    const int chosen = Kettlewise::AddIngredientDialog(pane, &library, WaterField::Type, kAddWater,
                                                       ResourceShortName(kAddWater), water.GetId(), kPickerAmount,
                                                       nullptr, false);
    ClearPickingRecipe();
    if (chosen <= 0) return true;
    BData picked(db, chosen);
    for (const IonTarget& ion : kIonTargets) recipe->SetDouble(ion.targetField, picked.GetDouble(ion.waterField));
    recipe->SetString(R::WaterProfileName, picked.GetStringValue(WaterField::Name));
    picked.Delete();  // only its figures were wanted: it joins nothing
    pane->TransferData(false);
    return true;
}

bool OnMatchWaterProfile(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe || !recipe->IsValid()) return false;
    // OK copies the dialog's duplicate over the whole recipe, which gives every ingredient a new
    // record: the undo steps of the window's pages follow them by place.
    bool confirmed = false;
    KeepUndoAcrossRecipeCopy(pane, *recipe, [&] {
        confirmed = recipe->EditInDialog(pane, kDialogTemplate, ResourceText(kTitle), false);
    });
    // A cancel is a handled command too, hence true; false is left for a missing pane or an
    // invalid recipe.
    if (!confirmed) return true;
    WriteMatchedAgents(*recipe);
    // The agents have just been rewritten, so the list is read again before the rest of the pane
    // is refreshed.
    if (auto* agents = dynamic_cast<SListCtrl*>(pane->FindWindow(R::MiscIng))) {
        agents->Reload();
        pane->TransferData(false);
    }
    return true;
}

void AttachWaterMatchDialog() {
    if (SDialogTemplate* dialog = FindDialogTemplate(kDialogTemplate)) {
        dialog->layoutCallback = WaterMatchDialogLayout;
        dialog->AddHandler(kChooseTarget, OnChooseTargetWater);
    }
}

}  // namespace water_match
