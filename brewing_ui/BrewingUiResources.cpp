#include "brewing_ui/BrewingUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& BrewingUiResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int M = BResource::kMenus;
    static const std::vector<ResourceUse> uses = {
        // The SRM swatch set (SRM or NSRM images).
        {9829, BResource::kOptions},
        // Group headings of the ingredient pages: Hops, Grain, Misc, Water, Yeast, inventory.
        {6612, S}, {6613, S}, {6614, S}, {6615, S}, {6616, S}, {6617, S}, {6618, S},
        {6620, S}, {6621, S}, {6622, S}, {6623, S}, {6624, S},
        {6637, S}, {6638, S}, {6639, S}, {6640, S},
        {6641, S}, {6642, S}, {6643, S}, {6644, S}, {6645, S}, {9183, S},
        {6660, S}, {6661, S}, {6662, S}, {6663, S}, {6664, S}, {6665, S},
        {6805, S}, {6806, S}, {6807, S}, {6808, S}, {8293, S},
        // The boil-time label of a whirlpool hop.
        {6619, S},
        // Record types: the large icons of the pages and the full pages' titles (Short Names);
        // the grain kinds' icons.
        {7403, M}, {7406, M}, {7421, M}, {7423, M}, {7426, M},
        {7440, M}, {7441, M}, {9482, M}, {9483, M}, {9645, M},
        // The compact dialogs' full-page buttons.
        {9124, M}, {9129, M}, {9131, M}, {9133, M}, {9135, M},
        // The pickers' add, new and add-on buttons.
        {9418, M}, {9419, M}, {9420, M}, {9421, M}, {9422, M},
        {9872, M}, {9873, M}, {9874, M}, {9875, M}, {9876, M},
        {9862, M}, {9863, M}, {9864, M}, {9865, M}, {9866, M},
        // The ingredient picker: its size, the inventory check box's label and its states.
        {8516, BResource::kOptions}, {8517, BResource::kOptions}, {8468, BResource::kFields},
        {8469, BResource::kOptions}, {8470, BResource::kOptions}, {8471, BResource::kOptions},
        {8472, BResource::kOptions},
        // The Notes page's headings; the folder chooser's title, its root and its cloud branch.
        {6555, S}, {6556, S}, {9105, S}, {7372, M}, {8717, M}, {7391, M},
    };
    return uses;
}
