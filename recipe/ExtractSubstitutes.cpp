/*
 * Swaps grains that need a mash for extracts or steeping malts when a recipe is brewed from
 * extract. WarnMustMashGrains walks the ingredient table and asks FindExtractSubstitute about such
 * grains; that takes a name from the grain's own field or the built-in pairs, looks it up with
 * FindLibraryGrain and builds a temporary record whose amount MatchGravityPoints works out. The
 * values are then copied into the recipe's grain and the temporary is deleted. The recipe's type
 * must already be Extract at that point, because the amounts depend on it.
 */
#include "recipe/ExtractSubstitutes.h"

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"

namespace {
constexpr int kMustMashHeaderText = 6756;


// A new record shaped like the grain, holding the library record's values, sized to the
// grain's points.
int BuildSubstitute(BData& recipe, const BData& grain, int libraryHandle) {
    BDb* db = recipe.GetDb();
    // Working on a duplicate keeps both the library record and the recipe's grain unchanged while
    // the values are put together.
    BData substitute(db, grain.Duplicate());
    substitute.CopyFromRecord(BData(db, libraryHandle));
    substitute.SetInt(GrainField::InRecipe, 0);
    // This has to follow the copy: it reads the yield and type just taken from the library and
    // then overwrites the amount.
    MatchGravityPoints(substitute, recipe.GetInt(RecipeField::Type) == RecipeType::Extract, grain,
                       recipe.GetDouble(RecipeField::Efficiency));
    return substitute.GetId();
}
}  // namespace

const std::vector<std::pair<const wchar_t*, const wchar_t*>>& ExtractSubstitutePairs() {
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid
    // for callers.
    static const std::vector<std::pair<const wchar_t*, const wchar_t*>> pairs = [] {
        const std::vector<std::pair<const wchar_t*, std::vector<const wchar_t*>>> bySubstitute = {
            {L"Pale Liquid Extract",
             {L"Acid Malt", L"Mild Malt", L"Pale Malt (2 Row) Bel", L"Pale Malt (2 Row) UK", L"Pale Malt (2 Row) US",
              L"Pale Malt (6 Row) US", L"Pale Malt, Maris Otter", L"Vienna Malt",
              L"Pale Malt, Golden Promise (Thomas Fawcett)", L"Pale Malt, Halcyon (Thomas Fawcett)",
              L"Pale Malt, Maris Otter (Thomas Fawcett)", L"Acidulated (Weyermann)", L"Pale Malt (Weyermann)",
              L"Vienna Malt (Weyermann)", L"Vienna Malt (Hoepfner)", L"Pale Malt, Ale (IMC)",
              L"Pale Malt (Barrett Burston)", L"Pale Malt, Ale (Barrett Burston)", L"Pale Malt, Galaxy (Barrett Burston)",
              L"Wheat Malt (Barrett Burston)", L"Pale Malt, Traditional Ale (Joe White)"}},
            {L"Caramel/Crystal Malt - 20L",
             {L"Amber Malt", L"Biscuit Malt", L"Brumalt", L"Honey Malt", L"Melanoiden Malt", L"Amber Malt (Joe White)"}},
            {L"Caramel/Crystal Malt - 30L", {L"Toasted Malt", L"Victory Malt"}},
            {L"Caramel/Crystal Malt - 40L", {L"Caramel Wheat Malt"}},
            {L"Caramel/Crystal Malt - 60L", {L"Brown Malt", L"Special Roast"}},
            {L"Caravienne Malt", {L"Aromatic Malt"}},
            {L"Carafoam",
             {L"Barley, Flaked", L"Barley, Raw", L"Barley, Torrified", L"Cara-Pils/Dextrine", L"Oats, Flaked",
              L"Oats, Malted", L"Barley, Flaked (Thomas Fawcett)", L"Oats, Malted (Thomas Fawcett)"}},
            {L"Sugar, Table (Sucrose)", {L"Corn, Flaked", L"Maize, Flaked (Thomas Fawcett)"}},
            {L"Pilsner Liquid Extract",
             {L"Lager Malt", L"Pilsner (2 Row) Bel", L"Pilsner (2 Row) Ger", L"Pilsner (2 Row) UK", L"Pilsner (Weyermann)",
              L"Pilsner (Hoepfner)", L"Pilsner (IMC)", L"Pilsner, Organic (Rhoen)", L"Munich, Organic (Rhoen)",
              L"Pilsner, Malt Craft Export (Joe White)"}},
            {L"Amber Liquid Extract",
             {L"Munich Malt", L"Munich Malt - 10L", L"Munich Malt - 20L", L"Munich I (Weyermann)",
              L"Munich II (Weyermann)", L"Munich Malt (Hoepfner)", L"Munich Malt (IMC)", L"Munich, Dark (Joe White)",
              L"Munich, Light (Joe White)"}},
            {L"Rice Extract Syrup", {L"Rice, Flaked"}},
            {L"Carared", {L"Melanoidin (Weyermann)", L"Melanoidin (Hoepfner)"}},
            {L"Caramel Rye (Weyermann)", {L"Rye Malt (Weyermann)"}},
            {L"Wheat Liquid Extract",
             {L"Wheat Malt, Bel", L"Wheat Malt, Dark", L"Wheat Malt, Ger", L"Wheat, Flaked", L"Wheat, Torrified",
              L"Wheat, Roasted", L"White Wheat Malt", L"Wheat, Torrified (Thomas Fawcett)",
              L"Wheat Malt, Dark (Weyermann)", L"Wheat Malt, Pale (Weyermann)", L"Wheat Malt, Dark (Hoepfner)",
              L"Wheat Malt, Pale (Hoepfner)", L"Wheat Malt, Malt Craft (Joe White)"}},
        };
        // Turns the groups round into grain first, substitute second, keeping their order. The
        // pointers refer to string literals, so they outlive the local table.
        std::vector<std::pair<const wchar_t*, const wchar_t*>> flat;
        for (const auto& [substitute, grains] : bySubstitute)
            for (const wchar_t* grain : grains) flat.emplace_back(grain, substitute);
        return flat;
    }();
    return pairs;
}

