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

// The same rules on plain values, which the mead and sulfite calculators share with the recipe.
// Volumes are fluid ounces; yeast factor 0, 1 or 2 is a low, medium or high nutrient demand.
double MeadNutrientTotal(int method, double og, double volumeFlOz, int yeastFactor);  // 0 or 1
double SulfiteGramsFor(double volumeFlOz, double freeSo2Ppm, double targetSo2Ppm);
double SorbateGramsFor(double volumeFlOz);
double FreeSo2ForPh(double ph);
