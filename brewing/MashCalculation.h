#pragma once

class BData;

// The mash calculation: fills every step's context fields and computes the infusion
// temperatures and decoction amounts, in the normal mode or in brew-in-a-bag mode. Values in
// fluid ounces, ounces and degrees F.

// The getter of the mash's 7170: recalculates the steps; reads 0.
double RecalcMash(BData& mash);
// The brew-in-a-bag pass: the total water is fixed and the first step takes what the later
// infusions leave.
void RecalcMashFullVolume(BData& mash);
// Sets the grain weight (scaling the infusions in the normal mode) and recalculates; answers 0.
double SetMashGrainWeight(BData& mash, double grainOz);

// Getters of the totals.
double GetMashTotalWater(BData& mash);
double GetMashVolume(BData& mash);
int GetMashStepCount(BData& mash);
double GetMashThickness(BData& mash);  // litres per kilogram
