#pragma once
#include <initializer_list>
#include <vector>
#include <wx/string.h>

#include "brewing/IngredientXmlWords.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BField.h"

class BData;
class BDb;
class BSchema;

// Small pieces the builders of the profile record types (equipment, mash steps, mash profiles,
// styles) share; resource texts, display sizes and BeerXML words come from RecordTypeText.h and
// IngredientXmlWords.h.

// Adds a "res" double in a stored unit shown in the unit of unitOption (no unit when storedUnit
// is 0), with its validator when one is given.
void AddStoredDouble(BSchema* schema, int id, double defaultValue, int storedUnit, int unitOption,
                     BFieldValidator validator = nullptr);

// Gives a record type its BeerXML element name, but only when it is the type the database
// registered: a builder that runs again for the same database builds a type the database
// ignores, and that one must not take over the name.
void AddForeignName(BDb* db, BSchema* schema, const wxString& elementName);

// The text of a field wrapped at width characters and cut after maxLines lines, for tips.
wxString WrappedText(const BData& record, int fieldId, int width, int maxLines);
