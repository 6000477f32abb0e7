/*
 * Rescales hop amounts so that a recipe's bitterness moves from its current value to a target. A
 * first pass over the ingredients records the bitterness of each counted hop and sums what hopped
 * extracts bring; from these comes one ratio for all hops. A second pass over the same item list
 * solves the bitterness formula backwards for each hop's new amount. The passes are matched by
 * position, so both must accept the same hops in the same order.
 */
#include "recipe/AdjustBitterness.h"

#include <cmath>
#include <vector>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/BData.h"
#include "recipe/BoilGravityCurve.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeBitterness.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr double kTiny = 0.0001;
constexpr double kIbuDivisorPerGallon = 1.34;
constexpr int kBrewersModel = -1;

// Form-4 dry hops bitter the beer; other dry hops do not.
bool CountsForBitterness(const BData& hop) {
    return hop.GetInt(HopsField::Use) != HopUse::DryHop || hop.GetInt(HopsField::Form) == HopForm::IsoExtract;
}
}  // namespace

bool AdjustRecipeBitterness(BData& recipe, double targetIbu) {
    const double current = recipe.GetDouble(R::Ibu);
    // Tested before the zero checks, so a recipe at 0 with a target of 0 counts as met.
    if (std::fabs(targetIbu - current) < kTiny) return true;
    if (std::fabs(current) < kTiny || std::fabs(targetIbu) < kTiny) return false;
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return false;
    // This writes to the recipe itself: an empty batch size stays at the tiny value afterwards.
    if (std::fabs(recipe.GetDouble(R::BatchSize)) < kTiny) recipe.SetDouble(R::BatchSize, kTiny);
    BDb* db = recipe.GetDb();
    BoilGravityCurve curve;
    CalcBoilGravityCurve(recipe, curve, recipe.GetDouble(R::BoilSize));

    const double volume = recipe.GetDouble(R::BatchSize) + recipe.GetDouble(R::TrubLoss);
    double gallons = volume / 128;
    if (!(gallons > kTiny)) gallons = kTiny;
    // No fixed bound: every counted hop keeps its own entry, however many there are.
    std::vector<double> hopIbus;
    double grainIbu = 0;
    const std::vector<int> items = ingredients.TableItems();
    for (int handle : items) {
        BData item(db, handle);
        if (item.GetSchemaId() == HopsField::TypeId) {
            if (!CountsForBitterness(item)) continue;
            const double ibu = CalcHopIbu(item, recipe, curve, kBrewersModel);
            // Zero and negative results still take an entry, which keeps the positions in step for
            // the second pass.
            hopIbus.push_back(ibu < 0 || std::fabs(ibu) < kTiny ? 0 : ibu);
        } else if (item.GetSchemaId() == GrainField::TypeId && item.GetInt(GrainField::Type) == GrainType::Extract &&
                   item.GetDouble(GrainField::IbuGalPerLb) > 0) {
            grainIbu += item.GetDouble(GrainField::IbuGalPerLb) * item.GetDouble(GrainField::Amount) / 16 / gallons;
        }
    }

    double hopIbu = grainIbu < current ? current - grainIbu : current;
    if (hopIbu == 0) hopIbu = 0.01;
    // With 40 IBU now, 10 of them from extract, and a target of 25, the ratio is (25 - 10) / 30 =
    // 0.5. A target below the extract's share gives 0 and so empties the scaled hops.
    const double ratio = (grainIbu < targetIbu ? targetIbu - grainIbu : 0) / hopIbu;
    const bool extractRecipe = recipe.GetInt(R::Type) == RecipeType::Extract;
    const double utilizationPct = GetLinkedDouble(recipe, R::Equipment, EquipmentField::HopUtilization);
    size_t entry = 0;
    for (int handle : items) {
        BData hop(db, handle);
        if (hop.GetSchemaId() != HopsField::TypeId || !CountsForBitterness(hop)) continue;
        // The index must advance before the skip below: dry-hopped iso extract has an entry
        // although its amount is left alone.
        const double e = hopIbus[entry++];
        if (hop.GetInt(HopsField::Use) == HopUse::DryHop || std::fabs(e) < kTiny) continue;
        const double factor = HopUtilizationFactor(hop, extractRecipe, utilizationPct);
        const double unfactored = factor != 0 ? e / factor : e;
        const double utilization = CalcHopUtilization(hop, recipe, curve, kBrewersModel);
        // Stays 0 without alpha acid or utilization; such a hop keeps its amount, as nothing can
        // be divided by w.
        const double w = utilization * hop.GetDouble(HopsField::Alpha) * 100 * 128;
        // The inverse of the hop bitterness formula: the hop's bitterness becomes e x ratio.
        if (w > 0) hop.SetDouble(HopsField::Amount, unfactored * ratio * volume * kIbuDivisorPerGallon / w);
    }
    return true;
}
