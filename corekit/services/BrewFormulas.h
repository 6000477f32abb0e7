#pragma once

// Brewing formulas shared by the recipe model and the calculators. Gravities are specific
// gravities (1.050), extracts degrees Plato, alcohol and attenuation in percent.

// Calories of a 12 US fl oz serving; the total is their sum.
double AlcoholCalories(double og, double fg);
double ExtractCalories(double og, double fg);

// realExtract, when given, receives RE.
double AlcoholByWeight(double og, double fg, double* realExtract = nullptr);
double AlcoholByVolume(double og, double fg);
// originalExtract, when given, receives OE.
double RealExtract(double og, double fg, double* originalExtract = nullptr);
// ratio, when given, receives RE / D.
double RealAttenuation(double og, double fg, double* ratio = nullptr);
double ApparentAttenuation(double og, double fg);

// The final gravity between fgStart and 1.18 whose ABV is within 0.04 of the target (bisection).
double FinalGravityForAbv(double og, double fgStart, double targetAbv);

// Alpha acid left after storage: hsi is the percent lost in 180 days at 68 F (at most 99 counts).
double HopAlphaAfterStorage(double alpha, double hsi, double tempF, double days, double storageFactor);
