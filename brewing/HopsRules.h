#pragma once
#include <wx/string.h>

class BData;

// The computed fields and unit callbacks of the Hops record type (HopsSchema.cpp declares them).

// Extracts (CO2 and iso) are measured in millilitres; 0 keeps the field's weight unit.
int HopAmountUnit(BData& hop);
// Prices per the hop price unit when hop prices per 100 g are on; 0 keeps the hop weight unit.
int HopPriceUnit(BData& hop);
double HopTimeMinutes(BData& hop);
int HopPhaseKey(BData& hop);
void HopTipText(BData& hop, wxString& out);
void HopLongName(BData& hop, wxString& out);
// Its time with units: a dry hop's days, any other hop's boil minutes.
void HopDisplayTime(BData& hop, wxString& out);
void HopAlphaNote(BData& hop, wxString& out);
void HopTypeText(BData& hop, wxString& out);
double HopCost(BData& hop);
double HopInventoryValue(BData& hop);
double HopLibraryInventory(BData& hop);