int FindLibraryGrain(const BData& recipe, const wxString& name) {
    BDb* db = recipe.GetDb();
    // Without a database the handle is 0, and the table check below turns that into "not found".
    const BData library(db, db ? db->GetTable(GrainField::TypeId) : 0);
    if (!library.IsTable()) return 0;
    for (int handle : library.TableItems()) {
        const BData grain(db, handle);
        if (grain.IsValid() && grain.GetStringValue(GrainField::Name) == name) return handle;
    }
    return 0;
}

int FindExtractSubstitute(BData& recipe, const BData& grain) {
    if (grain.GetInt(GrainField::Type) != GrainType::Grain || grain.GetInt(GrainField::RecommendMash) == 0) return 0;
    const wxString own = grain.GetStringValue(GrainField::ExtractSubstitute);
    // A name here that the library lacks does not end the search; the built-in pairs are tried
    // next.
    if (!own.empty()) {
        if (const int found = FindLibraryGrain(recipe, own)) return BuildSubstitute(recipe, grain, found);
    }
    const wxString name = grain.GetStringValue(GrainField::Name);
    for (const auto& [grainName, substitute] : ExtractSubstitutePairs()) {
        if (name != grainName) continue;
        // The first pair with the grain's name decides. "Munich Malt - 10L", for example, leads to
        // "Amber Liquid Extract", and if the library has no such record the result is 0 without a
        // look at further pairs.
        const int found = FindLibraryGrain(recipe, substitute);
        return found ? BuildSubstitute(recipe, grain, found) : 0;
    }
    return 0;
}

void MatchGravityPoints(BData& newRecord, bool extractRecipe, const BData& sourceGrain, double efficiencyPct) {
    // Yield times amount is enough as a measure of points, since constant factors would cancel in
    // the division below. With 160 oz at a yield of 75 this is 12000; an Extract recipe keeps 15 %
    // of it, 1800, so an unmashed extract that also yields 75 needs 24 oz.
    double points = sourceGrain.GetDouble(GrainField::Yield) * sourceGrain.GetDouble(GrainField::Amount);
    if (IsMashedFermentable(sourceGrain.GetInt(GrainField::Type))) points *= extractRecipe ? 0.15 : efficiencyPct / 100;
    const double yield = newRecord.GetDouble(GrainField::Yield);
    // A record without yield cannot supply points, so it takes over the source amount instead of
    // dividing by zero.
    if (yield == 0) {
        newRecord.SetDouble(GrainField::Amount, sourceGrain.GetDouble(GrainField::Amount));
        return;
    }
    // Outside Extract recipes a mashed replacement loses points to the efficiency too, so its
    // amount is raised to make up for that. At 72 %, 8640 points from a grain yielding 80 need
    // 8640 / 57.6 = 150 oz.
    const bool mashedAtEfficiency = IsMashedFermentable(newRecord.GetInt(GrainField::Type)) && !extractRecipe;
    newRecord.SetDouble(GrainField::Amount, mashedAtEfficiency ? points / (yield * efficiencyPct / 100) : points / yield);
}

bool WarnMustMashGrains(BData& recipe) {
    BDb* db = recipe.GetDb();
    wxString message = GetResourceString(Corekit::GetResource(), kMustMashHeaderText) + "\n";
    int listed = 0;
    const BData ingredients = RecipeIngredients(recipe);
    // Without an ingredient table there is nothing to move or list; the result is true on this
    // path as on the other.
    if (!ingredients.IsValid()) return true;
    const bool substitute = Corekit::GetOptions().GetInt(ExtractSubstituteOption::SubstituteGrains) != 0;
    for (int handle : ingredients.TableItems()) {
        BData grain(db, handle);
        if (grain.GetSchemaId() != GrainField::TypeId) continue;
        // Done before the filter below, so that malts which need no mash also leave the mash
        // phase.
        if (grain.GetInt(GrainField::GrainPhase) == GrainPhase::Mash) grain.SetInt(GrainField::GrainPhase, GrainPhase::Steep);
        if (grain.GetInt(GrainField::Type) != GrainType::Grain || grain.GetInt(GrainField::RecommendMash) == 0) continue;
        if (substitute) {
            // When no substitute is found, control falls through and the grain is listed in the
            // message like one met with the option off.
            if (const int found = FindExtractSubstitute(recipe, grain)) {
                BData replacement(db, found);
                // The values go into the existing record, so the table keeps its entries and order
                // while it is being walked.
                grain.CopyFromRecord(replacement);
                // Set again because the copy may have brought another phase with it.
                grain.SetInt(GrainField::GrainPhase, GrainPhase::Steep);
                // The temporary belongs to this caller and would otherwise stay behind in the
                // database.
                replacement.Delete();
                continue;
            }
        }
        message += grain.GetStringValue(GrainField::Name) + "\n";
        ++listed;
    }
    if (listed > 0) MessageBox(message, "Message", MessageBoxStyle::Ok);
    return true;
}
