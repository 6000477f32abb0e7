#include "recipe_editor/RecipeEditorResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& RecipeEditorResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int M = BResource::kMenus;
    constexpr int F = BResource::kFields;
    constexpr int O = BResource::kOptions;
    static const std::vector<ResourceUse> uses = {
        // Headings of the estimates and profiles groups, the custom fields' label.
        {6722, S}, {6773, S}, {8550, S},
        // The design page's buttons.
        {7444, M}, {7445, M}, {7446, M}, {7447, M}, {7450, M}, {7451, M}, {7452, M}, {7453, M}, {7454, M},
        {7460, M}, {8033, M}, {8071, M}, {8305, M}, {8308, M}, {8465, M}, {8466, M}, {9120, M}, {9122, M},
        {9311, M}, {9313, M}, {9314, M}, {9392, M}, {9748, M}, {9495, M}, {9496, M}, {9497, M}, {9498, M},
        {9499, M},
        // The book's pages: their tab buttons' names and icons.
        {7443, M}, {8168, M}, {8054, M}, {8811, M}, {9140, M}, {8359, M}, {8222, M}, {9974, M},
        // Labels of the identity band's figures, which the record type knows by their XML names only.
        {8593, F}, {9485, F},
        // The ingredient commands: their messages, the salts a water brings, and their options
        // (default amounts of a new hop and grain, short in-recipe dialogs, the amount steps).
        {8306, S, "s"}, {8307, S, "s"}, {8309, S}, {9463, S}, {8556, S},
        {8557, S}, {8558, S}, {8559, S}, {8560, S}, {8561, S}, {8562, S},
        {8618, O}, {8619, O}, {9126, O}, {7552, O}, {7553, O}, {7554, O}, {7555, O}, {7556, O},
        // The brew-steps page: the count-down caption, the set-time prompts and the watches' buttons.
        {8857, S}, {8850, S}, {8849, S}, {8807, M}, {8808, M}, {8809, M}, {8848, M}, {8821, M}, {8822, M},
        {8823, M}, {8847, M},
        // The brew-day page: the copy question and its caption, the section headings, the buttons, the
        // reading dialog's title and refractometer, the graph's gravity unit.
        {9143, S}, {8246, S}, {6543, S}, {8060, S}, {8061, S}, {8063, S}, {8127, S}, {8128, S}, {8132, S},
        {8134, S}, {8457, S}, {9362, S}, {9528, S}, {9659, S}, {9660, S}, {9002, S}, {9003, S},
        {9142, M}, {9160, M}, {9358, M}, {9359, M}, {9360, M}, {9361, M}, {9500, M}, {8811, M}, {9140, M},
        {7515, O},
        // The readings list's column names.
        {9471, F}, {9472, F},
    };
    return uses;
}
