#pragma once
#include <wx/string.h>

// Calories of a 12 US fl oz serving in the unit the volume option shows: per litre when
// volumes are shown in millilitres or litres ("kcal/l"), else unchanged ("kcal/12oz").
double GetCaloriesUnit(wxString& unitText, double kcalPer12Oz);

// The ids of the two unit texts in the Strings resources.
namespace CaloriesText {
constexpr int PerLitre = 10501;
constexpr int Per12Oz = 10502;
}  // namespace CaloriesText
