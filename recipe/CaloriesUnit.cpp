/*
 * Fits the calories of a 12 oz serving, and their unit text, to the volume option.
 */
#include "recipe/CaloriesUnit.h"

#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"

double GetCaloriesUnit(wxString& unitText, double kcalPer12Oz) {
    const int unit = Corekit::GetOptions().GetInt(OptionId::VolumeUnit);
    if (unit == Unit::Ml || unit == Unit::L) {
        unitText = ResourceValue(CaloriesText::PerLitre);
        // Per ounce first, then times the ounces in a litre: 150 becomes about 423.
        return kcalPer12Oz / 12 * ConvertVolume(Unit::L, Unit::Oz, 1);
    }
    unitText = ResourceValue(CaloriesText::Per12Oz);
    return kcalPer12Oz;
}
