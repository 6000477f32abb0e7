/*
 * Holds a fixed table of resource ids, each paired with its kind, and hands out a reference to it.
 */
#include "brewing/BrewingResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& BrewingResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The table is written by hand: an id newly used by a formula or validator has to be
    // added here to be covered by the check.
    static const std::vector<ResourceUse> uses = {
        // Options of the brewing formulas.
        {7519, O}, {7520, O}, {7521, O}, {7535, O}, {7544, O}, {7681, O}, {7708, O}, {9459, O},
        // Messages the validators set.
        {6514, S}, {6515, S}, {6516, S}, {6517, S}, {6518, S}, {6519, S}, {6520, S}, {6521, S}, {6522, S},
        {6523, S}, {6524, S}, {6525, S}, {6526, S}, {6532, S}, {6533, S}, {6534, S}, {6535, S}, {6536, S},
        {6537, S}, {6538, S}, {6539, S}, {6540, S}, {6541, S}, {6542, S}, {6557, S}, {6582, S}, {6607, S},
        {6608, S}, {6710, S}, {6711, S}, {6712, S}, {6713, S}, {6714, S}, {8435, S}, {9162, S}, {9163, S},
        {9164, S}, {9165, S}, {9166, S}, {9167, S}, {9403, S}, {9404, S},
        // Phase texts of the brewing-order keys (GetPhaseString).
        {8996, S}, {8997, S}, {8998, S}, {8999, S}, {9000, S}, {9001, S}, {9002, S}, {9003, S}, {9004, S},
        {9005, S}, {9006, S}, {9517, S},
    };
    return uses;
}
