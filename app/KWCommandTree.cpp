#include "app/KWCommandTree.h"

std::vector<CommandTreeGroup> CommandTreeGroups(const std::vector<int>& favorites) {
    return {
        {kFavoritesGroup, true, favorites},
        // Libraries and lists.
        {9852, false, {7372, 8717, 8890, 8903, 9057, 7448, 7488, 7501, 7391}},
        // Profiles.
        {7500, false, {7428, 7430, 7434, 7478, 7482}},
        // Ingredients.
        {7405, false, {7403, 7406, 7426, 7421, 7423}},
        // Tools: the calculators' record types.
        {7380, false, {7820, 7389, 7414, 7415, 9243, 7701, 7377, 7420, 7417, 7738, 7419, 9593, 9840, 9654, 7416, 7418,
                       8866, 7381, 7390}},
        // Unit converters.
        {7413, false, {7408, 7409, 7410, 7411, 7412}},
        // Help and the web pages.
        {8627, false, {7477, 8336, 9941, 9942, 8290, 8333, 8291, 8289, 7373}},
    };
}
