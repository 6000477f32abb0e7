// The pages of the Grain record type: full editor, compact recipe dialog, the two pickers and
// the two inventory dialogs.
#include <wx/sizer.h>

#include "brewing/GrainRules.h"
#include "brewing/GrainSchema.h"
#include "brewing_ui/InventoryPages.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/PickingRecipe.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

using namespace GrainField;

namespace {
// Each heading constant is a text id given to pages::Grid or pages::List; where a layout passes 0
// instead, the group gets no heading from here.
constexpr int kFermentableHeading = 6620, kAmountHeading = 6621, kYieldHeading = 6622, kPropertiesHeading = 6623,
              kNotesHeading = 6624, kInventoryHeading = 6806;
constexpr int kEditWhole = 9129, kAddToRecipe = 9419, kNewGrain = 9873, kAddOns = 9863;
constexpr int kPick = SPanel::kPickListId;
// PickerUpdate compares these with GetPickerRecipeType(), so the numbers must stay equal to the
// recipe types which that function returns.
constexpr int kExtractRecipe = 0, kPartialMashRecipe = 1, kAllGrainRecipe = 2;
constexpr double kInventoryPresetOz = 16;
// With the using directive above, a bare GrainPhase could mean either this field id or the global
// set of phases. The field therefore goes by kPhase and the phase values are written ::GrainPhase.
constexpr int kPhase = GrainField::GrainPhase;

bool IsIngredient(const BData& grain) { return grain.GetInt(InRecipe) != 0; }
// The function has the same name as the field it reads. In this namespace the bare name finds the
// function, so the field id must stay qualified.
bool IsAcidMalt(const BData& grain) { return grain.GetInt(GrainField::IsAcidMalt) != 0; }

// Chooses its groups from the type and the in-recipe flag as they stand when the page is built. A
// later change of type leaves them stale until the pane is laid out again, which is why
// EditorUpdate requests that.
wxSizer* FullLayout(SPanel* pane, BData* grain, int) {
    const int type = grain->GetInt(Type);
    const bool fruit = IsFruitKind(type);
    const bool malt = type == GrainType::Grain;
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, GrainIcon(*grain));
    auto name = pages::Grid(kFermentableHeading);
    pages::AddFields(*name, {Name, Origin, Supplier, Type});
    pages::Place(top, *name, pane, grain);
    box->Add(top, 0, wxEXPAND, 0);

    auto amount = pages::Grid(kAmountHeading);
    // A library item shows its stock and a recipe ingredient its amount. Fruit gets no late-boil
    // time, in line with EditorUpdate, which enables that field for extract-like kinds alone.
    if (!IsIngredient(*grain))
        pages::AddFields(*amount, {Inventory});
    else if (fruit)
        pages::AddFields(*amount, {Amount});
    else
        pages::AddFields(*amount, {Amount, LateBoilMinutes});
    if (IsAcidMalt(*grain)) pages::AddFields(*amount, {AcidContent});
    pages::AddFields(*amount, {Price, MaxInBatch});
    auto use = pages::Grid(kPropertiesHeading);
    pages::AddFields(*use, {kPhase, Colour});
    if (malt) pages::AddFields(*use, {RecommendMash});
    pages::AddFields(*use, {Unfermentable});
    auto yield = pages::Grid(kYieldHeading);
    if (fruit) {
        pages::AddFields(*yield, {SugarContent, FruitGravity});
    } else {
        pages::AddFields(*yield, {Potential, Yield});
        if (malt) pages::AddFields(*yield, {CoarseFineDiff});
    }
    // Uses the same heading as the group with phase and colour, so a malt shows two groups under
    // that title.
    auto analysis = pages::Grid(kPropertiesHeading);
    if (malt)
        pages::AddFields(*analysis, {Moisture, DiastaticPower, Protein});
    else if (type == GrainType::Extract)
        pages::AddFields(*analysis, {IbuGalPerLb});
    // Kinds without analysis figures (sugar, fruit) show no empty heading.
    SGroup grid(2, 2, nullptr, 0);
    // release() ends the smart pointers' ownership, so each group must either go to the grid or be
    // deleted here. A sugar leaves the analysis group without fields, for example, and the grid
    // then holds three groups instead of four.
    for (auto* group : {amount.release(), use.release(), yield.release(), analysis.release()}) {
        if (group->ItemCount() > 0)
            grid.AddGroup(group, wxEXPAND);
        else
            delete group;
    }
    pages::Place(box, grid, pane, grain);

    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, grain, 1);
    if (malt) {
        auto substitute = pages::Grid(0);
        pages::AddFields(*substitute, {ExtractSubstitute});
        pages::Place(box, *substitute, pane, grain);
    }
    return box;
}

// Name and origin appear as text in the title bar instead of as fields. The late-boil field is
// placed whatever the type, and EditorUpdate disables it where it does not apply; sugar and
// gravity fields are chosen at build time, so they need a new layout when the type changes.
wxSizer* CompactLayout(SPanel* pane, BData* grain, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString name, origin;
    grain->ToString(Name, name, 0);
    grain->ToString(Origin, origin, 0);
    pages::AddTitleBar(box, pane, name, GrainIcon(*grain), origin);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0);
    pages::AddFields(*amount, {Amount, kPhase, LateBoilMinutes, Unfermentable});
    pages::Place(row, *amount, pane, grain);
    auto yield = pages::Grid(0);
    pages::AddFields(*yield, {Colour});
    if (IsFruitKind(grain->GetInt(Type)))
        pages::AddFields(*yield, {SugarContent, FruitGravity});
    else
        pages::AddFields(*yield, {Potential});
    if (IsAcidMalt(*grain)) pages::AddFields(*yield, {AcidContent});
    pages::AddFields(*yield, {Price});
    pages::Place(row, *yield, pane, grain);
    box->Add(row, 0, wxEXPAND, 0);
    pages::AddPageButtonGroup(box, pane, grain, kEditWhole, false);
    return box;
}

