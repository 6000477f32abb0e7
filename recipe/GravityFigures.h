#pragma once

class BData;

// Gravity and colour figures of a recipe. Gravities are SG, points are (SG - 1) x 1000 per US
// gallon times gallons, colour is SRM. Without an ingredient table each asserts (through
// RecipeIngredients) and gives its neutral value.

// Points of the grains whose phase is highestPhase or lower, or sparge, at the recipe's
// brewhouse efficiency.
double GravityPointsUpToPhase(BData& recipe, int highestPhase);
// Points left after fermentation at the apparent attenuation (percent), over every grain.
double FinalGravityPoints(BData& recipe, double attenuationPct);

// The mash temperature the attenuation follows: the step nearest the reference option, except
// that once a step at 139 F or more below the reference is taken, steps above it are passed
// over. The reference when the mash or its steps are missing.
double AttenuationMashTemp(BData& recipe);

// The getters of the recipe's computed fields.
double EstimatedOg(BData& recipe);           // 7180
double EstimatedColor(BData& recipe);        // 7177, Morey
double EstimatedFg(BData& recipe);           // 7181
double OneThirdBreak(BData& recipe);         // 9789
double TwoThirdBreak(BData& recipe);         // 9790
double HalfBreak(BData& recipe);             // 9791
double PreBoilOg(BData& recipe);             // 7188
double PostMashOg(BData& recipe);            // 9320
double EstMashEfficiency(BData& recipe);     // 7283
double MashEfficiency(BData& recipe);        // 7284
double ActualEfficiency(BData& recipe);      // 7288
