/*
 * Lays out the brew-day page and keeps its controls in step with the recipe. SectionsFor picks the
 * groups of measured and result fields from the recipe's type and contents, and the layout turns
 * them into two rows above the readings list and the age graph. The update does not choose
 * sections again: it enables or disables the existing controls and fills the graph. A change that
 * calls for other sections therefore shows only when the page is laid out anew.
 */
#include "recipe_editor/BrewDayPage.h"

#include <cmath>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfileGraphs.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"
#include "recipe_editor/MeasuredValues.h"
#include "recipe_editor/ReadingsCommands.h"
#include "recipe_editor/ReadingsGraph.h"
#include "recipe_editor/RecipeChanged.h"

namespace brew_day {
namespace {
namespace R = RecipeField;
constexpr int kReadingsHeading = 9362;
constexpr int kGap = 2, kSpacer = 4, kGraphBorder = 6;
constexpr int kGraphWidth = 330, kGraphHeight = 210;
constexpr double kNearZero = 1e-6;
// Figures that only a mash has, enabled with it.
constexpr int kMashFigures[] = {R::Efficiency,  R::ActualEfficiency, R::EstMashPh,         R::MashPh,
                                R::RunoffPh,    R::MashGravMeasured, R::PostMashOg,        R::EstMashEfficiency,
                                R::MashEfficiency, R::RunningGravity};

// Rests on the numbering of the recipe types: any type numbered from Cider upward gets the wine
// sections, so a new type's number decides its page.
bool IsWineType(int type) { return type >= RecipeType::Cider; }

Section Mash() { return {8063, {R::AdjMashPh, R::MashPh, R::RunoffPh, R::RunningGravity}}; }
Section MashGravity() { return {8060, {R::PostMashOg, R::MashGravMeasured, R::EstMashEfficiency, R::MashEfficiency}}; }
Section Steeping() { return {8457, {R::SteepGrainWt, R::SteepVol, R::SteepTime, R::SteepTemp}}; }
Section BoilFermentables() { return {9528, {R::BoilFermWt, R::BoilFermVol, R::BoilWaterAdd}}; }
Section Boil() { return {8061, {R::BoilSize, R::BoilVolMeasured, R::PreBoilOg, R::BoilGravMeasured}}; }
Section PrimaryFermentables(bool mead) {
    Section section{9002, {R::PrimaryFermWt, R::PrimaryFermVol, R::PrimaryWaterAdd}};
    // Only mead shows the share of honey.
    if (mead) section.fields.push_back(R::PctHoney);
    return section;
}
Section Batch() { return {8127, {R::BatchSize, R::MeasuredVolume, R::EstOg, R::Og}}; }
Section SecondaryFermentables() { return {9003, {R::SecondaryFermWt, R::SecondaryFermVol}}; }
Section FinalPh() { return {9659, {R::FinalPh, R::RecommendSo2}}; }
Section Sulfite() { return {9660, {R::FreeSo2, R::So2Target, R::So2Grams, R::Sorbate}}; }
Section EfficiencyAndCalories() { return {8128, {R::Efficiency, R::ActualEfficiency, R::EstCalories, R::Calories}}; }
Section FinalGravity() { return {8132, {R::EstFg, R::Fg, R::BottlingVolume, R::FinalVolMeasured}}; }
Section AlcoholAndAttenuation() {
    return {8134, {R::EstAbv, R::Abv, R::EstApparentAttenuation, R::ApparentAttenuation}};
}
// Takes the place of EfficiencyAndCalories for types without a mash, so the calories still appear.
// It shares heading 8134 with AlcoholAndAttenuation, and such a recipe shows both groups.
Section SugarBreaks() { return {8134, {R::OneThirdBreak, R::TwoThirdBreak, R::EstCalories, R::Calories}}; }
// Its first field is the carbonation profile's chooser button.
Section Carbonation() { return {6543, {R::CarbName, R::Carbonation, R::CarbonationUsed, R::CarbonationActual}}; }

void AddLine(wxSizer* box, SPanel* pane) {
    box->Add(new SStaticLine(pane, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, kGap);
}

void AddField(wxSizer* row, SPanel* pane, BData* recipe, int fieldId, int flags = 0) {
    recipe->CreateFieldControl(pane, fieldId, flags, row);
}

wxSizer* ButtonRow(SPanel* pane, BData* recipe, std::initializer_list<int> commands) {
    auto buttons = pages::List(0, wxHORIZONTAL);
    for (int id : commands) AddPageButton(buttons.get(), id, 0);
    return buttons->CreateSizer(pane, recipe, 0);
}

wxSizer* SectionRow(SPanel* pane, BData* recipe, const std::vector<Section>& sections) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const Section& section : sections) {
        auto group = pages::Grid(section.heading);
        // CarbName alone is made as a button; the other fields get their usual control.
        for (int id : section.fields) pages::AddFields(*group, {id}, id == R::CarbName ? FieldAsButton : 0);
        pages::Place(row, *group, pane, recipe);
    }
    return row;
}

wxSizer* ReadingsRow(SPanel* pane, BData* recipe) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(pane, wxID_ANY, ResourceText(kReadingsHeading)), 0, wxALL, kGap);
    // No row is passed, so the returned sizer is added here with proportion 1 and the list takes
    // the spare height of the column. A null result leaves the list out.
    if (wxSizer* list = recipe->CreateFieldControl(pane, R::Readings, FieldExpand, nullptr)) left->Add(list, 1, wxEXPAND);
    left->Add(ButtonRow(pane, recipe, {readings::kAdd, readings::kDelete, readings::kClear, readings::kImportLog}), 0,
              wxALL, kGap);
    left->Add(ButtonRow(pane, recipe, {readings::kExport, readings::kImportFile}), 0, wxALL, kGap);
    // Both columns have proportion 1, so they share the spare width evenly.
    row->Add(left, 1, wxEXPAND);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* profile = new wxBoxSizer(wxHORIZONTAL);
    AddField(profile, pane, recipe, R::AgeName, FieldAsButton);
    profile->AddSpacer(kSpacer);
    AddField(profile, pane, recipe, R::BatchAge);
    right->Add(profile, 0, wxALL, kGap);
    // Created without data; BrewDayPaneUpdate finds it again by the id kGraph and fills it.
    right->Add(new SGraph(pane, kGraph, wxDefaultPosition, ScaledGraphSize(kGraphWidth, kGraphHeight)), 1,
               wxEXPAND | wxALL, kGraphBorder);
    auto* fermenter = new wxBoxSizer(wxHORIZONTAL);
    for (int id : {R::Fermenter, R::OgPrimary, R::OgSecondary}) AddField(fermenter, pane, recipe, id);
    right->Add(fermenter, 0, wxALL, kGap);
    row->Add(right, 1, wxEXPAND);
    return row;
}
}  // namespace

