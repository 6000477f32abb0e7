#pragma once
#include <wx/string.h>

// A water-to-grain ratio (fluid ounces per ounce) in the unit the user reads: l/kg when mash
// water is shown in ml or L, else qt/lb. Also gives the decimals to show it with.
double ConvertMashThickness(wxString& unitTextOut, int& decimalsOut, double ratio);
