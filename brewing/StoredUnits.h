#pragma once
#include "corekit/services/Units.h"

// Between the stored units (ounces, fluid ounces, degrees F) and the metric units the brewing
// formulas compute in.
namespace StoredUnits {
inline double KgFromOz(double ounces) { return ConvertWeight(Unit::Oz, Unit::Kg, ounces); }
inline double LitresFromFlOz(double fluidOunces) { return ConvertVolume(Unit::FlOz, Unit::L, fluidOunces); }
inline double FlOzFromLitres(double litres) { return ConvertVolume(Unit::L, Unit::FlOz, litres); }
inline double CFromF(double fahrenheit) { return ConvertTemperature(Unit::F, Unit::C, fahrenheit); }
inline double FFromC(double celsius) { return ConvertTemperature(Unit::C, Unit::F, celsius); }
}  // namespace StoredUnits
