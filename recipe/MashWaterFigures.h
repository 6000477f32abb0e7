#pragma once
#include <wx/string.h>

class BData;
class BSchema;

// The recipe's water and mash figures: the water's ions with and without the salt agents and
// their texts, alkalinity and hardness, the sulfate-to-chloride balance, the pH of the water, the
// grist and the mash, the acid to add, the best salt additions, the water's name, the grist's
// diastatic power, the tun volume the mash needs and the sparge steps.

// Sets their getters on the Recipe type.
void InstallMashWaterFigures(BSchema& recipe);

double RecipeWaterIon(BData& recipe, int fieldId);  // 9683 to 9688
double RecipeIonWithAgents(BData& recipe, int fieldId);  // 9689 to 9694, the mash agents
double RecipeAlkalinity(BData& recipe);  // 9701
double RecipeHardness(BData& recipe);  // 9702
double RecipeResidualAlkalinity(BData& recipe);  // 9368
double RecipeSulfateChloride(BData& recipe);  // 9703
double RecipeWaterPh(BData& recipe);  // 9436, 7 without water
double GristPh(BData& recipe);  // 9367, 7 without mash grain
double EstimatedMashPh(BData& recipe);  // 9369
double AdjustedMashPh(BData& recipe);  // 9717
double MashDiastaticPower(BData& recipe);  // 10169
double TunVolumeNeeded(BData& recipe);  // 8055, fl oz
void BaseWaterProfileText(BData& recipe, wxString& out);  // 9696
void WaterProfileText(BData& recipe, wxString& out);  // 9697
void SpargeProfileText(BData& recipe, wxString& out);  // 9962
void SulfateBalanceText(BData& recipe, wxString& out);  // 9705
void WaterColorRangeText(BData& recipe, wxString& out);  // 9704
void WaterNameText(BData& recipe, wxString& out);  // 9376
void SpargeStepsText(BData& recipe, wxString& out);  // 8202
