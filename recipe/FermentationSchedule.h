#pragma once
#include <cstdint>
#include <wx/string.h>

class BData;

// The fermentation schedule of a recipe's age profile and its fermentables by the phase they go
// in (fl oz, oz). Dates are milliseconds since 1970; a schedule step adds whole calendar days,
// keeping the time of day across a daylight-saving change.

// The sum of a field over the recipe's Grain records of one phase (GrainPhase); 0 when none.
double SumGrainPhaseField(BData& recipe, int phase, int fieldId);

// The date days later, in whole calendar days: (days + 0.1) truncated.
int64_t AddScheduleDays(int64_t dateMs, double days);

int FermentationStages(BData& recipe);  // 7330
void PrimaryStepText(BData& recipe, wxString& out);    // 8440
void SecondaryStepText(BData& recipe, wxString& out);  // 8441
void TertiaryStepText(BData& recipe, wxString& out);   // 8442
void BulkAgeStepText(BData& recipe, wxString& out);    // 10007
int64_t SecondaryDate(BData& recipe);  // 7358
int64_t TertiaryDate(BData& recipe);   // 7359
int64_t BulkAgeDate(BData& recipe);    // 10002
int64_t BottlingDate(BData& recipe);   // 7360
int64_t EndDate(BData& recipe);        // 7361

double BottlingVolume(BData& recipe);      // 7304
double SteepGrainWeight(BData& recipe);    // 9524
double SteepGrainVolume(BData& recipe);    // 9525
double BoilFermWeight(BData& recipe);      // 9526
double BoilFermVolume(BData& recipe);      // 9527
double SteepVolume(BData& recipe);         // 9530
double BoilWaterAdd(BData& recipe);        // 9529
double PrimaryFermWeight(BData& recipe);   // 9534
double PrimaryFermVolume(BData& recipe);   // 9535
double PrimaryWaterAdd(BData& recipe);     // 9536
double SecondaryFermWeight(BData& recipe); // 9537
double SecondaryFermVolume(BData& recipe); // 9538
