// The pages of the Misc record type: full editor, compact recipe dialog, picker and the two
// inventory dialogs.
#include <wx/sizer.h>

#include "brewing/MiscSchema.h"
#include "brewing_ui/InventoryPages.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

using namespace MiscField;

namespace {
// The heading numbers are resource ids that Grid looks up for its group titles, while the button
// numbers in the next line are command ids handed to the page button helpers.
constexpr int kMiscHeading = 6637, kAmountHeading = 6638, kUseHeading = 6639, kNotesHeading = 6640, kInventoryHeading = 6808;
constexpr int kEditWhole = 9133, kAddToRecipe = 9421, kNewMisc = 9876, kAddOns = 9866;
constexpr int kPick = SPanel::kPickListId;
constexpr double kInventoryPreset = 1;

// Acids show their strength.
bool IsAcid(const BData& misc) {
    const int agent = misc.GetInt(AgentType);
    return agent == WaterAgent::LacticAcid || agent == WaterAgent::PhosphoricAcid;
}

// The price is shown in the unit of the amount, never with a unit choice of its own.
void AddPrice(SGroup& group) { pages::AddFields(group, {Price}, pages::kOwnUnitsOnly); }

// The acid test runs once, while the layout is built, so the strength field is there or missing
// for as long as this layout stands; UnitsLabels neither adds nor removes it.
wxSizer* FullLayout(SPanel* pane, BData* misc, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, Type);
    auto name = pages::Grid(kMiscHeading);
    pages::AddFields(*name, {Name, Kind, UseFor});
    pages::Place(top, *name, pane, misc);
    box->Add(top, 0, wxEXPAND, 0);
    auto amount = pages::Grid(kAmountHeading);
    pages::AddFields(*amount, {Amount, BatchSize});
    if (IsAcid(*misc)) pages::AddFields(*amount, {AcidPercent});
    pages::AddFields(*amount, {Inventory});
    AddPrice(*amount);
    pages::Place(box, *amount, pane, misc);
    auto use = pages::Grid(kUseHeading);
    pages::AddFields(*use, {Use, Time});
    pages::Place(box, *use, pane, misc);
    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    // Proportion 1 gives the notes all spare height, since the groups above are added with 0.
    pages::Place(box, *notes, pane, misc, 1);
    return box;
}

wxSizer* CompactLayout(SPanel* pane, BData* misc, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString name;
    misc->ToString(Name, name, 0);
    pages::AddTitleBar(box, pane, name, Type);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0);
    pages::AddFields(*amount, {Amount, Use, Time});
    if (IsAcid(*misc)) pages::AddFields(*amount, {AcidPercent});
    pages::Place(row, *amount, pane, misc);
    auto kind = pages::Grid(0);
    pages::AddFields(*kind, {Kind});
    AddPrice(*kind);
    pages::Place(row, *kind, pane, misc);
    box->Add(row, 0, wxEXPAND, 0);
    // The command of this button is answered only on template 9132, where AttachMiscPages
    // registers its handler.
    pages::AddPageButtonGroup(box, pane, misc, kEditWhole, true);
    return box;
}

// Inventory and price follow the amount's unit choice.
void UnitsLabels(SPanel* pane, BData* misc, int) {
    // The changed field is ignored, so both labels are set again on each update, whichever control
    // caused it.
    misc->SetUnitsLabel(pane, Inventory);
    misc->SetUnitsLabel(pane, Price);
    pane->Refresh();
}

wxSizer* PickerLayout(SPanel* pane, BData* misc, int) {
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0, wxHORIZONTAL);
    pages::AddFields(*amount, {Amount, Use});
    pages::Place(box, *amount, pane, misc);
    // The box is horizontal, so the buttons are asked for after a spacer, which pushes them to the
    // far end.
    pages::AddPickerButtons(box, pane, misc, {kAddToRecipe, kNewMisc, kAddOns}, true);
    return box;
}

// The picked misc's amount is meant for its batch size; scaled to the water the addition is
// for (set by the add-misc dialog), which stays.
void ScaleAmount(SPanel* pane, BData* misc, int fieldId) {
    // Only a new selection in the list scales. Scaling on other updates would overwrite an amount
    // the user has just typed.
    if (fieldId != kPick) return;
    // Read before the copy, because the empty keep list lets the picked record overwrite this
    // field too.
    const double water = misc->GetDouble(WaterVolume);
    if (!pages::CopyPickKeeping(pane, misc, {})) return;
    const double batch = misc->GetDouble(BatchSize);
    const double amount = misc->GetDouble(Amount);
    // An amount of 5 for a batch of 20 becomes 30 * 5 / 20 = 7.5 for 30 of water. A batch size of
    // zero or less leaves the amount as picked and avoids the division. Each pick starts from the
    // library record's own amount, so repeated picks do not compound.
    misc->SetDouble(Amount, batch > 0 ? water * amount / batch : amount);
    // Put back so that the next pick scales to the same water.
    misc->SetDouble(WaterVolume, water);
    pages::ShowValues(pane);
}

}  // namespace

void AttachMiscPages() {
    pages::AttachPage(7421, FullLayout, UnitsLabels);
    pages::AttachPage(9132, CompactLayout, UnitsLabels);
    pages::AttachPage(7452, PickerLayout, ScaleAmount);
    // The values are matched by position, so their order must follow the members of the structure
    // they fill.
    AttachInventoryPages({7493, 7497, kInventoryHeading, Name, Inventory, InventoryAmount, Price, pages::kOwnUnitsOnly,
                          kInventoryPreset, wxVERTICAL});
    pages::AttachHandler(9132, kEditWhole, pages::OnEditWholeRecord);
}
