#pragma once
#include <wx/string.h>

class BData;

// The computed fields and unit callbacks of the Grain record type (GrainSchema.cpp declares
// them); the operations other code calls are in GrainSchema.h.

// Density of a juice (and of any non-grain for volumes): the yield read as degrees Plato, as
// specific gravity; 0 counts as 0.01 so that nothing divides by zero.
double GrainJuiceDensity(const BData& grain);
// Juice amounts are volumes in the user's volume unit; 0 keeps the field's weight unit.
int GrainAmountUnit(BData& grain);
double ConvertGrainAmount(BData& grain, int fieldId, int fromUnit, int toUnit, double value);
double ConvertYieldToPotential(BData& grain, int fieldId, int fromUnit, int toUnit, double value);

int GrainIsAcidMalt(BData& grain);
double GrainVolume(BData& grain);
int GrainPhaseKey(BData& grain);
int GrainIcon(BData& grain);
void GrainTipText(BData& grain, wxString& out);
void GrainLongName(BData& grain, wxString& out);
double GrainCost(BData& grain);
double GrainInventoryValue(BData& grain);
double GrainLibraryInventory(BData& grain);
