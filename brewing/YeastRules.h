#pragma once
#include <wx/string.h>

class BData;

// The computed fields of the Yeast record type (YeastSchema.cpp declares them).
int YeastPhaseKey(BData& yeast);
double YeastCost(BData& yeast);
double YeastInventoryValue(BData& yeast);
double YeastLibraryInventory(BData& yeast);
double YeastAttenuation(BData& yeast);
double YeastTime(BData& yeast);
double YeastViabilityPct(BData& yeast);
double ViableCellsFunc(BData& yeast);
void YeastTipText(BData& yeast, wxString& out);
void YeastLongName(BData& yeast, wxString& out);
void YeastTypeText(BData& yeast, wxString& out);
void YeastAmountIsWeight(BData& yeast, wxString& out);
