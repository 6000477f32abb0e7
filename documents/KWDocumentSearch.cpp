// The keyword search over the recipe library: the search record's keywords, matched in the
// recipes' names, styles and ingredients, fill the search results table.
#include "brewing/GenericFieldIds.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

// Cuts at commas, trims both ends and drops empty pieces: "hops, ,ale" gives "hops" and "ale".
// Spaces inside a piece stay, so a phrase is one keyword.
std::vector<wxString> KWDocument::SplitKeywords(const wxString& text) {
    std::vector<wxString> keywords;
    size_t start = 0;
    while (start <= text.length()) {
        size_t comma = text.find(',', start);
        if (comma == wxString::npos) comma = text.length();
        wxString piece = text.substr(start, comma - start);
        piece.Trim(true).Trim(false);
        if (!piece.empty()) keywords.push_back(piece);
        // After the last piece, comma equals the length, so start becomes one more than the length
        // and the loop ends.
        start = comma + 1;
    }
    return keywords;
}

// The keywords must already be in upper case, with one counter for each. A keyword adds at most
// one per text, however often it occurs, and matches inside words too: "ALE" is found in "PALE
// MALT".
void KWDocument::CountKeywordHits(const wxString& text, const std::vector<wxString>& upperKeywords,
                                  std::vector<int>& counters) {
    if (text.empty()) return;
    const wxString upper = text.Upper();
    for (size_t i = 0; i < upperKeywords.size(); ++i)
        if (upper.find(upperKeywords[i]) != wxString::npos) ++counters[i];
}

// The score is the number of different keywords found, not the number of hits. With "citra" in
// both the name and an ingredient and "wheat" nowhere, the counters are 2 and 0 and the score is
// 1.
int KWDocument::ScoreRecipe(const BData& recipe, const BData& search, const std::vector<wxString>& keywords) {
    if (recipe.GetSchemaId() != RecipeField::TypeId || keywords.empty()) return 0;
    std::vector<wxString> upper;
    upper.reserve(keywords.size());
    for (const wxString& keyword : keywords) upper.push_back(keyword.Upper());
    std::vector<int> counters(keywords.size(), 0);
    CountKeywordHits(recipe.GetStringValue(RecipeField::Name), upper, counters);
    CountKeywordHits(recipe.GetStringValue(RecipeField::StyleName), upper, counters);
    if (search.GetInt(SearchSettingsField::FirstFlag)) {
        const BData ingredients(recipe.GetDb(), recipe.GetLink(RecipeField::Ingredients));
        for (int handle : ingredients.TableItems()) {
            const BData line(recipe.GetDb(), handle);
            CountKeywordHits(line.GetStringValue(GenericId::Name), upper, counters);
            if (line.GetSchemaId() == YeastField::TypeId)
                CountKeywordHits(line.GetStringValue(YeastField::ProductId), upper, counters);
        }
    }
    int score = 0;
    for (int count : counters)
        if (count > 0) ++score;
    return score;
}

void KWDocument::SearchFolder(const BData& folder, BData& results, const BData& search,
                              const std::vector<wxString>& keywords, const wxString& path) {
    if (keywords.empty()) return;
    const bool intoSubfolders = search.GetInt(SearchSettingsField::SecondFlag) != 0;
    const bool allButSome = search.GetInt(SearchSettingsField::Mode) != 0;
    // Count is how many keywords may be missing: four keywords and a Count of 1 need a score of 3.
    // This applies only when Mode is not 0; otherwise one keyword is enough.
    const int needed = static_cast<int>(keywords.size()) - search.GetInt(SearchSettingsField::Count);
    for (int handle : folder.TableItems()) {
        BData item(folder.GetDb(), handle);
        if (item.IsTable()) {
            // The path grows with each level, so a recipe in the folder Ales at the top gets
            // "/Ales/".
            if (intoSubfolders)
                SearchFolder(item, results, search, keywords, path + item.GetStringValue(Fid::TableName) + "/");
            continue;
        }
        if (item.GetSchemaId() != RecipeField::TypeId) continue;
        // Kept in memory only: the path shows in the results list and is never logged.
        item.SetString(RecipeField::SearchFolder, path);
        const int score = ScoreRecipe(item, search, keywords);
        // A score of 0 is refused by itself, because needed can be 0 or less when Count reaches
        // the number of keywords.
        if (score == 0 || (allButSome && score < needed)) continue;
        results.TableAddItem(handle);
    }
}

void KWDocument::RunKeywordSearch(BDb* db, BData& results) {
    if (!db || !results.IsTable()) return;
    // Cleared before the settings are checked, so a missing search record or an empty keyword list
    // leaves an empty result, not the previous one.
    results.ClearTable(true);  // the results are the recipes themselves
    const BData settings(db, db->GetTable(SearchSettingsField::TypeId));
    const BData search(db, settings.TableGetAt(0));
    if (!search.IsValid()) return;
    const BData recipes(db, db->GetTable(RecipeField::TypeId));
    SearchFolder(recipes, results, search, SplitKeywords(search.GetStringValue(SearchSettingsField::Keywords)), "/");
}

void KWDocument::RefillSearchResults(BDb* db) {
    if (!db) return;
    BData results(db, db->GetTable(SearchField::TypeId));
    RunKeywordSearch(db, results);
}

bool KWDocument::FilterAcceptAll(int, void*) { return true; }
