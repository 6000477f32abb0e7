#pragma once
#include <cstdint>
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
// Percent alive of yeast made at madeMs, read at nowMs: the starting viability until a whole day
// has passed, then falling by lossPer30DaysPct every 30 whole days, never below 5. The Yeast
// record and the yeast starter calculator share it.
double StoredYeastViabilityPct(double initialPct, double lossPer30DaysPct, int64_t madeMs, int64_t nowMs);
double ViableCellsFunc(BData& yeast);
void YeastTipText(BData& yeast, wxString& out);
void YeastLongName(BData& yeast, wxString& out);
void YeastTypeText(BData& yeast, wxString& out);
void YeastAmountIsWeight(BData& yeast, wxString& out);
