#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The mash calculators: the temperature of infusion water, the water that moves a mash to a
// target, the volume of a decoction, and the acid that brings a mash and its sparge water to a
// target pH. Their results are computed fields, worked out afresh whenever they are read.
void CreateToolInfusionSchema(BDb* db);
void CreateToolMashAdjustSchema(BDb* db);
void CreateToolDecoctionSchema(BDb* db);
void CreateToolMashPhSchema(BDb* db);

// The acid a mash-pH record calls for: mode 0 the mash acid (millilitres of a liquid acid, grams
// of acidulated malt), mode 1 the sparge acid in millilitres.
enum class MashPhAcidFor { Mash = 0, Sparge = 1 };
double CalcMashPhAcid(BData& record, MashPhAcidFor mode);
// " " and the amount in the unit of the record's acid; " - " without an acid.
void FormatMashPhAcid(BData& record, wxString& out, double amount);
