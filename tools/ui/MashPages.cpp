// The mash calculators' pages: infusion, mash adjustment, decoction and mash pH. The infusion
// shows the water already in the mash only when infusing into one; each thickness label follows
// the mash-water unit as soon as the value is computed again.
#include <memory>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "tools/ToolIds.h"
#include "tools/ui/ToolPages.h"

namespace {
// A thickness getter writes the record type's units text; reading it first lets the label show
// the unit of a mash-water option changed anywhere since.
void ShowThicknessUnits(SPanel* pane, BData* record, int thicknessId) {
    record->GetDouble(thicknessId);
    record->SetUnitsLabel(pane, thicknessId);
}

// Read before the controls are built, so the label starts with the unit of the option as it is
// now (the decoction's type starts without a units text).
void ReadThickness(BData* record, int thicknessId) { record->GetDouble(thicknessId); }

void Stack(wxSizer* column, SPanel* pane, BData* record, int headingRid, std::initializer_list<int> fields) {
    auto group = pages::Grid(headingRid);
    pages::AddFields(*group, fields);
    pages::Place(column, *group, pane, record);
}

bool IntoMash(const BData* record) { return record->GetInt(InfusionField::Calculation) == InfusionField::IntoMash; }

wxSizer* InfusionLayout(SPanel* pane, BData* record, int) {
    using namespace InfusionField;
    ReadThickness(record, Thickness);
    auto* column = new wxBoxSizer(wxVERTICAL);
    Stack(column, pane, record, 6527, {Calculation, Target, Water});
    auto mash = pages::Grid(6528);
    if (IntoMash(record)) pages::AddFields(*mash, {MashWater});
    pages::AddFields(*mash, {GrainTemp, Grain, Tun, TunHeat});
    pages::Place(column, *mash, pane, record);
    Stack(column, pane, record, 6529, {WaterTemp, Total, Thickness});
    return column;
}

void InfusionUpdate(SPanel* pane, BData* record, int fieldId) {
    using namespace InfusionField;
    if (!record || !record->IsValid()) return;
    if (fieldId == Calculation) pane->rebuildRequested = true;
    pages::Enable(pane, record, MashWater, IntoMash(record));
    ShowThicknessUnits(pane, record, Thickness);
}

wxSizer* MashAdjustLayout(SPanel* pane, BData* record, int) {
    using namespace MashAdjustField;
    ReadThickness(record, Thickness);
    auto* column = new wxBoxSizer(wxVERTICAL);
    Stack(column, pane, record, 7771, {Target});
    Stack(column, pane, record, 7772, {Water, Grain, MashTemp, Tun, TunHeat});
    Stack(column, pane, record, 7773, {WaterTemp, Added, Thickness});
    return column;
}

void MashAdjustUpdate(SPanel* pane, BData* record, int) {
    if (record && record->IsValid()) ShowThicknessUnits(pane, record, MashAdjustField::Thickness);
}

wxSizer* DecoctionLayout(SPanel* pane, BData* record, int) {
    using namespace DecoctionField;
    ReadThickness(record, Thickness);
    auto* column = new wxBoxSizer(wxVERTICAL);
    Stack(column, pane, record, 7768, {Target});
    Stack(column, pane, record, 7769, {Water, Grain, MashTemp, Tun, TunHeat, BoilTemp});
    Stack(column, pane, record, 7770, {Pulled, Thickness});
    return column;
}

void DecoctionUpdate(SPanel* pane, BData* record, int) {
    if (record && record->IsValid()) ShowThicknessUnits(pane, record, DecoctionField::Thickness);
}

wxSizer* MashPhLayout(SPanel* pane, BData* record, int) {
    using namespace MashPhField;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto water = std::make_unique<SGroup>(1, 2, ResourceText(9246).wc_str(), 0);
    auto mash = pages::Grid(0);
    pages::AddFields(*mash, {MashWater, Grain});
    water->AddGroup(mash.release(), 0);
    auto sparge = pages::Grid(0);
    pages::AddFields(*sparge, {SpargeWater, SpargePh, Bicarbonate});
    water->AddGroup(sparge.release(), 0);
    pages::Place(column, *water, pane, record);
    auto ph = pages::List(9254, wxHORIZONTAL);
    pages::AddFields(*ph, {PhBefore, Target});
    pages::Place(column, *ph, pane, record);
    auto acid = pages::Grid(0);
    pages::AddFields(*acid, {Model, Acid, Strength});
    pages::AddFields(*acid, {MashAcid, SpargeAcid}, pages::kReadOnly);
    pages::Place(column, *acid, pane, record);
    return column;
}

// Each acid comes at its usual strength; without an acid the strength stays as typed.
void MashPhUpdate(SPanel* pane, BData* record, int fieldId) {
    using namespace MashPhField;
    if (!record || !record->IsValid() || fieldId != Acid) return;
    double strength = 0;
    switch (record->GetInt(Acid)) {
        case Lactic: strength = 88; break;
        case Phosphoric: strength = 10; break;
        case AcidMalt: strength = 2; break;
        default: return;
    }
    pane->TransferData(true);  // what was typed elsewhere is kept
    record->SetDouble(Strength, strength);
    pages::ShowValues(pane);
}
}  // namespace

void AttachMashToolPages() {
    pages::AttachPage(ToolId::Infusion, InfusionLayout, InfusionUpdate);
    pages::AttachPage(ToolId::MashAdjust, MashAdjustLayout, MashAdjustUpdate);
    pages::AttachPage(ToolId::Decoction, DecoctionLayout, DecoctionUpdate);
    pages::AttachPage(ToolId::MashPh, MashPhLayout, MashPhUpdate);
}
