// The pages of the Water record type: full editor, compact recipe page, picker, the
// add-to-shopping-list page and the inventory page.
#include <wx/sizer.h>

#include "brewing/WaterSchema.h"
#include "brewing_ui/InventoryPages.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"

using namespace WaterField;

namespace {
constexpr int kProfileHeading = 6642, kIonsHeading = 6643, kFiguresHeading = 9183, kSaltsHeading = 6644,
              kNotesHeading = 6645, kInventoryHeading = 6641;
constexpr int kEditWhole = 9135, kAddToRecipe = 9422, kNewWater = 9875, kAddOns = 9864;
constexpr int kPick = SPanel::kPickListId;
constexpr double kInventoryPresetFlOz = 128;  // one gallon

// InRecipe is read once, while the page is built, and decides which of the two quantity fields the
// page gets.
wxSizer* FullLayout(SPanel* pane, BData* water, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, Type);
    auto profile = pages::Grid(kProfileHeading);
    // A recipe's water has an amount, a library profile a stock.
    pages::AddFields(*profile, {Name, Ph, Price, water->GetInt(InRecipe) ? Amount : Inventory});
    pages::Place(top, *profile, pane, water);
    box->Add(top, 0, wxEXPAND, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto ions = pages::Grid(kIonsHeading);
    pages::AddFields(*ions, {Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate});
    pages::Place(row, *ions, pane, water);
    auto figures = pages::Grid(kFiguresHeading);
    pages::AddFields(*figures, {Alkalinity, Hardness, ResidualAlkalinity, ColourRange, Ratio, RatioText});
    pages::Place(row, *figures, pane, water);
    auto salts = pages::Grid(kSaltsHeading);
    pages::AddFields(*salts, {Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk, SaltVolume});
    pages::Place(row, *salts, pane, water);
    box->Add(row, 0, wxEXPAND, 0);
    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, water, 1);
    return box;
}

wxSizer* CompactLayout(SPanel* pane, BData* water, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString name;
    // The title is plain text taken from the record at this moment, not a field bound to it.
    water->ToString(Name, name, 0);
    pages::AddTitleBar(box, pane, name, Type);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0);
    pages::AddFields(*amount, {Amount, Price});
    pages::Place(row, *amount, pane, water);
    auto figures = pages::Grid(0);
    pages::AddFields(*figures, {ResidualAlkalinity, Alkalinity});
    pages::Place(row, *figures, pane, water);
    box->Add(row, 0, wxEXPAND, 0);
    // The id given here has to match the handler that AttachWaterPages attaches to template 9134.
    pages::AddPageButtonGroup(box, pane, water, kEditWhole, true);
    return box;
}

// Amount is the only field entered here; everything else about the water comes from the entry
// picked in the list.
wxSizer* PickerLayout(SPanel* pane, BData* water, int) {
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0);
    pages::AddFields(*amount, {Amount});
    pages::Place(box, *amount, pane, water);
    pages::AddPickerButtons(box, pane, water, {kAddToRecipe, kNewWater, kAddOns}, true);
    return box;
}

// Called with the id of whatever changed, and acts only on the pick list. Amount is named as the
// field to keep, so an amount of 5 entered before choosing another water is still 5 afterwards.
// The controls are refreshed only when the copy reports success.
void KeepAmount(SPanel* pane, BData* water, int fieldId) {
    if (fieldId == kPick && pages::CopyPickKeeping(pane, water, {Amount})) pages::ShowValues(pane);
}

}  // namespace

// The full and compact pages have no update rule, hence the null pointers; the picker needs
// KeepAmount to react to a new choice.
void AttachWaterPages() {
    pages::AttachPage(7423, FullLayout, nullptr);
    pages::AttachPage(9134, CompactLayout, nullptr);
    pages::AttachPage(7447, PickerLayout, KeepAmount);
    // These values are matched by position, so their order matters: the two template ids first,
    // then the heading, the four fields and the preset amount.
    AttachInventoryPages({9217, 9218, kInventoryHeading, Name, Inventory, InventoryAmount, Price, 0, kInventoryPresetFlOz,
                          wxHORIZONTAL});
    // Attached to the compact page alone, the one layout here that creates this button.
    pages::AttachHandler(9134, kEditWhole, pages::OnEditWholeRecord);
}
