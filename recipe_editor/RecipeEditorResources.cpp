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
        // The volumes page's group headings; the notes page's text headings are the fields' labels.
        {7762, S}, {7763, S}, {7764, S}, {8360, S}, {7192, F}, {7190, F},
        // The reading-import option dialogs: their headings and explanations, and their titles.
        {10055, S}, {10057, S}, {10060, S}, {10061, S}, {10062, S}, {10063, S}, {10079, S}, {10129, S},
        {10130, S}, {10053, M}, {10092, M},
        // The yeast page: its headings, the mead notes, the nutrient button and its report.
        {8171, S}, {8172, S}, {8173, S}, {8174, S}, {9190, S}, {9621, S}, {9627, S}, {9628, S}, {9629, S},
        {9643, S}, {9792, S}, {9793, S}, {9794, S}, {9984, S}, {9987, S}, {9994, S}, {8246, S}, {9993, M},
        // Labels of the volume and yeast figures that the record type knows by their XML names only.
        {8195, F}, {8151, F}, {8152, F}, {8153, F}, {9982, F}, {8160, F}, {9985, F}, {9986, F},
    };
    return uses;
}
