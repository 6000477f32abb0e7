#pragma once
#include <wx/string.h>

class BData;

// Small recipe operations that figures, panes and the document share.

// The mash efficiency (percent) that the gravity og (SG; 0 or less: the estimated original
// gravity) implies in volumeFlOz of wort: the points of the mashed grains against the gravity
// left once the other fermentables' points are taken off; with mashPhasesOnly, only the grains
// of the mash and sparge count and nothing is taken off. 0 for a recipe without a mash and for
// a gravity that the other fermentables alone exceed.
double CalcMashEfficiencyForOg(BData& recipe, bool mashPhasesOnly, double og, double volumeFlOz);

// The carbonation amount as text: the keg pressure in the pressure unit (option 7522), or the
// priming sugar for volumeFlOz of beer in the small-weight unit (option 7523), two decimals and
// the unit's name. Empty without a carbonation profile.
void FormatCarbonationAmount(BData& recipe, wxString& out, double volumeFlOz);

// A copied or archived recipe has never been taken from inventory: its inventory date goes back
// to 1 February 1992, local midnight, the date that means never. Other records stay as they are.
void ResetInventoryDate(BData& record);

// The record is a Yeast: the starter pane's list filter.
bool IsYeastRecord(const BData& record);
