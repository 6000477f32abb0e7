#pragma once
#include <wx/string.h>

class BData;

// Mead nutrient additions, honey share, sulphite and sorbate of a recipe. Nutrient and
// sulphite amounts are grams, the SO2 figures ppm.
double TotalNutrientMethod0(BData& recipe);  // 9635: 0 unless the method is 0
double TotalNutrientMethod1(BData& recipe);  // 9636: 0 unless the method is 1
double NutrientAdditionMethod0(BData& recipe);  // 9637: one of four equal additions
double NutrientAdditionMethod1(BData& recipe);  // 9638
void NutrientText(BData& recipe, wxString& out);  // 9639
double HoneySharePct(BData& recipe);         // 9647
double RecommendedSo2(BData& recipe);        // 9662: free SO2 to aim for at the final pH
double So2Grams(BData& recipe);              // 9665: negative above the target
double SorbateGrams(BData& recipe);          // 9666
