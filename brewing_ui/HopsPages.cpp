// The pages of the Hops record type: full editor, compact recipe dialog, picker and the two
// inventory dialogs.
#include <wx/sizer.h>

#include "brewing/HopsSchema.h"
#include "brewing_ui/InventoryPages.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"

using namespace HopsField;

namespace {
constexpr int kHopsHeading = 6612, kAmountHeading = 6613, kTypeHeading = 6614, kAcidsHeading = 6615,
              kStorageHeading = 6616, kNotesHeading = 6617, kUseHeading = 6618, kStandTimeText = 6619,
              kInventoryHeading = 6805;
constexpr int kEditWhole = 9124, kAddToRecipe = 9418, kNewHops = 9872, kAddOns = 9862;
constexpr int kPick = SPanel::kPickListId;
constexpr double kInventoryPresetOz = 1;

bool IsIngredient(const BData& hop) { return hop.GetInt(InRecipe) != 0; }

// The timing fields that follow the use: dry-hop days, start and phase, or the boil time and,
// for a whirlpool, its temperature.
void AddTimingFields(SGroup& group, const BData& hop) {
    const int use = hop.GetInt(Use);
    if (use == HopUse::DryHop) {
        pages::AddFields(group, {DryHopDays, DryHopStart, DryHopPhase});
        return;
    }
    pages::AddFields(group, {BoilTime});
    if (use == HopUse::Whirlpool) pages::AddFields(group, {WhirlpoolTemp});
}

// What alpha means for this form, as a line of its own.
void AddAlphaNote(wxSizer* box, SPanel* pane, BData* hop) {
    auto note = pages::List(0);
    pages::AddFields(*note, {AlphaNote}, FieldNoLabel);
    pages::Place(box, *note, pane, hop);
}

wxSizer* FullLayout(SPanel* pane, BData* hop, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, TypeId);
    auto name = pages::Grid(kHopsHeading);
    pages::AddFields(*name, {Name, Origin});
    pages::Place(top, *name, pane, hop);
    box->Add(top, 0, wxEXPAND, 0);

    const bool ingredient = IsIngredient(*hop);
    auto amount = pages::Grid(kAmountHeading);
    pages::AddFields(*amount, {ingredient ? Amount : Inventory, Price});
    auto type = pages::Grid(kTypeHeading);
    pages::AddFields(*type, {Type, Form});
    auto acids = pages::Grid(kAcidsHeading);
    pages::AddFields(*acids, {Alpha, Beta});
    // The groups fill a grid of two columns: amount and use above type and acids for an
    // ingredient; a library item keeps its amount above a one-row grid.
    SGroup grid(ingredient ? 2 : 1, 2, nullptr, 0);
    if (ingredient) {
        auto use = pages::Grid(kUseHeading);
        pages::AddFields(*use, {Use});
        AddTimingFields(*use, *hop);
        grid.AddGroup(amount.release(), wxEXPAND);
        grid.AddGroup(use.release(), wxEXPAND);
    } else {
        pages::Place(box, *amount, pane, hop);
    }
    grid.AddGroup(type.release(), wxEXPAND);
    grid.AddGroup(acids.release(), wxEXPAND);
    pages::Place(box, grid, pane, hop);

    AddAlphaNote(box, pane, hop);
    auto storage = pages::Grid(kStorageHeading);
    pages::AddFields(*storage, {Hsi});
    pages::Place(box, *storage, pane, hop);
    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, hop, 1);
    return box;
}

wxSizer* CompactLayout(SPanel* pane, BData* hop, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString name, origin;
    hop->ToString(Name, name, 0);
    hop->ToString(Origin, origin, 0);
    pages::AddTitleBar(box, pane, name, TypeId, origin);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0);
    if (IsIngredient(*hop)) {
        pages::AddFields(*amount, {Amount, Use});
        AddTimingFields(*amount, *hop);
    } else {
        pages::AddFields(*amount, {Inventory});
    }
    pages::Place(row, *amount, pane, hop);
    auto acids = pages::Grid(0);
    pages::AddFields(*acids, {Alpha, Form, Price});
    pages::Place(row, *acids, pane, hop);
    box->Add(row, 0, wxEXPAND, 0);
    AddAlphaNote(box, pane, hop);
    pages::AddPageButtonGroup(box, pane, hop, kEditWhole, false);
    return box;
}

// Full page and compact dialog: the use decides which fields show, so a new use lays the pane
// out again.
void EditorUpdate(SPanel* pane, BData* hop, int fieldId) {
    if (fieldId == Use) pane->relayoutRequested = true;
    if (!IsIngredient(*hop)) hop->SetUnitsLabel(pane, Inventory);
    hop->SetUnitsLabel(pane, Amount);
    wxString label;
    if (hop->GetInt(Use) == HopUse::Whirlpool)
        label = ResourceText(kStandTimeText);
    else
        hop->GetFieldLabel(BoilTime, label);
    pages::SetFieldLabel(pane, BoilTime, label);
}

wxSizer* PickerLayout(SPanel* pane, BData* hop, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(kAmountHeading);
    pages::AddFields(*amount, {Amount, Use, BoilTime, WhirlpoolTemp});
    pages::Place(row, *amount, pane, hop);
    auto variety = pages::Grid(kHopsHeading);
    pages::AddFields(*variety, {Alpha, Form, DryHopDays, DryHopStart, DryHopPhase});
    pages::Place(row, *variety, pane, hop);
    box->Add(row, 0, wxEXPAND, 0);
    pages::AddPickerButtons(box, pane, hop, {kAddToRecipe, kNewHops, kAddOns}, false);
    AddAlphaNote(box, pane, hop);
    return box;
}

// A pick replaces the variety but keeps how and when the user means to add it.
void PickerUpdate(SPanel* pane, BData* hop, int fieldId) {
    if (fieldId == kPick &&
        pages::CopyPickKeeping(pane, hop, {Amount, BoilTime, DryHopDays, DryHopStart, DryHopPhase, Use, WhirlpoolTemp}))
        pages::ShowValues(pane);
    if (fieldId == Form) hop->SetUnitsLabel(pane, Amount);
    const int use = hop->GetInt(Use);
    pages::Enable(pane, hop, BoilTime, use != HopUse::DryHop);
    pages::Enable(pane, hop, WhirlpoolTemp, use == HopUse::Whirlpool);
    for (int id : {DryHopDays, DryHopStart, DryHopPhase}) pages::Enable(pane, hop, id, use == HopUse::DryHop);
}

}  // namespace

void AttachHopsPages() {
    pages::AttachPage(7403, FullLayout, EditorUpdate);
    pages::AttachPage(9125, CompactLayout, EditorUpdate);
    pages::AttachPage(7445, PickerLayout, PickerUpdate);
    AttachInventoryPages({7490, 7494, kInventoryHeading, Name, Inventory, InventoryAmount, Price, 0, kInventoryPresetOz,
                          wxVERTICAL});
    pages::AttachHandler(9125, kEditWhole, pages::OnEditWholeRecord);
}
