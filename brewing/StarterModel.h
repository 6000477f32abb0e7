#pragma once

// How many yeast packs and how large a starter a batch needs. Cells are counted in billions,
// inoculation rates in millions of cells per millilitre, volumes in fluid ounces. The recipe
// and the yeast starter calculator both call these, so their figures agree.

struct StarterGrowthRow {
    double inoculationRate;
    double growthFactor;
};

// Rates fall and growth factors rise down the table; a row with rate 0 ends it.
extern const StarterGrowthRow StarterGrowthTable[9];

double CalcCellsNeeded(double pitchRate, double volumeFlOz, double og);
double CalcYeastPacks(bool stirPlate, double cellsNeeded, double cellsPerPack);
double CalcStarterSizeAndPacks(bool stirPlate, double& packsOut, double cellsNeeded, double cellsPerPack);
double CalcYeastStarterSize(double growth, double cellsPerPack, double packs);
double CalcYeastStarter(bool stirPlate, double cellsNeeded, double cellsPerPack, double packs);
double GetStarterInoculationRate(double growth);
double GetStarterGrowthFactor(double inoculationRate);
