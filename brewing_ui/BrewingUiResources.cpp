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
        // Carbonation, Equipment and Shop pages: headings, set-up texts and titles, hints.
        {6766, S}, {6683, S}, {6684, S}, {6685, S}, {6686, S}, {6687, S}, {8512, S}, {8513, S}, {8514, S},
        {9014, S}, {9015, S}, {9016, S}, {9017, S}, {9018, S}, {9019, S}, {9020, S}, {9021, S}, {9022, S},
        {9023, S}, {9024, S}, {9025, S}, {9026, S}, {9027, S}, {9028, S}, {9029, S}, {9030, S}, {9031, S},
        {9032, S}, {9034, S}, {9045, S}, {9046, S}, {9047, S}, {9298, S}, {9327, S}, {9328, S}, {9329, S},
        {9822, S}, {9823, S}, {9826, S}, {9827, S}, {6740, S}, {6741, S}, {6742, S}, {6743, S},
        // Their record types' icons and names, the page buttons and the set-up command groups.
        {7430, M}, {7448, M}, {7478, M}, {9035, M}, {9036, M}, {9037, M}, {9040, M}, {9041, M}, {9043, M},
        {7393, M}, {9828, M}, {9053, M}, {9867, M}, {9881, M}, {9870, M},
        // Mash step dialog and mash editor: headings, the step buttons, the large icon, the
        // step dialog's title and the new mash's title.
        {6701, S}, {6702, S}, {6703, S}, {6705, S}, {6706, S}, {6707, S}, {6708, S}, {6709, S}, {8194, S},
        {7432, M}, {7434, M}, {7433, M}, {7436, M}, {7437, M}, {7438, M}, {7439, M},
        // Style page: headings, range columns, the colour button; the picker's buttons.
        {6673, S}, {6674, S}, {6675, S}, {6676, S}, {6677, S}, {6678, S}, {6679, S}, {6680, S}, {6681, S},
        {7428, M}, {9951, M}, {9868, M}, {9878, M},
        // Age page: headings and icon; the mash and age pickers' buttons.
        {6771, S}, {6772, S}, {7482, M}, {9882, M}, {9869, M}, {9880, M}, {9871, M},
        // The ingredient picker: its size, the inventory check box's label and its states.
        {8516, BResource::kOptions}, {8517, BResource::kOptions}, {8468, BResource::kFields},
        {8469, BResource::kOptions}, {8470, BResource::kOptions}, {8471, BResource::kOptions},
        {8472, BResource::kOptions},
        // The Notes page's headings; the folder chooser's title, its root and its cloud branch.
        {6555, S}, {6556, S}, {9105, S}, {7372, M}, {8717, M}, {7391, M},
    };
    return uses;
}
