/*
 * Cleans up a grain bill and gives an empty mash its default steps, changing the recipe's records
 * in place. The three functions share no state, but their order matters: in 160 oz of grain, two
 * entries of 0.2 oz are each below the trace limit, yet merged first they make 0.4 oz and stay.
 */
#include "recipe/GrainBillTidying.h"

#include "brewing/GrainSchema.h"
#include "brewing/MashSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeToolSupport.h"

namespace G = GrainField;

namespace {
const wchar_t* const kDefaultMashName = L"Single Infusion, Medium Body";
constexpr double kTracePct = 0.2;

bool SameFermentable(const BData& a, const BData& b) {
    // The colours are compared exactly, so even a tiny difference keeps two entries apart.
    return a.GetStringValue(G::Name) == b.GetStringValue(G::Name) && a.GetDouble(G::Colour) == b.GetDouble(G::Colour) &&
           a.GetInt(G::Type) == b.GetInt(G::Type);
}
}  // namespace

void EnsureDefaultMash(BData& recipe) {
    BDb* db = recipe.GetDb();
    BData mash(db, recipe.GetLink(RecipeField::Mash));
    // Only a mash that exists and has no steps is filled, so steps already entered are not
    // overwritten.
    if (!mash.IsValid() || mash.GetInt(MashField::StepCount) != 0) return;
    const BData library(db, db->GetTable(MashField::TypeId));
    if (!library.IsTable()) return;
    for (int handle : library.TableItems()) {
        const BData candidate(db, handle);
        if (candidate.GetSchemaId() == MashField::TypeId && candidate.GetStringValue(MashField::Name) == kDefaultMashName) {
            // Copies into the recipe's own mash record; the library's stays as it was.
            mash.CopyFromRecord(candidate);
            return;
        }
    }
}

void MergeDuplicateGrains(BData& recipe) {
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    BDb* db = recipe.GetDb();
    for (int i = 0; i < ingredients.TableSize(); ++i) {
        BData first(db, ingredients.TableGetAt(i));
        if (!IsGrainRecord(first)) continue;
        // Running backwards means a deletion shifts only entries already checked. The first record
        // gains the amount and keeps its other fields.
        for (int j = ingredients.TableSize() - 1; j > i; --j) {
            const BData later(db, ingredients.TableGetAt(j));
            if (!IsGrainRecord(later) || !SameFermentable(first, later)) continue;
            first.SetDouble(G::Amount, first.GetDouble(G::Amount) + later.GetDouble(G::Amount));
            ingredients.TableDelete(j);
        }
    }
}

void DropTraceGrains(BData& recipe) {
    // Read once, so the limit does not move as entries are deleted. In 160 oz, 0.3 oz is 0.1875 %
    // and goes, while 0.4 oz is 0.25 % and stays.
    const double weight = recipe.GetDouble(RecipeField::GrainWeight);
    // Written this way round, the test also stops on NaN, besides avoiding a division by zero.
    if (!(weight > 0)) return;
    BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return;
    for (int i = ingredients.TableSize() - 1; i >= 0; --i) {
        const BData grain(recipe.GetDb(), ingredients.TableGetAt(i));
        if (IsGrainRecord(grain) && grain.GetDouble(G::Amount) / weight * 100 < kTracePct) ingredients.TableDelete(i);
    }
}
