#pragma once
#include <wx/string.h>

class BData;

// Getters of computed string fields shared by the ingredient record types. The documents
// subsystem calls them too (docs/ARCHITECTURE.md).

// "-": a generic column that means nothing for the record's type (volume, colour, percent...).
void GetDashText(BData& record, wxString& out);

// The text of the brewing phase that the record's brewing-order key (GenericId::Phase) falls in.
void GetPhaseString(BData& record, wxString& out);
// The resource text id of a brewing-order key: 2000s water (and every key of 0 or below),
// 3000-3499 mash, 3500s steep and sparge, 4000s first wort, 5000s boil, 6000s after the boil,
// 7000s primary, 8000s secondary, 9000s third stage, 10000s bottling, 11000 and above after
// bottling; 1-1999 before the water.
int PhaseTextId(int phaseKey);
