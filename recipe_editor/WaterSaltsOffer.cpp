/*
 * Two silent checks come first, a near-zero water amount and then a table with no salt in the
 * water, so the question appears only when there is something to add. The recipe and the
 * ingredients are touched only after a Yes.
 */
#include "recipe_editor/WaterSaltsOffer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterMatch.h"

namespace {
constexpr int kAddSaltsQuestion = 8556;
// Below this magnitude a double counts as zero: 0.00005 does, 0.0001 itself does not.
constexpr double kNearZero = 1e-4;

bool NearZero(double value) { return std::fabs(value) < kNearZero; }
}  // namespace

void OfferWaterSalts(BData* recipe, BData& ingredients, const BData& water) {
    if (!recipe || NearZero(water.GetDouble(WaterField::Amount))) return;
    if (std::all_of(std::begin(kSaltAgents), std::end(kSaltAgents),
                    [&](const SaltAgent& salt) { return NearZero(water.GetDouble(salt.waterField)); }))
        return;
    if (MessageBox(ResourceText(kAddSaltsQuestion), "Kettlewise", MessageBoxStyle::Yes | MessageBoxStyle::No) !=
        MessageBoxStyle::Yes)
        return;
    for (const SaltAgent& salt : kSaltAgents)
        AddWaterAgentForSalt(*recipe, ingredients, water, salt.waterField, salt.nameTextId);
    // Set only on this path: a No leaves the flag as it was.
    recipe->SetInt(RecipeField::IgnoreWaterAgents, 1);
}
