#pragma once
#include <initializer_list>
#include <wx/string.h>

class BData;

// Reading BeerXML values into record fields.

// Sets the choice field to the position of the word (compared in lower case) in the list; an
// unknown word leaves the field as it was.
void ReadChoiceWord(BData& record, int fieldId, const wxString& text, std::initializer_list<const char*> words);
// The number at the start of the text with '.' as the decimal point; 0 when there is none.
double ReadXmlNumber(const wxString& text);
// BeerXML booleans are "TRUE" and "FALSE" in any letter case.
bool ReadXmlBoolean(const wxString& text);
