/*
 * Answers small lookups: whether a comma-separated list holds a word as a whole item, which short
 * code belongs to a record type, and which print scale is set in the options.
 */
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"

bool Kettlewise::ListContainsWord(const wxString& word, const wxString& list) {
    if (list.empty()) return false;
    // Every occurrence counts: an earlier item may merely begin with the word.
    for (size_t at = list.find(word); at != wxString::npos; at = list.find(word, at + 1)) {
        size_t after = at + word.length();
        // Searching "pale,ale" for "ale" first hits index 1, which follows a "p" and is rejected;
        // index 5 follows a comma and ends the list, so it matches. Spaces are not trimmed.
        bool startsItem = at == 0 || list[at - 1] == ',';
        bool endsItem = after == list.length() || list[after] == ',';
        if (startsItem && endsItem) return true;
    }
    return false;
}

int Kettlewise::IngredientTypeCode(int recordTypeId) {
    switch (recordTypeId) {
        case 7403: return 1;   // Hops
        case 7406: return 2;   // Grain
        case 7423: return 3;   // Water
        case 7426: return 4;   // Yeast
        case 7421: return 5;   // Misc
        case 7430: return 6;   // Equipment
        case 7428: return 7;   // Style
        case 7478: return 8;   // Carbonation
        case 7482: return 9;   // Age
        case 7434: return 10;  // Mash
        default: return 0;
    }
}

int Kettlewise::GetPrintScale(BData&) { return Corekit::GetOptions().GetInt(OptionId::PrintScale); }
