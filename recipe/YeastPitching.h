#pragma once
#include <wx/string.h>

class BData;

// How much yeast a recipe needs and how to grow it: cells in billions, inoculation rates in
// billions per litre of starter, volumes in fl oz. Only the primary yeasts (those not added to
// the secondary) count. The starter growth and pack counts are the shared starter model's
// (brewing/StarterModel.h), so the recipe and the starter calculator agree.

// Cells per unit of yeast amount: the packs' cells over their amount; 100 when either is 0
// or less, 0 without an ingredient table.
double CalcCellsPerYeastUnit(BData& recipe);
// The primary yeasts' amount; 1 when it is 0, 0 without an ingredient table.
double SumPrimaryYeastAmount(BData& recipe);
// The primary yeasts' mean viability (percent); 98 without one, 0 without an ingredient table.
double AverageYeastViability(BData& recipe);
// The cells base grows to in a starter of that inoculation rate, on the recipe's stir plate
// or not; a stir plate grows at most six-fold. base itself when the rate is 0 or less.
double StarterCells(BData& recipe, double base, double inoculationRate);
// The two recommended starter steps (fl oz): answers the first, sets the second.
double CalcTwoStepStarter(BData& recipe, double& secondStep);

int YeastFormOfRecipe(BData& recipe);            // 9551
int BeerType(BData& recipe);                     // 8162
double CellsNeeded(BData& recipe);               // 8151
double CellsNoStarter(BData& recipe);            // 8152
double YeastInoculation(BData& recipe);          // 8163
double CellsWithStarter(BData& recipe);          // 8153
double SecondYeastInoculation(BData& recipe);    // 9983
double CellsWithSecondStarter(BData& recipe);    // 9982
double PacksNoStarter(BData& recipe);            // 8156
double PacksWithStarter(BData& recipe);          // 8157
double YeastDryGrams(BData& recipe);             // 9435
double DryYeastPacks(BData& recipe);             // 8158
double DryYeastFiveGramPacks(BData& recipe);     // 9555
double RehydrationNutrient(BData& recipe);       // 9554
double RehydrationWater(BData& recipe);          // 8159
double RecommendedStarterSize(BData& recipe);    // 8160
double RecommendedFirstStep(BData& recipe);      // 9985
double RecommendedSecondStep(BData& recipe);     // 9986
void YeastStarterText(BData& recipe, wxString& out);  // 8161
