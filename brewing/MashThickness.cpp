/*
 * Converts a water-to-grain ratio for display, letting the mash water unit option choose between
 * metric and US figures.
 */
#include "brewing/MashThickness.h"

#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"

double ConvertMashThickness(wxString& unitTextOut, int& decimalsOut, double ratio) {
    BData& options = Corekit::GetOptions();
    decimalsOut = options.GetInt(OptionId::MashThicknessDecimals);
    int waterUnit = options.GetInt(OptionId::MashWaterUnit);
    if (waterUnit == Unit::Ml || waterUnit == Unit::L) {
        unitTextOut = "l/kg";
        // A ratio of 2.5 becomes about 2.61 l/kg: times 35.27 ounces per kilogram, over 33.81
        // fluid ounces per litre.
        return ratio * ConvertWeight(Unit::Kg, Unit::Oz, 1) / ConvertVolume(Unit::L, Unit::FlOz, 1);
    }
    unitTextOut = "qt/lb";
    return ratio * 16 / 32;  // ounces per pound over fluid ounces per quart
}
