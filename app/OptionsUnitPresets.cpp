// The three unit presets of the units page: metric, US and imperial units in one click.
#include "app/KWOptionsData.h"
#include "app/OptionsPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
constexpr int kMetric = 7948;
constexpr int kUs = 7949;
constexpr int kImperial = 7950;

// One row of the unit table: a field and the unit each preset gives it.
struct UnitSetting {
    int field;
    int metric, us, imperial;  // Unit::None: the preset leaves the field alone
};

// In the order the presets set them.
constexpr UnitSetting kUnitSettings[] = {
    {7912, Unit::L, Unit::Gal, Unit::ImpGal},  {7913, Unit::Kg, Unit::Lb, Unit::Lb},
    {7915, Unit::G, Unit::Oz, Unit::Oz},       {7914, Unit::Ml, Unit::Ml, Unit::Ml},
    {7916, Unit::L, Unit::Qt, Unit::ImpQt},    {7917, Unit::C, Unit::F, Unit::F},
    {7918, Unit::KPA, Unit::PSI, Unit::PSI},   {7919, Unit::SG, Unit::SG, Unit::SG},
    {7920, Unit::EBC, Unit::SRM, Unit::SRM},   {9804, Unit::M, Unit::None, Unit::None},
    {7921, Unit::Brix, Unit::Brix, Unit::Brix}, {9804, Unit::None, Unit::Ft, Unit::None},
};

// One row of the plain amounts, held as doubles because 8617 takes 0.5 under the metric preset.
struct AmountSetting {
    int field;
    double metric, us, imperial;
};
constexpr AmountSetting kAmountSettings[] = {{8616, 10, 1, 1}, {8617, 0.5, 1, 1}, {8620, 1, 0, 0}};

// Every id other than the metric and US ones falls through to the imperial value, so the caller
// has to check the id first.
template <typename T>
T ForPreset(int preset, T metric, T us, T imperial) {
    return preset == kMetric ? metric : preset == kUs ? us : imperial;
}
}  // namespace

bool OnUnitPreset(int controlId, SPanel* pane, BData* record) {
    if (controlId == kMetric || controlId == kUs || controlId == kImperial) {
        for (const UnitSetting& s : kUnitSettings) {
            const int unit = ForPreset(controlId, s.metric, s.us, s.imperial);
            // Field 9804 has two rows: metric takes Unit::M from the first and skips the second,
            // US skips the first and takes Unit::Ft from the second.
            if (unit != Unit::None) SetUnitChoice(*record, s.field, unit);
        }
        for (const AmountSetting& s : kAmountSettings) {
            const double amount = ForPreset(controlId, s.metric, s.us, s.imperial);
            // The record's own field type picks the setter. The cast for the other types drops the
            // fraction, so 0.5 would be stored as 0.
            if (record->GetFieldType(s.field) == FieldDouble)
                record->SetDouble(s.field, amount);
            else
                record->SetInt(s.field, static_cast<int>(amount));
        }
        pane->TransferData(false);
        return true;
    }
    // Any other control gets the same transfer without a unit or amount being set, and the false
    // result tells the caller that no preset was applied.
    pane->TransferData(false);
    return false;
}
}  // namespace optionspages
