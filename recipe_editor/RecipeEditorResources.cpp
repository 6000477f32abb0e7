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
        // The grain percentage and hop bitterness dialogs: their titles (the types' Short Names),
        // headings, messages and the units of the hop rows.
        {8075, S}, {8076, S}, {8077, S}, {8078, S}, {8079, S}, {9388, S}, {9396, S}, {9397, S}, {9398, S},
        {9399, S}, {7517, O}, {7523, O},
        // The colour chooser's swatch buttons (their tips).
        {9752, M}, {9753, M}, {9754, M}, {9755, M}, {9756, M}, {9757, M}, {9758, M}, {9759, M}, {9760, M},
        {9761, M}, {9762, M}, {9763, M}, {9764, M}, {9765, M}, {9766, M}, {9767, M}, {9768, M}, {9769, M},
        {9770, M}, {9771, M}, {9772, M}, {9773, M}, {9774, M}, {9775, M}, {9776, M}, {9777, M}, {9778, M},
        {9779, M}, {9780, M}, {9781, M}, {9782, M}, {9783, M}, {9784, M},
        // The pickers' buttons (add to recipe, new ingredient, add-on list) and the ingredient
        // types, whose Short Names title the new-ingredient dialogs.
        {9418, M}, {9419, M}, {9420, M}, {9421, M}, {9422, M}, {9872, M}, {9873, M}, {9874, M}, {9875, M},
        {9876, M}, {9862, M}, {9863, M}, {9864, M}, {9865, M}, {9866, M},
        {7403, M}, {7406, M}, {7421, M}, {7423, M}, {7426, M},
        // The profile choosers: picker titles, edit and save buttons, edit titles, their messages.
        {7457, M}, {7458, M}, {7459, M}, {7479, M}, {7483, M}, {7461, M}, {7462, M}, {7463, M}, {7481, M},
        {7484, M}, {8973, M}, {8974, M}, {8975, M}, {8976, M}, {7428, M}, {7430, M}, {7434, M}, {7478, M},
        {7482, M}, {8977, S}, {8978, S}, {8979, S}, {8980, S}, {9883, S},
        // The picture buttons and their open-file dialog.
        {7864, M}, {7865, M}, {7362, M}, {7866, S},
        // The recipe tool dialogs: headings, the colour note, the conversion grain's picker and
        // edit button.
        {6746, S}, {6747, S}, {6748, S}, {6749, S}, {6750, S}, {6751, S}, {6752, S}, {6753, S}, {6754, S},
        {6755, S}, {8535, S}, {7474, M}, {7473, M},
        // The mash page: its headings, the step buttons, the acid commands.
        {8062, S}, {8064, S}, {8065, S}, {8066, S}, {9377, S}, {9384, S}, {9718, S},
        {7433, M}, {7436, M}, {7437, M}, {7438, M}, {7439, M}, {9910, M}, {9911, M},
        // The water page and its profile match: headings, notes, the question about ignored agents.
        {6642, S}, {9183, S}, {8246, S}, {9700, S}, {9735, S}, {9739, S}, {9740, S}, {9742, S}, {9909, S},
        {9964, S}, {9975, S}, {9976, S}, {9710, M}, {9711, M}, {9736, M}, {9741, M}, {9908, M},
        // Labels of the mash and water figures the record type knows by their XML names only.
        {9696, F}, {9962, F}, {9733, F}, {9963, F}, {9734, F}, {8202, F}, {8195, F}, {9376, F},
        // The brew-steps page: the count-down caption, the set-time prompts and the watches' buttons.
        {8857, S}, {8850, S}, {8849, S}, {8807, M}, {8808, M}, {8809, M}, {8848, M}, {8821, M}, {8822, M},
        {8823, M}, {8847, M},
        // The brew-day page: the copy question and its caption, the section headings, the buttons, the
        // reading dialog's title and refractometer, the graph's gravity unit.
        {9143, S}, {6543, S}, {8060, S}, {8061, S}, {8063, S}, {8127, S}, {8128, S}, {8132, S},
        {8134, S}, {8457, S}, {9362, S}, {9528, S}, {9659, S}, {9660, S}, {9002, S}, {9003, S},
        {9142, M}, {9160, M}, {9358, M}, {9359, M}, {9360, M}, {9361, M}, {9500, M}, {9366, M}, {10067, M},
        {7515, O},
        // The readings list's column names.
        {9471, F}, {9472, F},
        // Labels of the brew-day page's attenuation and carbonation figures.
        {9446, F}, {8210, F}, {7340, F}, {9156, F},
        // The volumes page's group headings; the notes page's text headings are the fields' labels.
        {7762, S}, {7763, S}, {7764, S}, {8360, S}, {7192, F}, {7190, F},
        // The reading-import option dialogs: their headings and explanations, and their titles.
        {10055, S}, {10057, S}, {10060, S}, {10061, S}, {10062, S}, {10063, S}, {10079, S}, {10129, S},
        {10130, S}, {10053, M}, {10092, M},
        // The yeast page: its headings, the mead notes, the nutrient button and its report.
        {8171, S}, {8172, S}, {8173, S}, {8174, S}, {9190, S}, {9621, S}, {9627, S}, {9628, S}, {9629, S},
        {9643, S}, {9792, S}, {9793, S}, {9794, S}, {9984, S}, {9987, S}, {9994, S}, {9993, M},
        // Labels of the volume and yeast figures that the record type knows by their XML names only.
        {8151, F}, {8152, F}, {8153, F}, {9982, F}, {8160, F}, {9985, F}, {9986, F},
    };
    return uses;
}
