#pragma once
#include <wx/string.h>

class BData;
class BStream;

// The recipe's list fields in reports, BeerXML files and cloud uploads: report writers that the
// template expander calls with the output stream when a list field's name stands in a template.

// How a table of records is written (the document's table writer: BeerXML templates in XML,
// the generic writer otherwise), with the list field's id as the group tag. The documents
// subsystem attaches it; until then the lists write nothing.
using RecipeTableWriter = void (*)(BStream& stream, int groupTagId, BData& table);
void SetRecipeTableWriter(RecipeTableWriter writer);
// How one linked record (style, equipment, mash) is written as BeerXML, with or without the
// file's XML header. Attached by the documents subsystem; until then nothing is written.
using RecipeRecordXmlWriter = void (*)(BData& record, BStream& stream, bool withHeader);
void SetRecipeRecordXmlWriter(RecipeRecordXmlWriter writer);

// 7642 hops ... 7648 yeasts, 7649 style, 7650 equipment, 7651 mash, 7672 mash_steps and
// 7674 color_swatch. Names and other record values in HTML are escaped; the text format takes
// them as they are.
void WriteRecipeListField(BStream& stream, BData& recipe, int fieldId);
// The phase lists (7661 mash_ingredients ... 8204 first_wort_hops).
void WritePhaseListField(BStream& stream, BData& recipe, int fieldId);

// 8744 kwmx: the recipe with its linked records and tables as the record XML of a "Recipes"
// table, the same text on every read.
void GetRecipeKwmxText(BData& recipe, wxString& out);
