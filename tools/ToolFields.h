#pragma once
// How the calculators' fields of one kind are stored, shown and checked: in the internal unit,
// shown in the unit the kind's option names, with the kind's validator.
#include "corekit/data/BField.h"

class BSchema;

namespace toolfields {
constexpr int kGravityOption = 7515;
constexpr int kTemperatureOption = 7516;
constexpr int kWeightOption = 7517;
constexpr int kVolumeOption = 7518;
constexpr int kPressureOption = 7522;
constexpr int kPrimingWeightOption = 7523;
constexpr int kRefractionOption = 7531;

void GravityUnits(BSchema* s, int id);
// A null validator leaves the field unchecked.
void TemperatureUnits(BSchema* s, int id, BFieldValidator validator);
void VolumeUnits(BSchema* s, int id);
void WeightUnits(BSchema* s, int id, int unitOption = kWeightOption);
void PercentUnits(BSchema* s, int id, int decimals);
// A result field and the getter that computes it.
struct Getter {
    int id;
    BFieldDoubleGetter get;
};
// A result: read-only, its getter run on every read.
void Computed(BSchema* s, int id, BFieldDoubleGetter getter);
}  // namespace toolfields
