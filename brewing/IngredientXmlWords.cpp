/*
 * Turns element text into choice positions, truth values and numbers, trimming blanks first so
 * that padded text reads the same.
 */
#include "brewing/IngredientXmlWords.h"

#include "corekit/data/BData.h"
#include "corekit/services/NumberFormat.h"

namespace {
wxString Normalized(const wxString& text) { return wxString(text).Strip(wxString::both).Lower(); }
}  // namespace

// Candidates must be written in lower case, because only the text is normalized: " Dry Hop "
// matches "dry hop".
int ChoiceOfWord(const wxString& text, std::initializer_list<const char*> words) {
    const wxString word = Normalized(text);
    int index = 0;
    for (const char* candidate : words) {
        if (word == candidate) return index;
        ++index;
    }
    return -1;
}

void SetChoiceFromWord(BData& record, int fieldId, const wxString& text, std::initializer_list<const char*> words) {
    // Position 0 is a valid choice, so only the -1 of an unknown word is skipped.
    if (const int choice = ChoiceOfWord(text, words); choice >= 0) record.SetInt(fieldId, choice);
}

bool IsTrueWord(const wxString& text) { return Normalized(text) == "true"; }

double XmlNumber(const wxString& text) {
    return ParseNumber(wxString(text).Strip(wxString::both), kNumberStoredForm).value;
}
