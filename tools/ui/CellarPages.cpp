// The pages of volume by weight, hop ageing, attenuation and carbonation. The hop page takes a
// hop from the library; the attenuation page keeps the calories' unit label in step with the
// volume option.
#include <wx/sizer.h>

#include "brewing/Kettlewise.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "documents/InventoryMatching.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolPages.h"

namespace {
constexpr int kHopsTable = 7403;
constexpr int kHopPicker = 7445;
constexpr double kPickerAmount = 640;
// The library hop's fields the calculator takes.
constexpr int kHopName = 6859, kHopAlpha = 6863, kHopStorageIndex = 6867;

wxSizer* WeightVolLayout(SPanel* pane, BData* record, int) {
    using namespace WeightVolField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto weights = pages::Grid(7774);
    pages::AddFields(*weights, {Full, Empty, Gravity});
    pages::Place(column, *weights, pane, record);
    auto result = pages::Grid(7775);
    pages::AddFields(*result, {Volume});
    pages::Place(column, *result, pane, record);
    return column;
}

wxSizer* HopAgeLayout(SPanel* pane, BData* record, int) {
    using namespace HopAgeField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto hop = pages::Grid(6601);
    pages::AddFields(*hop, {Name, Alpha, StorageIndex});
    AddCommandItem(hop.get(), HopAgeCommand::ChooseHop, 0);
    pages::Place(column, *hop, pane, record);
    auto storage = pages::Grid(6602);
    pages::AddFields(*storage, {Months, Temperature, Storage});
    pages::Place(column, *storage, pane, record);
    auto result = pages::Grid(6603);
    pages::AddFields(*result, {AlphaLeft});
    pages::Place(column, *result, pane, record);
    return column;
}

// The picker fills a new hop record from the library; the calculator copies what it needs and
// the record goes. Cancel has freed the record already and changes nothing.
bool OnHopAgeChooseHop(int, SPanel* pane, BData* record) {
    using namespace HopAgeField;
    if (!record || !record->IsValid()) return true;
    wxString title;
    GetResourceText(kHopPicker, Fid::ResShortName, title);
    pane->TransferData(true);
    BDb* db = record->GetDb();
    BData library = RootTableOf(db, kHopsTable);
    const int picked = Kettlewise::AddIngredientDialog(pane, &library, kHopsTable, kHopPicker, title,
                                                       db->NewRecordById(kHopsTable), kPickerAmount, nullptr, true);
    if (picked <= 0) return true;
    BData hop(db, picked);
    record->SetString(Name, hop.GetStringValue(kHopName));
    record->SetDouble(Alpha, hop.GetDouble(kHopAlpha));
    record->SetDouble(StorageIndex, hop.GetDouble(kHopStorageIndex));
    pane->TransferData(false);
    hop.Delete();
    return true;
}

wxSizer* AttenuationLayout(SPanel* pane, BData* record, int) {
    using namespace AttenuationField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto gravities = pages::Grid(6589);
    pages::AddFields(*gravities, {Og, Fg});
    pages::Place(top, *gravities, pane, record);
    auto extracts = pages::Grid(8228);
    pages::AddFields(*extracts, {OriginalExtract, ApparentExtract, RealExtract});
    pages::Place(top, *extracts, pane, record);
    column->Add(top, 0, wxEXPAND);
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto alcohol = pages::Grid(6590);
    pages::AddFields(*alcohol, {Abv, Abw});
    pages::Place(middle, *alcohol, pane, record);
    auto attenuation = pages::Grid(6591);
    pages::AddFields(*attenuation, {Apparent, Real});
    pages::Place(middle, *attenuation, pane, record);
    column->Add(middle, 0, wxEXPAND);
    auto calories = pages::Grid(6592);
    pages::AddFields(*calories, {Calories, AlcoholCalories});
    pages::Place(column, *calories, pane, record);
    return column;
}

// The calories' getters set their unit text from the volume option; reading them first makes
// the labels follow an option changed anywhere since the last update.
void AttenuationUpdate(SPanel* pane, BData* record, int) {
    using namespace AttenuationField;
    if (!record || !record->IsValid()) return;
    for (int id : {Calories, AlcoholCalories}) {
        record->GetDouble(id);
        record->SetUnitsLabel(pane, id);
    }
}

wxSizer* CarbonationLayout(SPanel* pane, BData* record, int) {
    using namespace CarbonationToolField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto beer = pages::Grid(6543);
    pages::AddFields(*beer, {Volumes, Temperature, Volume});
    pages::Place(column, *beer, pane, record);
    auto keg = pages::Grid(6544);
    pages::AddFields(*keg, {Pressure, Half});
    pages::Place(column, *keg, pane, record);
    auto priming = pages::Grid(6545);
    pages::AddFields(*priming, {Base, Scaled, Reduced});
    pages::Place(column, *priming, pane, record);
    return column;
}
}  // namespace

void AttachCellarPages() {
    pages::AttachPage(ToolId::WeightVol, WeightVolLayout, nullptr);
    pages::AttachPage(ToolId::HopAge, HopAgeLayout, nullptr);
    pages::AttachHandler(ToolId::HopAge, HopAgeCommand::ChooseHop, OnHopAgeChooseHop);
    pages::AttachPage(ToolId::Attenuation, AttenuationLayout, AttenuationUpdate);
    pages::AttachPage(ToolId::Carbonation, CarbonationLayout, nullptr);
}
