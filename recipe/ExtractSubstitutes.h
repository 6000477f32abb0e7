#pragma once
#include <utility>
#include <vector>
#include <wx/string.h>

class BData;

// Option 7563: grains that need a mash are swapped for an extract or steeping substitute when a
// recipe goes to Extract.
namespace ExtractSubstituteOption {
constexpr int SubstituteGrains = 7563;
}

// The built-in grain -> substitute pairs, in the order they are consulted.
const std::vector<std::pair<const wchar_t*, const wchar_t*>>& ExtractSubstitutePairs();

// The first record of the Grain library whose name is exactly `name` (case-sensitive); 0 when
// there is none or the library is missing.
int FindLibraryGrain(const BData& recipe, const wxString& name);

// A new Grain record holding the substitute of a mash-requiring grain, sized to the grain's
// gravity points: the grain's own extract_substitute first, then the built-in pairs. 0 when
// there is none. The caller owns the record and deletes it.
int FindExtractSubstitute(BData& recipe, const BData& grain);

// Sets the new record's amount so that it gives the gravity points of the source grain.
// Mashed grains give 15 % of their points when steeped in an Extract recipe.
void MatchGravityPoints(BData& newRecord, bool extractRecipe, const BData& sourceGrain, double efficiencyPct);

// After a conversion to Extract: every mashed grain goes to the steep; grains that need a mash
// are swapped for their substitutes (option 7563) and the rest are listed in one message.
bool WarnMustMashGrains(BData& recipe);
