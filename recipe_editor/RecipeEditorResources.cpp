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
        // The mash page: its headings, the step buttons, the acid commands.
        {8062, S}, {8064, S}, {8065, S}, {8066, S}, {9377, S}, {9384, S}, {9718, S},
        {7433, M}, {7436, M}, {7437, M}, {7438, M}, {7439, M}, {9910, M}, {9911, M},
        // The water page and its profile match: headings, notes, the question about ignored agents.
        {6642, S}, {9183, S}, {8246, S}, {9700, S}, {9735, S}, {9739, S}, {9740, S}, {9742, S}, {9909, S},
        {9964, S}, {9975, S}, {9976, S}, {9710, M}, {9711, M}, {9736, M}, {9741, M}, {9908, M},
        // Labels of the mash and water figures the record type knows by their XML names only.
        {9696, F}, {9962, F}, {9733, F}, {9963, F}, {9734, F}, {8202, F}, {8195, F}, {9376, F},
    };
    return uses;
}
