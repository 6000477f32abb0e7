// The pages of the Equipment record type: the editor page, the picker of the equipment chooser,
// and the update rule all four editing pages share.
#include "brewing_ui/EquipmentPages.h"

#include <wx/sizer.h>

#include "brewing/EquipmentSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/ProfilePickers.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

using namespace EquipmentField;

namespace equipment {
namespace {
constexpr int kEquipmentHeading = 6687, kBatchHeading = 6685, kMashTunHeading = 6683, kBoilHeading = 6684,
              kNotesHeading = 6686, kMashWaterHeading = 9822, kVolumesHeading = 9823, kElevationHeading = 9327,
              kHopsHeading = 9329;
constexpr int kTunHint1 = 8513, kTunHint2 = 8514, kCoolingHint = 9328, kHopHint = 8512;
constexpr int kNewEquipment = 9053, kAddOns = 9867;
constexpr int kGridGap = 5;
constexpr int kButtonRowSpacer = 450;
constexpr int kButtonSizerFlags = 0x80000;

// Both rules below, HasMashTun and ShowsBoil, rest on this number: 0, 2 and 3 have a mash tun, 1
// boils without one, and 4 and above show the boil only on request.
int TypeOf(const BData& equipment) { return equipment.GetInt(EquipmentType); }

wxBoxSizer* Column() { return new wxBoxSizer(wxVERTICAL); }

// The mash tun column: the tun, two hint lines and the mash water.
wxSizer* MashTunColumn(SPanel* pane, BData* equipment) {
    wxBoxSizer* column = Column();
    auto tun = pages::Grid(kMashTunHeading);
    pages::AddFields(*tun, {TunVolume, TunWeight, TunSpecificHeat});
    pages::Place(column, *tun, pane, equipment);
    auto hints = pages::List(0);
    AddLabel(*hints, kTunHint1);
    AddLabel(*hints, kTunHint2);
    pages::Place(column, *hints, pane, equipment);
    auto water = pages::Grid(kMashWaterHeading);
    pages::AddFields(*water, {MashAddition, LauterDeadspace, AdjustDeadspace, TopUpKettle, AcidModel});
    pages::Place(column, *water, pane, equipment);
    return column;
}

wxSizer* BoilColumn(SPanel* pane, BData* equipment) {
    wxBoxSizer* column = Column();
    auto boil = pages::Grid(kBoilHeading);
    // CalcBoilVolume is the switch for BoilSize beside it: while it is set, OnEquipmentChanged
    // locks BoilSize and fills it with the computed value.
    pages::AddFields(*boil, {BoilSize, CalcBoilVolume, BoilTime, BoilOff, BoilOffHourly, TotalBoilOff});
    pages::Place(column, *boil, pane, equipment);
    auto volumes = pages::Grid(kVolumesHeading);
    pages::AddFields(*volumes, {PostBoilVolume, CoolingLossPct, TrubChillerLoss, TopUpWater});
    pages::Place(column, *volumes, pane, equipment);
    return column;
}

// Elevation and cooling, then hop utilisation: one column, or two when the mash tun takes a
// column of its own beside the boil.
void AddElevationAndHops(wxSizer* grid, SPanel* pane, BData* equipment, bool twoColumns) {
    wxBoxSizer* first = Column();
    auto elevation = pages::Grid(kElevationHeading);
    pages::AddFields(*elevation, {Elevation, CoolingMinutes});
    pages::Place(first, *elevation, pane, equipment);
    auto cooling = pages::List(0);
    pages::AddFields(*cooling, {CoolingHopUse});
    AddLabel(*cooling, kCoolingHint);
    pages::Place(first, *cooling, pane, equipment);
    // With one column, second is the same sizer as first, so the hop groups land below the cooling
    // ones. That is why the last line adds second only when twoColumns is set: otherwise the grid
    // would be given one sizer twice.
    wxBoxSizer* second = twoColumns ? Column() : first;
    auto hops = pages::Grid(kHopsHeading);
    pages::AddFields(*hops, {HopUtilization});
    pages::Place(second, *hops, pane, equipment);
    auto hint = pages::List(0);
    AddLabel(*hint, kHopHint);
    pages::Place(second, *hint, pane, equipment);
    grid->Add(first, 0, wxEXPAND, 0);
    if (twoColumns) grid->Add(second, 0, wxEXPAND, 0);
}

// The grid has two columns and fills row by row, so the order of the Add calls decides where each
// block stands. The first row holds the equipment and batch groups. With a mash tun the second row
// is tun and boil, and the third is elevation and hops. Without one, the second row is boil beside
// a single column of elevation and hops. A block added or left out shifts the ones after it.
wxSizer* MainLayout(SPanel* pane, BData* equipment, int) {
    const int type = TypeOf(*equipment);
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, kGridGap, kGridGap);

