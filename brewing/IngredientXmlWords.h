#pragma once
#include <initializer_list>
#include <wx/string.h>

class BData;

// Reading the words and numbers of BeerXML elements, shared by the tag readers of the record
// types. Words are compared in lower case with surrounding blanks ignored.

// The position of the word in the list, -1 when it is not there.
int ChoiceOfWord(const wxString& text, std::initializer_list<const char*> words);
// Sets the choice field to the word's position; a word outside the list leaves it unchanged.
void SetChoiceFromWord(BData& record, int fieldId, const wxString& text, std::initializer_list<const char*> words);
// "true" in any letter case.
bool IsTrueWord(const wxString& text);
// The number at the start of the text with '.' as the decimal point; 0 when there is none.
double XmlNumber(const wxString& text);
