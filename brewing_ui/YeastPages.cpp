// The pages of the Yeast record type: full editor, compact recipe dialog, picker and the two
// inventory dialogs.
#include <wx/sizer.h>

#include "brewing/YeastSchema.h"
#include "brewing_ui/InventoryPages.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

using namespace YeastField;

namespace {
constexpr int kYeastHeading = 6660, kPackagesHeading = 6661, kTypeHeading = 6662, kFermentationHeading = 6663,
              kCulturingHeading = 6664, kNotesHeading = 6665, kInventoryHeading = 6807;
constexpr int kEditWhole = 9131, kAddToRecipe = 9420, kNewYeast = 9874, kAddOns = 9865;
constexpr int kPick = SPanel::kPickListId;
constexpr int kRowBorder = 5;
// Yeast is counted in packages, so the preset is a plain count, where the water pages use a
// volume.
constexpr double kInventoryPresetPackages = 1;

// The page has three bands: identity and packages, then type, fermentation and culturing side by
// side, then the texts.
wxSizer* FullLayout(SPanel* pane, BData* yeast, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, TypeId);
    auto name = pages::Grid(kYeastHeading);
    pages::AddFields(*name, {Name, Laboratory, ProductId, Price, AddToSecondary});
    pages::Place(top, *name, pane, yeast);
    auto packages = pages::Grid(kPackagesHeading);
    // A recipe's yeast counts its packages, a library yeast its stock.
    pages::AddFields(*packages, {yeast->GetInt(InRecipe) ? Packages : Inventory});
    // A second call on the same grid adds to it, so the quantity chosen above comes first and
    // these fields follow it.
    pages::AddFields(*packages, {CellsPerPackage, ManufactureDate, MonthlyLoss, Viability});
    pages::Place(top, *packages, pane, yeast);
    box->Add(top, 0, wxEXPAND, 0);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto type = pages::Grid(kTypeHeading);
    pages::AddFields(*type, {Type, Form, Flocculation, Tolerance});
    pages::Place(middle, *type, pane, yeast);
    auto fermentation = pages::Grid(kFermentationHeading);
    pages::AddFields(*fermentation, {MinAttenuation, MaxAttenuation, MinTemp, MaxTemp});
    pages::Place(middle, *fermentation, pane, yeast);
    auto culturing = pages::Grid(kCulturingHeading);
    pages::AddFields(*culturing, {TimesCultured, MaxReuse, CultureDate});
    pages::Place(middle, *culturing, pane, yeast);
    box->Add(middle, 0, wxEXPAND | wxALL, kRowBorder);

    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {BestFor, Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, yeast, 1);
    return box;
}

wxSizer* CompactLayout(SPanel* pane, BData* yeast, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxString name, product, laboratory;
    yeast->ToString(Name, name, 0);
    yeast->ToString(ProductId, product, 0);
    yeast->ToString(Laboratory, laboratory, 0);
    // A yeast named "Ale" with product id "A1" gets the title "Ale (A1)"; the laboratory is passed
    // separately. All three are read while the page is built.
    pages::AddTitleBar(box, pane, name + " (" + product + ")", TypeId, laboratory);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto packages = pages::Grid(0);
    pages::AddFields(*packages, {Packages, ManufactureDate, Viability});
    pages::Place(row, *packages, pane, yeast);
    auto cells = pages::Grid(0);
    pages::AddFields(*cells, {CellsPerPackage, Price});
    pages::Place(row, *cells, pane, yeast);
    box->Add(row, 0, wxEXPAND, 0);
    pages::AddPageButtonGroup(box, pane, yeast, kEditWhole, true);
    return box;
}

// Every change of the form sets cells and monthly loss of that form, over what was typed.
void FormRule(SPanel* pane, BData* yeast, int fieldId) {
    // Changes to other fields leave at once, so cells or loss typed after the form was chosen stay
    // as typed until the form changes again.
    if (fieldId != Form) return;
    // This changes the record only. The controls would go on showing the old figures, and could
    // write them back, if the two fields were not sent to the window below.
    ApplyYeastForm(*yeast);
    // fromWindow is not set on it, unlike where typed text is read into a record: here the values
    // travel from the record to the controls.
    SDX to(pane);
    yeast->TransferToWindow(&to, CellsPerPackage);
    yeast->TransferToWindow(&to, MonthlyLoss);
}

// Four fields in one horizontal grid; they can be adjusted before the yeast is added to the
// recipe.
wxSizer* PickerLayout(SPanel* pane, BData* yeast, int) {
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(0, wxHORIZONTAL);
    pages::AddFields(*amount, {Packages, CellsPerPackage, ManufactureDate, Viability});
    pages::Place(box, *amount, pane, yeast);
    pages::AddPickerButtons(box, pane, yeast, {kAddToRecipe, kNewYeast, kAddOns}, true);
    return box;
}

// Only Packages is named as kept when another yeast is picked. Cells, manufacture date and
// viability describe the yeast itself, so they are left to follow the new choice.
void KeepPackages(SPanel* pane, BData* yeast, int fieldId) {
    if (fieldId == kPick && pages::CopyPickKeeping(pane, yeast, {Packages})) pages::ShowValues(pane);
}

}  // namespace

// FormRule serves both editors, while the picker has its own rule for a new choice. The edit
// button's handler goes to template 9130, whose layout creates that button.
void AttachYeastPages() {
    pages::AttachPage(7426, FullLayout, FormRule);
    pages::AttachPage(9130, CompactLayout, FormRule);
    pages::AttachPage(7446, PickerLayout, KeepPackages);
    AttachInventoryPages({7492, 7496, kInventoryHeading, Name, Inventory, InventoryAmount, Price, 0,
                          kInventoryPresetPackages, wxVERTICAL});
    pages::AttachHandler(9130, kEditWhole, pages::OnEditWholeRecord);
}
