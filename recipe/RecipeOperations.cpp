/*
 * Holds separate helpers that work on the record passed in and keep no state between calls. The
 * efficiency figure turns a gravity back into the share of the mashed grains' points it needs. The
 * carbonation text computes in ounces, gallons and PSI and converts to the user's units only at
 * the end. The last two check the record's type, one before it resets a date.
 */
#include "recipe/RecipeOperations.h"

#include "brewing/CarbonationSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/IsoDate.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr int kKegByPressure = 1;
constexpr int kKegHalfPrimer = 2;

// Sparge grains count under either setting, hence their own test ahead of the phase comparison.
// Otherwise the limit is up to and including Primary, or below Boil when only mash phases are
// wanted.
bool CountsForMash(int phase, bool mashPhasesOnly) {
    return phase == GrainPhase::Sparge || (phase <= GrainPhase::Primary && (!mashPhasesOnly || phase < GrainPhase::Boil));
}

void AppendAmount(wxString& out, double value, int unit) {
    FormatNumber(out, 2, 0, value);
    const wxString name = GetUnitName(unit);
    if (!name.empty()) out << ' ' << name;
}
}  // namespace

double CalcMashEfficiencyForOg(BData& recipe, bool mashPhasesOnly, double og, double volumeFlOz) {
    if (og <= 0) og = recipe.GetDouble(R::EstOg);
    if (!RecipeTypeHasMash(recipe.GetInt(R::Type))) return 0;
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    double mashed = 0, other = 0;  // gravity points x gallons
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        BData grain(recipe.GetDb(), ingredients.TableGetAt(i));
        if (grain.GetSchemaId() != GrainField::TypeId) continue;
        if (!CountsForMash(grain.GetInt(GrainField::GrainPhase), mashPhasesOnly)) continue;
        // A yield of 75 and 160 oz give 75 * 46 / 100 = 34.5, times 10 lb = 345.
        const double points = grain.GetDouble(GrainField::Yield) * 46 / 100 * grain.GetDouble(GrainField::Amount) / 16;
        const int type = grain.GetInt(GrainField::Type);
        (type == GrainType::Grain || type == GrainType::Adjunct ? mashed : other) += points;
    }
    // The floor of 0.01 fl oz keeps the divisions below finite when the volume is zero or
    // negative.
    const double gallons = (volumeFlOz > 0 ? volumeFlOz : 0.01) / 128;
    double target = (og - 1) * 1000;
    // With 345 mashed points in 5 gallons (69 per gallon) and an og of 1.050, the target is 50 and
    // the result about 72.5. Another 50 points from sugar take 10 off the target, which leaves 40
    // and about 58.
    if (!mashPhasesOnly) target -= other / gallons;
    const double mashedPerGallon = mashed / gallons;
    if (mashedPerGallon <= 0 || target < 0) return 0;
    return target / mashedPerGallon * 100;
}

void FormatCarbonationAmount(BData& recipe, wxString& out, double volumeFlOz) {
    out.clear();
    BData carbonation(recipe.GetDb(), recipe.GetLink(R::CarbonationProfile));
    if (!carbonation.IsValid()) return;
    const double volumes = recipe.GetDouble(R::Carbonation);
    const double tempF = carbonation.GetDouble(CarbonationField::Temperature);
    const BData& options = Corekit::GetOptions();
    const int kind = carbonation.GetInt(CarbonationField::Kind);
    if (kind == kKegByPressure) {
        const int unit = options.GetInt(RecipeOption::PressureUnit);
        AppendAmount(out, ConvertPressure(Unit::PSI, unit, Kettlewise::CarbonationPressure(volumes, tempF)), unit);
        return;
    }
    double ounces = Kettlewise::PrimingSugar(false, volumes, tempF, volumeFlOz / 128);
    if (kind == kKegHalfPrimer) ounces /= 2;
    const double rate = carbonation.GetDouble(CarbonationField::Rate);
    // The rate is a percentage, and a lower one calls for more sugar: 4 oz at 80 becomes 5 oz. A
    // rate of 0 leaves the amount alone and avoids dividing by zero.
    if (rate != 0) ounces /= rate / 100;
    const int unit = options.GetInt(OptionId::HopWeightUnit);
    AppendAmount(out, ConvertWeight(Unit::Oz, unit, ounces), unit);
}

void ResetInventoryDate(BData& record) {
    if (record.GetSchemaId() != R::TypeId) return;
    int64_t never = 0;
    ParseIsoDate(never, "1992-02-01");
    record.SetDate(R::InventoryUsedDate, never);
}

bool IsYeastRecord(const BData& record) { return record.GetSchemaId() == YeastField::TypeId; }
