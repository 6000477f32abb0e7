#pragma once
#include <initializer_list>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BField.h"

class BData;
class BDb;
class BSchema;

// Small pieces the builders of the profile record types (equipment, mash steps, mash profiles,
// styles) share: resource texts, display sizes, BeerXML values and tip texts.

// The Value text of a string resource; empty when the resources hold none.
wxString ResourceValue(int rid);
// The Name of a field resource: the element name of a "res" field.
wxString ResourceFieldName(int rid);
// The Value texts of several string resources, in order: the texts of a choice field.
std::vector<wxString> ResourceValues(std::initializer_list<int> rids);
// Display sizes are multiples of the library's character width and line height.
int CharsWide(int characters);
int LinesHigh(int lines);

// Adds a "res" double in a stored unit shown in the unit of unitOption (no unit when storedUnit
// is 0), with its validator when one is given.
void AddStoredDouble(BSchema* schema, int id, double defaultValue, int storedUnit, int unitOption,
                     BFieldValidator validator = nullptr);

// A BeerXML number: '.' is the decimal point whatever the user's locale; no number reads 0.
double BeerXmlNumber(const wxString& text);
// A BeerXML boolean: "TRUE" in any case (blanks around it allowed) is true, any other text false.
bool BeerXmlTrue(const wxString& text);

// Gives a record type its BeerXML element name, but only when it is the type the database
// registered: a builder that runs again for the same database builds a type the database
// ignores, and that one must not take over the name.
void AddForeignName(BDb* db, BSchema* schema, const wxString& elementName);

// The text of a field wrapped at width characters and cut after maxLines lines, for tips.
wxString WrappedText(const BData& record, int fieldId, int width, int maxLines);
