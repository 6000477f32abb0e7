#pragma once
#include <wx/string.h>

class BData;

// Water volumes of a brew day and small recipe figures (fl oz and oz, as stored). Each getter
// computes afresh from the recipe and its own equipment, mash and ingredients.

// The weight of the mashable grains (Grain and Adjunct) added at the sparge. 0, with an
// assertion, without an ingredient table.
double SpargeGrainWeight(BData& recipe);

// Beer recipes always boil; a cider, mead or wine boils when its equipment is a boiling one
// of those kinds or a fermentable goes into the boil.
bool HasBoilIngredients(BData& recipe);

double GrainAbsorb(BData& recipe);         // 8195
double SpargeAbsorb(BData& recipe);        // 10135
double BiabMashVolume(BData& recipe);      // 8196
double SpargeVolume(BData& recipe);        // 7274
double TotalWater(BData& recipe);          // 8356
double WaterIngredientVolume(BData& recipe);  // 9674
double MashWaterAvailable(BData& recipe);  // 8357
double PostBoilVolume(BData& recipe);      // 8358
double StarterDme(BData& recipe);          // 9188
double SecondStarterDme(BData& recipe);    // 9980
int BatchAge(BData& recipe);               // 9485, whole days
void CarbonationAmountText(BData& recipe, wxString& out);        // 7303
void ActualCarbonationAmountText(BData& recipe, wxString& out);  // 9157
void ClubText(BData& recipe, wxString& out);     // 7952
void AddressText(BData& recipe, wxString& out);  // 7951
void PhoneText(BData& recipe, wxString& out);    // 7954
void EmailText(BData& recipe, wxString& out);    // 7953
void PrimaryYeastName(BData& recipe, wxString& out);  // 8803
