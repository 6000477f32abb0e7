/*
 * Builds the yeast page's rows from the recipe's current values and checks on each update whether
 * those rows still fit. StarterPaneLayout stacks the top row, then the dry yeast row or the
 * starter row, and for a mead the nutrient rows. StarterPaneUpdate recalculates, sets the buttons
 * and compares the controls found on the pane with the recipe. On a mismatch it only sets
 * rebuildRequested, so the branches of the layout and the tests in LayoutIsStale must change
 * together.
 */
#include "recipe_editor/YeastPage.h"

#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeOperations.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/DisplaySizeScope.h"
#include "recipe_editor/FilteredIngredientList.h"
#include "recipe_editor/RecipeChanged.h"

namespace yeast_page {
namespace {
namespace R = RecipeField;
constexpr int kGap = 2;
constexpr int kDryForm = 1;
constexpr int kMeadType = RecipeType::Mead;
constexpr int kAddYeast = 7446, kEditYeast = 7451, kDeleteYeast = 7450, kAddNutrients = 9993;
constexpr int kBrewDateHeading = 9190, kPitchHeading = 8174, kDryHeading = 8173, kRehydrateHeading = 9792;
constexpr int kStarterHeading = 8171, kRecommendedHeading = 8172, kStepsHeading = 9987, kSecondStepHeading = 9984;
constexpr int kMethodHeading = 9643, kNotesHeading = 9794, kHoneyHeading = 9793, kNutrientHeading = 9621;
constexpr int kMeadNotes[] = {9627, 9628, 9629};
constexpr int kNutrientTextChars = 90;
// The recipe's yeasts alone, through the page's own column set.
constexpr ingredient_lists::Shape kYeastList{R::Ingredients, ingredient_lists::RecordFilter<IsYeastRecord>, kPage, 50,
                                             8};

bool IsDry(const BData& recipe) { return recipe.GetInt(R::YeastForm) == kDryForm; }
bool HasSecondStep(const BData& recipe) { return recipe.GetInt(R::SecondStarterStep) != 0; }
// Any method but the first uses the second nutrient.
bool UsesSecondNutrient(const BData& recipe) { return recipe.GetInt(R::MeadMethod) != 0; }

wxSizer* Column() { return new wxBoxSizer(wxVERTICAL); }

// Fields appear in the order given. The direction of box decides whether grids placed one after
// another stand side by side or below each other.
void PlaceGrid(wxSizer* box, SPanel* pane, BData* recipe, int headingId, std::initializer_list<int> fieldIds) {
    auto group = pages::Grid(headingId);
    pages::AddFields(*group, fieldIds);
    pages::Place(box, *group, pane, recipe);
}

wxSizer* TopRow(SPanel* pane, BData* recipe) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxSizer* figures = Column();
    PlaceGrid(figures, pane, recipe, kBrewDateHeading, {R::BrewDate});
    auto pitch = pages::Grid(kPitchHeading);
    pages::AddFields(*pitch, {R::CellsNeeded, R::CellsNoStarter});
    // Left out for dry yeast, which gets its own pack count in DryRow.
    if (!IsDry(*recipe)) pages::AddFields(*pitch, {R::PacksNoStarter});
    pages::Place(figures, *pitch, pane, recipe);
    row->Add(figures, 0, wxEXPAND, 0);
    // Proportion 1 gives the list the row's spare width, while the figures keep their own. If no
    // list comes back the row is built without it, and EnableBySelection then leaves the buttons
    // alone.
    if (SListCtrl* list = ingredient_lists::Create(pane, *recipe, kYeastList))
        row->Add(list, 1, wxEXPAND | wxALL, kGap);
    auto buttons = pages::List(0);
    for (int id : {kAddYeast, kEditYeast, kDeleteYeast}) AddPageButton(buttons.get(), id, pages::kStretch);
    pages::Place(row, *buttons, pane, recipe);
    return row;
}

wxSizer* DryRow(SPanel* pane, BData* recipe) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // LayoutIsStale takes a YeastDryGrams control on the pane as the sign of a dry layout, so that
    // field must stay in this row and out of the others.
    PlaceGrid(row, pane, recipe, kDryHeading, {R::YeastDryGrams, R::DryYeastPacks, R::DryYeast5});
    PlaceGrid(row, pane, recipe, kRehydrateHeading, {R::YeastHydrate, R::GoFerm});
    return row;
}

wxSizer* StarterRow(SPanel* pane, BData* recipe) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxSizer* starter = Column();
    PlaceGrid(starter, pane, recipe, kStarterHeading,
              {R::StarterSize, R::StarterGravity, R::StarterDme, R::StirPlate, R::CellsWithStarter});
    PlaceGrid(starter, pane, recipe, 0, {R::StarterInBottlingVolume});
    row->Add(starter, 0, wxEXPAND, 0);
    wxSizer* recommended = Column();
    PlaceGrid(recommended, pane, recipe, kRecommendedHeading, {R::RecommendedStarterSize});
    auto steps = pages::List(kStepsHeading);
    pages::AddFields(*steps, {R::RecStart1, R::RecStart2, R::SecondStarterStep});
    pages::Place(recommended, *steps, pane, recipe);
    row->Add(recommended, 0, wxEXPAND, 0);
    // StarterSize2 exists only when this branch ran, which is how LayoutIsStale tells that the
    // second step was shown.
    if (HasSecondStep(*recipe)) {
        auto second = pages::Grid(kSecondStepHeading);
        pages::AddFields(*second, {R::StarterSize2, R::StarterGravity2, R::StarterDme2, R::SecCellsStarter});
        row->Add(second->CreateSizer(pane, recipe, 0), 0, wxALL, kGap);
    }
    return row;
}

