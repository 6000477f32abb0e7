/*
 * Gives a calculator's field its internal unit, the option that picks its display unit, and its
 * validator; the field must already be in the schema, except for Computed, which adds it.
 */
#include "tools/ToolFields.h"

#include "brewing/Kettlewise.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

namespace toolfields {
void GravityUnits(BSchema* s, int id) {
    s->SetUnitOptions(id, UnitClass::Gravity, Unit::SG, kGravityOption, 0);
    s->SetValidator(id, Kettlewise::ValidateGravity);
}

void TemperatureUnits(BSchema* s, int id, BFieldValidator validator) {
    s->SetUnitOptions(id, UnitClass::Temperature, Unit::F, kTemperatureOption, 0);
    if (validator) s->SetValidator(id, validator);
}

void VolumeUnits(BSchema* s, int id) {
    s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, kVolumeOption, 0);
    s->SetValidator(id, Kettlewise::ValidateAmount);
}

void WeightUnits(BSchema* s, int id, int unitOption) {
    s->SetUnitOptions(id, UnitClass::Weight, Unit::Oz, unitOption, 0);
    s->SetValidator(id, Kettlewise::ValidateWeight);
}

// The % is only a text after the number, so no conversion takes place: 4 is stored as 4, not 0.04.
void PercentUnits(BSchema* s, int id, int decimals) {
    s->SetUnitsText(id, "%", decimals);
    s->SetValidator(id, Kettlewise::ValidatePercent);
}

void Computed(BSchema* s, int id, BFieldDoubleGetter getter) { s->AddComputedDoubleRid(id, getter, FieldSystem); }
}  // namespace toolfields
