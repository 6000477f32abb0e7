#include "tools/ToolsResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& ToolsResourceUses() {
    constexpr int F = BResource::kFields;
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    static const std::vector<ResourceUse> uses = {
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