    auto kind = pages::Grid(kEquipmentHeading);
    pages::AddFields(*kind, {Name, EquipmentType});
    if (HasMashTun(*equipment)) pages::AddFields(*kind, {Efficiency});
    // The same limit as in ShowsBoil: types 0 to 3 show the boil regardless, so the switch would
    // change nothing for them.
    if (type > 3) pages::AddFields(*kind, {ShowDetails});
    pages::Place(grid, *kind, pane, equipment);

    auto* batchRow = new wxBoxSizer(wxHORIZONTAL);
    auto batch = pages::Grid(kBatchHeading);
    pages::AddFields(*batch, {BatchSize, FermenterLoss, FinalVolume});
    pages::Place(batchRow, *batch, pane, equipment);
    // The icon shares the batch group's cell. Added to the grid directly, it would take the next
    // cell and push the later blocks out of their columns.
    batchRow->Add(pages::IconRow(pane, TypeId), 0, 0, 0);
    grid->Add(batchRow, 0, wxEXPAND, 0);

    // Type 1 enters here with mashTun false and gets the boil without the tun column; so does a
    // type of 4 or more with ShowDetails set.
    if (ShowsBoil(*equipment)) {
        const bool mashTun = HasMashTun(*equipment);
        if (mashTun) grid->Add(MashTunColumn(pane, equipment), 0, wxEXPAND, 0);
        grid->Add(BoilColumn(pane, equipment), 0, wxEXPAND, 0);
        AddElevationAndHops(grid, pane, equipment, mashTun);
    }
    box->Add(grid, 0, wxEXPAND, 0);

    // The grid above has proportion 0, which leaves the page's spare height to the notes.
    auto notes = pages::List(kNotesHeading);
    pages::AddFields(*notes, {Notes}, pages::kStretch);
    pages::Place(box, *notes, pane, equipment, 1);

