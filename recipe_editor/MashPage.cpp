/*
 * Builds the mash page of a recipe and keeps it current. AttachMashPage hooks the layout, the
 * update and the button handlers into the page's template; MashPaneLayout creates the controls
 * that MashPaneUpdate later looks up by id. The step commands open the recipe's mash profile and
 * pass it to the shared mash_steps functions, whose change callback leads back to MashPaneUpdate.
 * The acid list's buttons run the general ingredient commands instead.
 */
#include "recipe_editor/MashPage.h"

#include <initializer_list>
#include <wx/sizer.h>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing_ui/MashStepCommands.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterFilters.h"
#include "recipe_editor/FilteredIngredientList.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/RecipeChanged.h"

namespace mash_page {
namespace {
namespace R = RecipeField;
constexpr int kProfileHeading = 8066, kTemperaturesHeading = 8065, kWaterTunHeading = 8064, kSpargeHeading = 8062,
              kWaterHeading = 9377, kAcidsHeading = 9384, kAcidSettingsHeading = 9718;
// The layout creates the buttons under these ids, AttachHandlers binds them, and the update and
// OnMoveRecipeMashStep look for them again, so all of these places must use the same constants.
constexpr int kAddStep = 7433, kEditStep = 7436, kDeleteStep = 7437, kStepUp = 7438, kStepDown = 7439;
constexpr int kAddAcid = 9911, kAddAcidMalt = 9910, kEditIngredient = 7451, kDeleteIngredients = 7450;
constexpr int kGraph = 8053, kGraphWidth = 350, kGraphHeight = 220;
constexpr int kGap = 2;
constexpr int kReadOnly = pages::kReadOnly;

// A filtered view of the recipe's ingredients that shows only acid additions. It carries the id of
// the full ingredient list, which is how the general ingredient commands find it on this pane.
constexpr ingredient_lists::Shape kAcidList{R::Ingredients, ingredient_lists::RecordFilter<IsAcidAddition>, 9716, 40,
                                            6};

// The acid's strength as sold, in percent, by the acid choice; other choices keep what was typed.
struct AcidPreset {
    int choice;
    double percent;
};
constexpr AcidPreset kAcidPresets[] = {{1, 88}, {2, 10}, {3, 2}};

struct Field {
    int id;
    int parameter;
};

SListCtrl* StepList(SPanel* pane) { return dynamic_cast<SListCtrl*>(pane->FindWindow(R::MashSteps)); }

void PlaceGrid(wxSizer* box, SPanel* pane, BData* recipe, int heading, std::initializer_list<Field> fields) {
    auto group = pages::Grid(heading);
    for (const Field& field : fields) group->AddItem(field.id, L"", 0, SGroup::DataField, field.parameter, nullptr, 0, 0);
    pages::Place(box, *group, pane, recipe);
}

wxSizer* ProfileColumn(SPanel* pane, BData* recipe) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    PlaceGrid(column, pane, recipe, kProfileHeading,
              {{R::MashName, FieldAsButton | FieldAlignRight}, {R::EquipAdjust, 0}});
    // The control has to exist before StepList can find it by id. When none is created, the column
    // goes on without a step list, and MashPaneUpdate copes with that too.
    if (wxSizer* steps = recipe->CreateFieldControl(pane, R::MashSteps, 0, nullptr)) {
        column->Add(steps, 1, wxEXPAND, 0);
        // The steps run in the order of the profile's table, which the moves change; never by a column.
        if (SListCtrl* list = StepList(pane)) {
            list->SetSortArrow(0, -1);
            list->sorted = false;
            // Reloading comes after sorting is switched off, so that the rows are listed afresh in
            // table order.
            list->Reload();
        }
    }
    auto sparge = pages::List(0);
    pages::AddFields(*sparge, {R::SpargeSteps}, kReadOnly | pages::kStretch);
    pages::Place(column, *sparge, pane, recipe);
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int id : {kAddStep, kEditStep, kDeleteStep, kStepUp, kStepDown}) AddPageButton(buttons.get(), id, 0);
    pages::Place(column, *buttons, pane, recipe);
    return column;
}

