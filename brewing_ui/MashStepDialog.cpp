// The dialog of one mash step: name and type, temperature and times, the water and its
// infusion temperature, and the step's error text. The update keeps the ratio, the amount and
// the infusion temperature in step with each other while the brewer types.
#include <cmath>
#include <wx/sizer.h>

#include "brewing/MashStepSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

using namespace MashStepField;

namespace {
constexpr int kStepHeading = 6702, kTimesHeading = 6703, kWaterHeading = 6701;

wxSizer* StepLayout(SPanel* pane, BData* step, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    auto name = pages::Grid(kStepHeading);
    pages::AddFields(*name, {Name, StepType});
    pages::Place(box, *name, pane, step);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Temperature, hold and ramp side by side: one row of label and control pairs.
    SGroup times(1, 6, ResourceText(kTimesHeading).wc_str(), SGroup::TwoColumns);
    pages::AddFields(times, {StepTemp, StepTime, RampTime});
    pages::Place(row, times, pane, step);
    auto water = pages::Grid(kWaterHeading);
    pages::AddFields(*water, {InfuseAmount});
    pages::AddFields(*water, {WaterGrainRatio}, FieldAlignRight);
    pages::AddFields(*water, {InfuseTemp});
    // Only the first step of a mash whose equipment adds water carries an addition.
    if (std::fabs(step->GetDouble(Addition)) >= 0.0001) pages::AddFields(*water, {Addition});
    pages::Place(row, *water, pane, step);
    box->Add(row, 0, wxEXPAND, 0);

    auto error = pages::List(0);
    pages::AddFields(*error, {ErrorText}, FieldCentre);
    pages::Place(box, *error, pane, step);
    return box;
}

void ShowAgain(SPanel* pane, BData* step, int fieldId) {
    SDX to(pane);
    step->TransferToWindow(&to, fieldId);
}

void StepUpdate(SPanel* pane, BData* step, int fieldId) {
    pages::Enable(pane, step, InfuseTemp, true);
    // The ratio follows the amount and the amount the ratio.
    if (fieldId == InfuseAmount) ShowAgain(pane, step, WaterGrainRatio);
    if (fieldId == WaterGrainRatio) ShowAgain(pane, step, InfuseAmount);
    step->SetUnitsLabel(pane, WaterGrainRatio);
    const int type = step->GetInt(StepType);
    // A decoction draws mash off instead of adding water.
    BData::SetFieldReadOnly(pane, InfuseAmount, type == MashStepType::Decoction);
    CalcStepInfusionTemp(*step);
    pages::Enable(pane, step, InfuseTemp, type == MashStepType::Infusion);
    ShowAgain(pane, step, InfuseTemp);
    ShowAgain(pane, step, ErrorText);
}
}  // namespace

void AttachMashStepDialog() { pages::AttachPage(TypeId, StepLayout, StepUpdate); }
