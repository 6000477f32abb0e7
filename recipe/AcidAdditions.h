#pragma once
#include <wx/string.h>

class BData;

// The acid that brings the mash or the sparge water from the recipe's mash pH (7275) to its
// target pH (9378), by the recipe's acid choice (9379: 0 none, 1 lactic, 2 phosphoric, 3 acid
// malt) and strength (9380) under the acid model of its equipment, and the acidity of the acid
// additions the recipe already holds.

// Millilitres of acid solution (lactic, phosphoric) or grams of acid malt; 0 when the mash pH is
// below the target, without an acid, for acid malt in the sparge, and for the mash when the malt
// acidity is 0 (no mash water). Never NaN or infinite.
double CalcAcidAddition(const BData& recipe, bool sparge);
// " 12.3 ml (0.8 tbsp)" for a liquid acid (millilitres only from 48 tbsp on), the acid malt in
// the weight unit (pounds and ounces when that unit is pounds), " - " for any other acid.
void FormatAcidAmount(const BData& recipe, wxString& out, double amount);
// Appends the amount, the acid's name and its strength to out, or gives the "none" text when no
// acid is needed.
void FormatAcidAddition(const BData& recipe, wxString& out, bool sparge);
// Milliequivalents per litre of mash water (negative) that the acid agents of the mash (or,
// with mash false, of the sparge) and, for the mash, the acid malts bring; 0 without mash water.
double CalcAcidAdditionsMeq(const BData& recipe, bool mash);