wxSizer* FiguresBand(SPanel* pane, BData* recipe) {
    auto* band = new wxBoxSizer(wxHORIZONTAL);
    PlaceGrid(band, pane, recipe, kTemperaturesHeading,
              {{R::GrainTemp, 0}, {R::TunTemp, 0}, {R::BoilTemp, 0}, {R::MashGrainWeight, kReadOnly}, {R::GrainAbsorb, 0}});
    PlaceGrid(band, pane, recipe, kWaterTunHeading,
              {{R::MashAddition, 0}, {R::TunDeadspace, 0}, {R::AdjustMashForDeadspace, 0}, {R::TunVolNeeded, 0},
               {R::TunVolume, kReadOnly}});
    PlaceGrid(band, pane, recipe, kSpargeHeading,
              {{R::SpargeVolume, 0}, {R::SpargeTemp, 0}, {R::PostMashOg, 0}, {R::EstMashEfficiency, 0},
               {R::BoilSize, kReadOnly}});
    PlaceGrid(band, pane, recipe, kWaterHeading,
              {{R::WaterName, kReadOnly}, {R::WaterPh, 0}, {R::ResidualAlkalinity, 0}, {R::EstMashPh, 0}});
    return band;
}

wxSizer* AcidBand(SPanel* pane, BData* recipe) {
    auto* band = new wxBoxSizer(wxVERTICAL);
    // An empty group supplies just the heading, because the list, the buttons and the settings
    // below it stand side by side in a row of their own.
    pages::Place(band, *pages::List(kAcidsHeading), pane, recipe);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (SListCtrl* acids = ingredient_lists::Create(pane, *recipe, kAcidList)) row->Add(acids, 0, wxEXPAND | wxALL, kGap);
    auto buttons = pages::List(0);
    for (int id : {kAddAcid, kAddAcidMalt, kEditIngredient, kDeleteIngredients})
        AddPageButton(buttons.get(), id, pages::kStretch);
    pages::Place(row, *buttons, pane, recipe);
    PlaceGrid(row, pane, recipe, kAcidSettingsHeading,
              {{R::AcidModel, 0}, {R::AdjMashPh, 0}, {R::MashPh, 0}, {R::TargetPh, 0}, {R::Acid, 0},
               {R::AcidConcentration, 0}, {R::MashAcid, kReadOnly}, {R::SpargeAcid, kReadOnly}});
    band->Add(row, 0, wxEXPAND, 0);
    return band;
}

// Writes the preset to the recipe first, then sends that one field to its control. Choice 2, for
// example, puts 10 in the concentration, while a choice missing from the table matches no entry
// and changes nothing.
void PresetAcidConcentration(SPanel* pane, BData* recipe) {
    const int acid = recipe->GetInt(R::Acid);
    for (const AcidPreset& preset : kAcidPresets) {
        if (preset.choice != acid) continue;
        recipe->SetDouble(R::AcidConcentration, preset.percent);
        SDX sdx(pane);
        recipe->TransferToWindow(&sdx, R::AcidConcentration);
    }
}

// The step list of the recipe's own profile: a new step learns the recipe's mash grain and the
// water of the steps before it, and the rest from the profile.
mash_steps::StepList RecipeSteps(SPanel* pane, BData* recipe, BData& mash) {
    // The lambda for new steps holds the caller's mash by reference and the result holds its
    // address, so that record must outlive the returned value. Each command keeps it in a local
    // variable until the mash_steps call returns.
    return {pane, &mash, R::MashSteps,
            [recipe, &mash](BData& step) {
                step.SetDouble(MashStepField::GrainWeight, recipe->GetDouble(R::MashGrainWeight));
                step.SetDouble(MashStepField::MashWater, recipe->GetDouble(R::MashTotalWater));
                mash_steps::PresetFromMash(mash, step);
            },
            [pane, recipe](int changedField) { MashPaneUpdate(pane, recipe, changedField); }};
}

// Looks the profile up in the recipe's own database by the handle stored in the recipe. The result
// can be invalid, so MashPaneUpdate tests it before filling the graph.
BData MashOf(const BData& recipe) { return BData(recipe.GetDb(), recipe.GetInt(R::Mash)); }

void AttachHandlers(SDialogTemplate& page) {
    page.AddHandler(kAddStep, OnAddRecipeMashStep);
    page.AddHandler(kEditStep, OnEditRecipeMashStep);
    // Binding the list's own id makes the list open the same editor as the edit button; the acid
    // list is bound likewise below.
    page.AddHandler(R::MashSteps, OnEditRecipeMashStep);
    page.AddHandler(kDeleteStep, OnDeleteRecipeMashStep);
    page.AddHandler(kStepUp, OnMoveRecipeMashStep);
    page.AddHandler(kStepDown, OnMoveRecipeMashStep);
    // Both add commands are the general ones, so a new ingredient appears in this page's list only
    // if it passes the acid filter.
    page.AddHandler(kAddAcid, OnAddMisc);
    page.AddHandler(kAddAcidMalt, OnAddGrain);
    page.AddHandler(kEditIngredient, OnEditIngredient);
    page.AddHandler(R::Ingredients, OnEditIngredient);
    page.AddHandler(kDeleteIngredients, OnDeleteIngredients);
}
}  // namespace

