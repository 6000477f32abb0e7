/*
 * Holds the table of resource ids that the calculators use, each paired with the kind of resource
 * it must be, so that a checker can compare them with the shipped resources. The rows are grouped
 * by calculator, with the choice texts and options shared by several of them at the end. The table
 * is plain data: it loads no resource itself.
 */
#include "tools/ToolsResources.h"

#include "corekit/services/BResource.h"

// Returns a reference to one vector that is filled on the first call and lives until the program
// ends, so callers may keep the reference.
const std::vector<ResourceUse>& ToolsResourceUses() {
    // Short names for the three kinds keep the rows readable. The kind has to fit the way the id
    // is used: 6894 is a field and so F, while 7515, the option that names the display unit of
    // gravities, is O.
    constexpr int F = BResource::kFields;
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    // The vector takes its length from its rows, so the compiler does not notice a forgotten one.
    // An id added to a calculator has to be added here by hand.
    static const std::vector<ResourceUse> uses = {
        // The bitterness calculator's fields and models.
        {7729, F}, {7727, F}, {7728, F}, {7742, F}, {7730, F}, {7731, F}, {7732, F}, {7733, F}, {7739, S},
        {7740, S}, {7741, S},
        // The yeast starter calculator's fields and choices.
        {7688, F}, {7689, F}, {7718, F}, {7691, F}, {7690, F}, {7707, F}, {9194, F}, {9195, F}, {7709, F},
        {7687, F}, {7702, F}, {7695, F}, {7694, F}, {7696, F}, {7697, F}, {7698, F}, {7714, F}, {7713, F},
        {7699, F}, {9546, F}, {7700, F}, {7703, F}, {7704, S}, {7705, S}, {7706, S}, {9547, S}, {7715, S},
        {7716, S}, {7717, S},
        // The wine and mead calculators' fields, choices and sentences.
        {9833, F}, {9834, F}, {9835, F}, {9836, F}, {9837, F}, {9838, F}, {9839, F}, {9648, F}, {9649, F},
        {9650, F}, {9651, F}, {9652, F}, {9653, F}, {9656, F}, {9594, F}, {9595, F}, {9596, F}, {9597, F},
        {9598, F}, {9599, F}, {9600, F}, {9601, F}, {9602, F}, {9603, F}, {9604, F}, {9606, F}, {9615, F},
        {9626, F}, {9646, F}, {9841, S}, {9842, S}, {9843, S}, {9844, S}, {9845, S}, {9846, S}, {9607, S},
        {9608, S}, {9609, S}, {9610, S}, {9611, S}, {9630, S, "ff"}, {9622, S, "f"},
        // The unit converters' fields.
        {6893, F}, {6894, F}, {6895, F}, {6896, F}, {6897, F}, {6898, F}, {6899, F}, {6900, F}, {6901, F},
        {6902, F}, {6903, F}, {6904, F}, {6905, F}, {6906, F}, {6907, F}, {6908, F}, {6909, F}, {6910, F},
        {6911, F}, {6912, F}, {6913, F}, {6914, F}, {6915, F}, {6916, F}, {6917, F}, {6918, F}, {6919, F},
        {6920, F}, {9489, F}, {9490, F}, {9491, F}, {9492, F},
        // The gravity calculators' fields.
        {6826, F}, {6827, F}, {6828, F}, {6829, F}, {8867, F}, {8868, F}, {8869, F}, {8870, F}, {8871, F},
        {8872, F}, {6971, F}, {6972, F}, {6973, F}, {6974, F}, {7776, F}, {7777, F}, {9501, F}, {6957, F},
        {6958, F}, {6959, F}, {6960, F}, {6961, F}, {6962, F}, {6963, F}, {6939, F}, {6940, F}, {6941, F},
        {6942, F}, {6943, F}, {6944, F}, {6945, F}, {6946, F}, {6947, F}, {6948, F},
        // The cellar calculators' fields.
        {6830, F}, {6831, F}, {6832, F}, {6833, F}, {6964, F}, {6965, F}, {6966, F}, {6967, F}, {6968, F},
        {6969, F}, {6970, F}, {6949, F}, {6950, F}, {6951, F}, {6952, F}, {6953, F}, {6954, F}, {6955, F},
        {6956, F}, {8225, F}, {8226, F}, {8227, F}, {6845, F}, {6846, F}, {6847, F}, {6848, F}, {6849, F},
        {6850, F}, {6851, F}, {9494, F},
        // Choice texts: extract kinds, refractometer calculations, dilution liquids, hop storage.
        {8873, S}, {8874, S}, {6604, S}, {6605, S}, {6606, S}, {6593, S}, {6594, S}, {6598, S}, {6599, S},
        {6600, S},
        // Display-unit options of the results, and the refractometer's zero offset.
        {7515, O}, {7516, O}, {7517, O}, {7518, O}, {7522, O}, {7523, O}, {7531, O}, {7532, O},
    };
    return uses;
}