// The order of the push_back calls is the order of the groups on the page. An extract recipe with
// boil ingredients and no mash gets steeping, boil fermentables, boil and batch, then final
// gravity, alcohol, sugar breaks and carbonation. Batch, final gravity, alcohol and carbonation
// are there for every type.
Sections SectionsFor(BData& recipe) {
    const int type = recipe.GetInt(R::Type);
    const bool mashes = RecipeTypeHasMash(type), wine = IsWineType(type);
    Sections sections;
    std::vector<Section>& measured = sections.measured;
    if (mashes) {
        measured.push_back(Mash());
        measured.push_back(MashGravity());
    }
    if (type == RecipeType::Extract) {
        measured.push_back(Steeping());
        measured.push_back(BoilFermentables());
    }
    // Depends on the ingredients and not on the type, so a wine type with boil ingredients gets
    // the boil group too.
    if (HasBoilIngredients(recipe)) measured.push_back(Boil());
    if (wine) measured.push_back(PrimaryFermentables(type == RecipeType::Mead));
    measured.push_back(Batch());
    if (wine) {
        // The tolerance keeps a rounding remainder in the summed weight from bringing up an empty
        // group.
        if (std::fabs(recipe.GetDouble(R::SecondaryFermWt)) > kNearZero) measured.push_back(SecondaryFermentables());
        measured.push_back(FinalPh());
        measured.push_back(Sulfite());
    }
    std::vector<Section>& results = sections.results;
    if (mashes) results.push_back(EfficiencyAndCalories());
    results.push_back(FinalGravity());
    results.push_back(AlcoholAndAttenuation());
    if (!mashes) results.push_back(SugarBreaks());
    results.push_back(Carbonation());
    return sections;
}

wxSizer* BrewDayPaneLayout(SPanel* pane, BData* recipe, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    AddField(top, pane, recipe, R::Name);
    top->AddSpacer(kSpacer);
    AddField(top, pane, recipe, R::BrewDate);
    top->AddSpacer(kSpacer);
    AddField(top, pane, recipe, R::Version, FieldSpin);
    box->Add(top, 0, wxALL, kGap);
    box->Add(ButtonRow(pane, recipe, {measured_values::kCopyAll, measured_values::kCopyOne}), 0, wxALL, kGap);
    AddLine(box, pane);
    // Worked out once, so both rows come from the same state of the recipe.
    const Sections sections = SectionsFor(*recipe);
    box->Add(SectionRow(pane, recipe, sections.measured), 0, wxEXPAND);
    box->Add(SectionRow(pane, recipe, sections.results), 0, wxEXPAND);
    // The only part with proportion 1, so extra page height goes to the readings and the graph.
    box->Add(ReadingsRow(pane, recipe), 1, wxEXPAND);
    return box;
}

void BrewDayPaneUpdate(SPanel* pane, BData* recipe, int) {
    const bool locked = recipe->GetInt(R::EditLock) == 1;
    // Comes before the single-field rules below; enabling everything after them would undo what
    // they disable.
    if (!locked) EnableAllButListAndLock(pane, true);
    // The value is dropped: the field is read for its effect, ahead of the figures used below.
    recipe->GetDouble(R::Recalc);
    const bool mashes = RecipeTypeHasMash(recipe->GetInt(R::Type));
    // Sets the state both ways, so the fields come back when the type changes to one with a mash.
    for (int id : kMashFigures) recipe->EnableFieldControls(pane, id, mashes);
    // A second-stage gravity needs at least two fermentation stages.
    recipe->EnableFieldControls(pane, R::OgSecondary, recipe->GetInt(R::FermentationStages) > 1);
    BData age(recipe->GetDb(), recipe->GetInt(R::AgeProfile));
    auto* graph = dynamic_cast<SGraph*>(SPanel::FindControl(pane, kGraph));
    // Without a valid age profile or a graph control the drawing is skipped, and the graph keeps
    // what it showed.
    if (graph && age.IsValid()) {
        FillAgeGraph(age, *graph);
        // Follows FillAgeGraph, because the readings are shown on the graph of the profile.
        ShowReadingsOnAgeGraph(*recipe, age, *graph);
    }
    // Must be last: the calls above may have enabled mash or second-stage fields, and on a locked
    // recipe this turns them off again.
    if (locked) EnableAllButListAndLock(pane, false);
}

}  // namespace brew_day