wxSizer* MashPaneLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // The profile column takes the spare width beside the fixed-size graph, and this top row takes
    // the spare height; the two bands below keep their natural height.
    top->Add(ProfileColumn(pane, recipe), 1, wxEXPAND, 0);
    top->Add(new SGraph(pane, kGraph, wxDefaultPosition, ScaledGraphSize(kGraphWidth, kGraphHeight)), 0, wxALL, kGap);
    box->Add(top, 1, wxEXPAND, 0);
    box->Add(FiguresBand(pane, recipe), 0, wxEXPAND, 0);
    box->Add(AcidBand(pane, recipe), 0, wxEXPAND, 0);
    return box;
}

// Each command needs the recipe's profile; without a valid recipe it answers false.
bool OnAddRecipeMashStep(int, SPanel* pane, BData* recipe) {
    if (!recipe || !recipe->IsValid()) return false;
    BData mash = MashOf(*recipe);
    return mash_steps::Add(RecipeSteps(pane, recipe, mash));
}

bool OnEditRecipeMashStep(int, SPanel* pane, BData* recipe) {
    if (!recipe || !recipe->IsValid()) return false;
    BData mash = MashOf(*recipe);
    return mash_steps::Edit(RecipeSteps(pane, recipe, mash));
}

bool OnDeleteRecipeMashStep(int, SPanel* pane, BData* recipe) {
    if (!recipe || !recipe->IsValid()) return false;
    BData mash = MashOf(*recipe);
    return mash_steps::Delete(RecipeSteps(pane, recipe, mash));
}

bool OnMoveRecipeMashStep(int controlId, SPanel* pane, BData* recipe) {
    if (!recipe || !recipe->IsValid()) return false;
    BData mash = MashOf(*recipe);
    // Both move buttons share this handler: 7438 gives true and moves up, and 7439 gives false and
    // moves down.
    return mash_steps::Move(RecipeSteps(pane, recipe, mash), controlId == kStepUp);
}

void AttachMashPage() {
    SDialogTemplate* page = FindDialogTemplate(kPageTemplate);
    if (!page) return;
    page->layoutCallback = MashPaneLayout;
    page->updateCallback = MashPaneUpdate;
    AttachHandlers(*page);
}

}  // namespace mash_page

// Refreshes the whole page after a change. The order matters: enabling comes first and locking
// last, with the reloads and the recalculation between them.
void MashPaneUpdate(SPanel* pane, BData* recipe, int changedField) {
    using namespace mash_page;
    if (!pane || !recipe || !recipe->IsValid()) return;
    const bool locked = recipe->GetInt(R::EditLock) == 1;
    // Enabling everything must precede the selection test below, or it would switch the edit and
    // delete buttons back on with no step selected.
    if (!locked) EnableAllButListAndLock(pane, true);
    ingredient_lists::Reload(pane, R::Ingredients);
    SListCtrl* steps = StepList(pane);
    wxWindow* editStep = pane->FindWindow(kEditStep);
    wxWindow* deleteStep = pane->FindWindow(kDeleteStep);
    if (steps && editStep && deleteStep) {
        // Row 0 is a valid selection; a negative result means that none is selected.
        const bool selected = steps->GetFirstSelected() >= 0;
        editStep->Enable(selected);
        deleteStep->Enable(selected);
    }
    // The value is dropped, as only the recalculation matters. It must run before the step list
    // and the graph are refilled, so that both show the new figures.
    recipe->GetDouble(R::Recalc);  // the pass is a number field's getter
    // Keeping the selection also keeps the button states set above in agreement with the list.
    if (steps) steps->ReloadKeepSelection();
    const BData mash = MashOf(*recipe);
    auto* graph = dynamic_cast<SGraph*>(pane->FindWindow(kGraph));
    if (graph && mash.IsValid()) FillMashGraph(mash, *graph);
    // Only a change of the acid choice applies a preset, so a concentration typed by hand survives
    // every other update.
    if (changedField == R::Acid) PresetAcidConcentration(pane, recipe);
    // Locking comes last to override what was enabled above: with a step selected in a locked
    // recipe, the edit button is enabled for a moment and then disabled here.
    if (locked) EnableAllButListAndLock(pane, false);
}
