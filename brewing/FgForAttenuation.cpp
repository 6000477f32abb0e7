/*
 * Interpolates linearly between a recipe's two estimated gravities; a fraction outside 0 to 1
 * extrapolates instead of being clamped.
 */
#include "brewing/FgForAttenuation.h"

#include "corekit/data/BData.h"

namespace {
constexpr int kEstimatedOg = 7180;
constexpr int kEstimatedFg = 7181;
}  // namespace

double FgForAttenuation(BData& recipe, double fraction) {
    double og = recipe.GetDouble(kEstimatedOg);
    double fg = recipe.GetDouble(kEstimatedFg);
    return fg + (1 - fraction) * (og - fg);
}