void AddMeadRows(wxSizer* box, SPanel* pane, BData* recipe) {
    auto* method = new wxBoxSizer(wxHORIZONTAL);
    PlaceGrid(method, pane, recipe, kMethodHeading, {R::MeadMethod, R::YeastFactor});
    auto notes = pages::List(kNotesHeading);
    for (int id : kMeadNotes) pages::AddLabel(*notes, id);
    pages::Place(method, *notes, pane, recipe);
    box->Add(method, 0, wxEXPAND, 0);

    auto* amounts = new wxBoxSizer(wxHORIZONTAL);
    PlaceGrid(amounts, pane, recipe, kHoneyHeading, {R::PctHoney, R::OneThirdBreak});
    // One nutrient pair or the other is built, and the presence of TotFermK later tells which.
    if (UsesSecondNutrient(*recipe))
        PlaceGrid(amounts, pane, recipe, kNutrientHeading, {R::TotFermK, R::FermK});
    else
        PlaceGrid(amounts, pane, recipe, kNutrientHeading, {R::TotFermO, R::FermO});
    box->Add(amounts, 0, wxEXPAND, 0);

    // A named local, so that it lives until the function returns and still covers the pages::Place
    // call below. The width is 90 times m_xpix, 630 pixels if that is 7, and -1 is the wx value
    // for a size left open.
    const DisplaySizeScope wide(*recipe, R::Nutrients, wxSize(kNutrientTextChars * Corekit::Get().m_xpix, -1));
    auto plan = pages::List(0);
    pages::AddFields(*plan, {R::Nutrients});
    AddPageButton(plan.get(), kAddNutrients, 0);
    pages::Place(box, *plan, pane, recipe);
}

// The rows shown now no longer fit the recipe: the yeast form, the second step or the nutrient
// changed since the build, whichever edit changed it (a yeast replaced in the list changes the form).
bool LayoutIsStale(SPanel* pane, const BData& recipe) {
    // TopRow places CellsNeeded for both yeast forms, so its absence means there are no rows to
    // judge. Without this test a dry recipe would look changed before its first build.
    if (!pane->FindWindow(R::CellsNeeded)) return false;  // not built yet
    if ((pane->FindWindow(R::YeastDryGrams) != nullptr) != IsDry(recipe)) return true;
    // A dry layout has no second-step grid whatever the recipe says. Without the IsDry test, a dry
    // recipe with SecondStarterStep set would differ at each update and keep asking for a rebuild.
    if (!IsDry(recipe) && (pane->FindWindow(R::StarterSize2) != nullptr) != HasSecondStep(recipe)) return true;
    // The nutrient grids are built only for a mead, so in another type a non-zero MeadMethod must
    // not count as a mismatch.
    if (recipe.GetInt(R::Type) != kMeadType) return false;
    return (pane->FindWindow(R::TotFermK) != nullptr) != UsesSecondNutrient(recipe);
}

void EnableBySelection(SPanel* pane) {
    auto* list = dynamic_cast<SListCtrl*>(pane->FindWindow(R::Ingredients));
    wxWindow* edit = pane->FindWindow(kEditYeast);
    wxWindow* remove = pane->FindWindow(kDeleteYeast);
    // The cast gives null both for a missing control and for one of another class; either way the
    // buttons keep their state.
    if (!list || !edit || !remove) return;
    const bool selected = list->GetSelectedItemCount() > 0;
    for (wxWindow* button : {edit, remove}) {
        button->Enable(selected);
        button->Refresh();
    }
}
}  // namespace

wxSizer* StarterPaneLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(TopRow(pane, recipe), 0, wxEXPAND, 0);
    box->Add(IsDry(*recipe) ? DryRow(pane, recipe) : StarterRow(pane, recipe), 0, wxEXPAND, 0);
    if (recipe->GetInt(R::Type) == kMeadType) AddMeadRows(box, pane, recipe);
    return box;
}

void StarterPaneUpdate(SPanel* pane, BData* recipe, int fieldId) {
    if (!pane || !recipe || !recipe->IsValid()) return;
    OnRecipeChanged(pane, recipe, fieldId);  // recalculates first
    EnableBySelection(pane);
    // An edit to one of these fields asks for a rebuild outright. LayoutIsStale catches the same
    // values when they changed through some other field.
    const bool decides = fieldId == R::YeastForm || fieldId == R::MeadMethod || fieldId == R::SecondStarterStep;
    // The flag is only raised here, so a request still pending from an earlier update is kept.
    if (decides || LayoutIsStale(pane, *recipe)) pane->rebuildRequested = true;
}

}  // namespace yeast_page