// Full page and compact dialog. The user has seen the phase, so it is settled; a new type
// that leaves the phase at mash moves extract-like kinds to the boil and fruit to the primary.
void EditorUpdate(SPanel* pane, BData* grain, int fieldId) {
    grain->SetInt(PhaseSettled, 1);
    const int type = grain->GetInt(Type);
    if (fieldId == Type) {
        pane->relayoutRequested = true;  // icon and groups follow the type
        // Only a phase still at mash is moved, so a steeped or boiled item keeps its phase through
        // a change of type. For example, a mashed grain turned into an extract goes to the boil,
        // but a steeped one stays at steep. The extract-like test comes first and would win if a
        // kind passed both.
        if (grain->GetInt(kPhase) == ::GrainPhase::Mash && (IsExtractLike(type) || IsFruitKind(type))) {
            grain->SetInt(kPhase, IsExtractLike(type) ? ::GrainPhase::Boil : ::GrainPhase::Primary);
            // The phase control was filled before this change, so the new value is sent to it;
            // only this one field is transferred.
            SDX to(pane);
            grain->TransferToWindow(&to, kPhase);
        }
    }
    // These calls run on every update and for both layouts. Many of the ids have no control in the
    // compact dialog, so the code relies on pages::Enable accepting an absent field.
    const bool malt = type == GrainType::Grain;
    for (int id : {CoarseFineDiff, Moisture, DiastaticPower, Protein, RecommendMash}) pages::Enable(pane, grain, id, malt);
    // Needs both conditions: clearing the mash recommendation disables the substitute at once,
    // without a new layout.
    pages::Enable(pane, grain, ExtractSubstitute, malt && grain->GetInt(RecommendMash) != 0);
    for (int id : {SugarContent, FruitGravity}) pages::Enable(pane, grain, id, IsFruitKind(type));
    for (int id : {Potential, Yield}) pages::Enable(pane, grain, id, !IsFruitKind(type));
    pages::Enable(pane, grain, IbuGalPerLb, type == GrainType::Extract);
    pages::Enable(pane, grain, LateBoilMinutes, IsExtractLike(type));
}

// The record behind this page changes with each pick, so all three fields are placed for every
// type and PickerUpdate enables or disables the late-boil time.
wxSizer* PickerLayout(SPanel* pane, BData* grain, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto amount = pages::Grid(0);
    pages::AddFields(*amount, {Amount, kPhase, LateBoilMinutes});
    pages::Place(box, *amount, pane, grain);
    pages::AddPickerButtons(box, pane, grain, {kAddToRecipe, kNewGrain, kAddOns}, false);
    return box;
}

// The picking recipe's type corrects the library item's phase: mashed in partial-mash and
// all-grain recipes, steeped in extract recipes.
void PickerUpdate(SPanel* pane, BData* grain, int fieldId) {
    // The copy is attempted only when the pick list itself changed, and the phase is corrected
    // only if it succeeded. The amount the user typed survives the pick. For example, an item
    // stored as steeped becomes mashed in an all-grain recipe (2), and a mashed one becomes
    // steeped in an extract recipe (0); a boil phase passes through unchanged.
    if (fieldId == kPick && pages::CopyPickKeeping(pane, grain, {Amount})) {
        const int recipeType = GetPickerRecipeType();
        const int phase = grain->GetInt(kPhase);
        if (phase == ::GrainPhase::Steep && (recipeType == kPartialMashRecipe || recipeType == kAllGrainRecipe))
            grain->SetInt(kPhase, ::GrainPhase::Mash);
        else if (phase == ::GrainPhase::Mash && recipeType == kExtractRecipe)
            grain->SetInt(kPhase, ::GrainPhase::Steep);
        // Must follow the correction, or the page would show the library's phase while the record
        // holds another.
        pages::ShowValues(pane);
        grain->SetUnitsLabel(pane, Amount);
    }
    pages::Enable(pane, grain, LateBoilMinutes, IsExtractLike(grain->GetInt(Type)));
}

wxSizer* EmptyLayout(SPanel*, BData*, int) { return new wxBoxSizer(wxVERTICAL); }

// The empty list holds back no field, so unlike PickerUpdate a pick also replaces the amount, and
// the phase stays as the library has it.
void PlainPickerUpdate(SPanel* pane, BData* grain, int fieldId) {
    if (fieldId == kPick && pages::CopyPickKeeping(pane, grain, {})) pages::ShowValues(pane);
}

}  // namespace

void AttachGrainPages() {
    pages::AttachPage(7406, FullLayout, EditorUpdate);
    pages::AttachPage(9128, CompactLayout, EditorUpdate);
    pages::AttachPage(7444, PickerLayout, PickerUpdate);
    pages::AttachPage(7474, EmptyLayout, PlainPickerUpdate);
    // The values fill InventoryPages by position. Nearly all are plain ints, so two swapped ids
    // would still compile; the 0 is the price's item parameter.
    AttachInventoryPages({7491, 7495, kInventoryHeading, Name, Inventory, InventoryAmount, Price, 0, kInventoryPresetOz,
                          wxVERTICAL});
    pages::AttachHandler(9128, kEditWhole, pages::OnEditWholeRecord);
}
