/*
 * Turns the text of BeerXML elements into choice indexes, numbers and booleans, with blanks at
 * both ends ignored.
 */
#include "brewing/BeerXmlWords.h"

#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"

void ReadChoiceWord(BData& record, int fieldId, const wxString& text, std::initializer_list<const char*> words) {
    const wxString word = text.Strip(wxString::both).Lower();
    int index = 0;
    for (const char* candidate : words) {
        // Only the incoming text is lowered, so a candidate containing a capital letter could not
        // match.
        if (word == candidate) {
            record.SetInt(fieldId, index);
            return;
        }
        ++index;
    }
}

double ReadXmlNumber(const wxString& text) { return ParseNumber(text.Strip(wxString::both), kNumberStoredForm).value; }

bool ReadXmlBoolean(const wxString& text) { return text.Strip(wxString::both).Lower() == "true"; }
