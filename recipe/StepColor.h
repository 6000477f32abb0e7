#pragma once

class BData;

// Colour tools: weight moves between light and dark fermentables while the gravity and the
// bitterness are kept.

// The lowest and highest colour (SRM) one step towards the target can reach. False when no step
// can move the colour (no grain can change it, no grain weight or no batch size).
bool GetColorStepRange(BData& recipe, double* low, double* high, double targetSrm);
// One colour step towards the target (inverse Morey formula, caps from max_in_batch, gravity
// kept with the fixed grains); returns the colour after it.
double StepRecipeColor(BData& recipe, double targetSrm);
// Up to 40 steps on two working duplicates; true when the colour ends within 0.049 SRM.
bool AdjustRecipeColor(BData& recipe, double targetSrm);
// The summed amount of the Grain records of a table.
double SumGrainAmount(const BData& table);
