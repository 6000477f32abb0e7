#pragma once
#include <wx/string.h>

class BData;

// Small figures of the recipe that lists, tips, reports and BeerXML export show. Each is
// worked out afresh on every read.

void RecipeTipText(BData& recipe, wxString& out);  // 8543: "name (type)" and the taste notes
int HasBoilIngredientsFlag(BData& recipe);          // 9558
int HasSteepIngredients(BData& recipe);             // 9559: a grain is steeped
void IbuMethodName(BData& recipe, wxString& out);   // 8498: the bitterness model (option 7544)
double PrimingSugarEquivalent(BData& recipe);       // 7337
double KegPrimingFactor(BData& recipe);             // 7338
void ForcedCarbonationText(BData& recipe, wxString& out);  // 7339: "TRUE" for gas pressure
// 7340 and 9156: how the beer is carbonated, with the planned (7303) or measured (9157) amount.
void CarbonationUsedText(BData& recipe, wxString& out);
void CarbonationActualText(BData& recipe, wxString& out);
// 10243: alcohol by volume from the measured gravity drop by the UK excise table.
double CalcUkAbv(BData& recipe);
