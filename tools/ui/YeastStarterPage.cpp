// The yeast starter calculator's page: batch and yeast side by side, then the pitch of the
// yeast's form. A change of the form rebuilds the pane.
#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "brewing_ui/PageParts.h"
#include "brewing_ui/PageServices.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "tools/YeastStarterCalculator.h"
#include "tools/ui/ToolPages.h"

using namespace YeastStarterField;

namespace {
constexpr int kBatchHeading = 7719, kYeastHeading = 7720;
constexpr int kLiquidHeading = 7721, kDryHeading = 7722, kSlurryHeading = 7723;
constexpr int kOptionsCommand = 8004;
constexpr int kYeastOptionsPage = 7998;

// A headed row of two untitled groups side by side.
void PlacePair(wxSizer* column, SPanel* pane, BData* record, int heading, std::initializer_list<int> left,
               std::initializer_list<int> right) {
    auto row = pages::List(heading, wxHORIZONTAL);
    for (auto fields : {left, right}) {
        auto group = pages::Grid(0);
        pages::AddFields(*group, fields);
        row->AddGroup(group.release(), 0);
    }
    pages::Place(column, *row, pane, record);
}

wxSizer* YeastStarterLayout(SPanel* pane, BData* record, int) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto batch = pages::Grid(kBatchHeading);
    pages::AddFields(*batch, {Type, Volume, Og, CellsNeeded});
    pages::Place(top, *batch, pane, record);
    auto yeast = pages::Grid(kYeastHeading);
    pages::AddFields(*yeast, {Form, ViabilityFromDate, MadeDate, TypedViability});
    pages::Place(top, *yeast, pane, record);
    column->Add(top, 0, wxEXPAND);
    switch (record->GetInt(Form)) {
        case StarterYeastForm::Dry:
            PlacePair(column, pane, record, kDryHeading, {DryGrams, DryHydrate, Goferm}, {Dry5, Dry11});
            break;
        case StarterYeastForm::Slurry: {
            auto slurry = pages::Grid(kSlurryHeading);
            pages::AddFields(*slurry, {Slurry});
            AddCommandItem(slurry.get(), kOptionsCommand, 0);
            pages::Place(column, *slurry, pane, record);
            break;
        }
        default:
            PlacePair(column, pane, record, kLiquidHeading, {CellsPerPack, StarterVolume, StarterGravity, StirPlate},
                      {Packs, RawPacks, StarterExtract});
            break;
    }
    return column;
}

// While the viability comes from the date, an edit copies the computed viability into the typed
// one. Opening the view (every field at once) copies nothing, so that a view only looked at
// leaves the kept record as it was.
void YeastStarterUpdate(SPanel* pane, BData* record, int fieldId) {
    if (!record || !record->IsValid()) return;
    const bool fromDate = record->GetInt(ViabilityFromDate) != 0;
    pages::Enable(pane, record, MadeDate, fromDate);
    if (fromDate && fieldId != 0) {
        record->SetDouble(TypedViability, record->GetDouble(Viability));
        SDX to(pane);
        record->TransferToWindow(&to, TypedViability);
    }
    pages::Enable(pane, record, TypedViability, !fromDate);
    if (fieldId == Form) pane->rebuildRequested = true;
}

// The options may change the figures: the typed values go into the record first and every
// figure is shown again afterwards. A detached view has no options dialog of its own.
bool OnYeastStarterOptions(int, SPanel* pane, BData*) {
    pane->TransferData(true);
    if (wxTheApp && wxGetTopLevelParent(pane) == wxTheApp->GetTopWindow())
        GetPageServices().ShowOptions(kYeastOptionsPage);
    pane->TransferData(false);
    return true;
}
}  // namespace

void AttachYeastStarterPage() {
    pages::AttachPage(TypeId, YeastStarterLayout, YeastStarterUpdate);
    pages::AttachHandler(TypeId, kOptionsCommand, OnYeastStarterOptions);
}
