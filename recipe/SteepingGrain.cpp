/*
 * Picks the grain that stands in for an extract's colour. Matching library grains are gathered in
 * a temporary table and sorted, and the first that fits is copied; if none fits, a built-in grain
 * is created. Either way the caller gets the id of a new record, so deleting it leaves the library
 * intact.
 */
#include "recipe/SteepingGrain.h"

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Failure.h"
#include "recipe/RecipeToolSupport.h"
#include "recipe/TemporaryTable.h"

namespace G = GrainField;

namespace {
constexpr const char* kSource = "SteepingGrain.cpp";
constexpr int kTempTableId = 7222;
const wchar_t* const kCrystal = L"Caramel/Crystal";
const wchar_t* const kPaleMalt = L"Pale Malt";

// Filled by position in the calls below, so the order of the members matters.
struct GrainValues {
    double colour, diastaticPower, maxInBatch, protein;
    int recommendMash;
    double yieldPct;
};

BData NewGrain(BDb* db, const wxString& name, const GrainValues& v) {
    BData grain(db, db->NewRecordById(G::TypeId));
    grain.SetString(G::Name, name);
    grain.SetDouble(G::Colour, v.colour);
    grain.SetDouble(G::DiastaticPower, v.diastaticPower);
    grain.SetDouble(G::MaxInBatch, v.maxInBatch);
    grain.SetDouble(G::Protein, v.protein);
    grain.SetInt(G::RecommendMash, v.recommendMash);
    grain.SetDouble(G::Yield, v.yieldPct);
    grain.SetDouble(G::CoarseFineDiff, 1.5);
    grain.SetDouble(G::Moisture, 4);
    grain.SetInt(G::InRecipe, 1);
    grain.SetDouble(G::Amount, 0);
    grain.SetInt(G::Type, GrainType::Grain);
    return grain;
}

// Crystal malts come in steps of 20 L above 10 L.
int BuiltInCrystal(BDb* db, double targetSrm) {
    // The result is above the target in every case, as the library search also demands: 5 gives
    // 10, 24 gives 40, and exactly 40 gives 60.
    const int lovibond = targetSrm < 10 ? 10 : 20 * (static_cast<int>(targetSrm / 20) + 1);
    return NewGrain(db, wxString::Format("Caramel/Crystal - %dL", lovibond), {double(lovibond), 0, 20, 13, 0, 75}).GetId();
}

int BuiltInPaleMalt(BDb* db) { return NewGrain(db, kPaleMalt, {3, 140, 100, 12.3, 1, 79}).GetId(); }
}  // namespace

int ChooseSteepingGrain(const BData& recipe, const BData& extract, const BData& baseMalt) {
    BDb* db = recipe.GetDb();
    // Without a database the handle is 0, which the table check below turns into the failure
    // result.
    const BData library(db, db ? db->GetTable(G::TypeId) : 0);
    if (!library.IsTable()) {
        SAssert(false, kSource, __LINE__, __DATE__);
        return 0;
    }
    TemporaryTable candidates(db, kTempTableId, G::TypeId, "Temp");
    for (int handle : library.TableItems()) {
        const BData grain(db, handle);
        if (!IsGrainRecord(grain)) continue;
        const wxString name = grain.GetStringValue(G::Name);
        if (name.Contains(kPaleMalt) || name.Contains(kCrystal)) candidates.Table().TableAppend(handle);
    }
    // Sorted by colour, the first grain that fits is also the lightest; the name settles ties.
    candidates.Table().SortTable({G::Colour, G::Name});

    // Equal colours count as not darker and lead to pale malt.
    const bool darker = extract.GetDouble(G::Colour) > baseMalt.GetDouble(G::Colour);
    // An extract of colour 8 over a base malt of 3 asks for a crystal above 24, so one of 20 is
    // passed over and one of 40 is taken.
    const double targetSrm = 3 * extract.GetDouble(G::Colour);
    for (int handle : candidates.Table().TableItems()) {
        const BData grain(db, handle);
        const wxString name = grain.GetStringValue(G::Name);
        const bool fits = darker ? name.Contains(kCrystal) && grain.GetDouble(G::Colour) > targetSrm : name.Contains(kPaleMalt);
        if (fits) return NewGrainCopy(db, grain).GetId();
    }
    return darker ? BuiltInCrystal(db, targetSrm) : BuiltInPaleMalt(db);
}