    auto buttons = pages::List(0, wxHORIZONTAL);
    // The fixed spacer comes first in the horizontal row and so moves the button to the right.
    buttons->AddItem(kButtonRowSpacer, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    AddCommandItem(buttons.get(), kToPage1, kButtonSizerFlags);
    pages::Place(box, *buttons, pane, equipment);
    return box;
}

// The box is horizontal here, so the stretch spacer pushes the column of buttons to the right
// edge.
wxSizer* PickerLayout(SPanel* pane, BData* equipment, int) {
    auto* box = new wxBoxSizer(wxHORIZONTAL);
    box->AddStretchSpacer(1);
    auto buttons = pages::List(0);
    for (int command : {kNewEquipment, kAddOns}) AddPageButton(buttons.get(), command, 0);
    pages::Place(box, *buttons, pane, equipment);
    return box;
}

// A new profile starts on set-up page 1, not on the main page, so the user is led through the
// questions. The title is the short name of the record type.
bool OnNewEquipment(int, SPanel* pane, BData*) {
    wxString title;
    GetResourceText(TypeId, Fid::ResShortName, title);
    return pages::NewProfileFromPicker(pane, TypeId, kSetupPage1, title);
}

bool ShowEquipmentAddOns(int, SPanel* pane, BData*) { return pages::ShowAddOnsAndReload(pane, TypeId); }

}  // namespace

bool HasMashTun(const BData& equipment) {
    const int type = TypeOf(equipment);
    return type == 0 || type == 2 || type == 3;
}

// Type 1 shows why this is a separate test from HasMashTun: true here, false there. For type 5 the
// answer is ShowDetails alone.
bool ShowsBoil(const BData& equipment) { return TypeOf(equipment) < 4 || equipment.GetInt(ShowDetails) != 0; }

void AddLabel(SGroup& group, int stringRid) {
    const wxString text = ResourceText(stringRid);
    group.AddItem(0, text.wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
}

void AddMainPageRow(wxSizer* box, SPanel* pane, BData* equipment) {
    auto row = pages::List(0, wxHORIZONTAL);
    row->AddItem(kButtonRowSpacer, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0);
    AddCommandItem(row.get(), kToMainPage, 0);
    pages::Place(box, *row, pane, equipment);
}

// A missing or invalid record is left alone. The boil size is brought up to date whichever field
// changed, since fieldId matters only for the layout test at the end.
void OnEquipmentChanged(SPanel* pane, BData* equipment, int fieldId) {
    if (!pane || !equipment || !equipment->IsValid()) return;
    const bool computed = equipment->GetInt(CalcBoilVolume) != 0;
    // Called with false too, so that clearing CalcBoilVolume makes the boil size editable again.
    BData::SetFieldReadOnly(pane, BoilSize, computed);
    if (computed) {
        // The record must be recalculated before the transfer, or the control would show the old
        // size. Only BoilSize is written to the window; the other controls are not touched by this
        // transfer.
        RecalcEquipment(*equipment);
        SDX show(pane);
        equipment->TransferToWindow(&show, BoilSize);
    }
    // These are the two fields that HasMashTun and ShowsBoil read, and so the ones that decide
    // which groups a layout builds. A rule that comes to depend on another field needs that field
    // here as well.
    if (fieldId == EquipmentType || fieldId == ShowDetails) pane->relayoutRequested = true;
}

}  // namespace equipment

void AttachEquipmentPages() {
    using namespace equipment;
    pages::AttachPage(kMainPage, MainLayout, OnEquipmentChanged);
    pages::AttachPage(kSetupPage1, SetupPage1Layout, OnEquipmentChanged);
    pages::AttachPage(kSetupPage2, SetupPage2Layout, OnEquipmentChanged);
    pages::AttachPage(kSetupPage3, SetupPage3Layout, OnEquipmentChanged);
    pages::AttachPage(kPicker, PickerLayout, pages::TakePickedProfile);
    // Handlers are attached per template, so a button needs an entry for each page that shows it.
    // The buttons share numbers with the pages: kToPage1 and kSetupPage1 are both 9035.
    pages::AttachHandler(kMainPage, kToPage1, OnPageButton);
    pages::AttachHandler(kSetupPage1, kNextToPage2, OnPageButton);
    pages::AttachHandler(kSetupPage2, kBackToPage1, OnPageButton);
    pages::AttachHandler(kSetupPage2, kNextToPage3, OnPageButton);
    pages::AttachHandler(kSetupPage3, kBackToPage2, OnPageButton);
    // Finish is attached to all three pages because the walk can end on any of them: on page 1
    // without a boil, on page 2 without a mash tun, else on page 3.
    for (int page : {kSetupPage1, kSetupPage2, kSetupPage3}) {
        pages::AttachHandler(page, kToMainPage, OnPageButton);
        pages::AttachHandler(page, kFinish, OnFinish);
    }
    pages::AttachHandler(kPicker, kNewEquipment, OnNewEquipment);
    pages::AttachHandler(kPicker, kAddOns, ShowEquipmentAddOns);
}
