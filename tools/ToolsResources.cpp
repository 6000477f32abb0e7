#include "tools/ToolsResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& ToolsResourceUses() {
    constexpr int F = BResource::kFields;
    static const std::vector<ResourceUse> uses = {
        // The unit converters' fields.
        {6893, F}, {6894, F}, {6895, F}, {6896, F}, {6897, F}, {6898, F}, {6899, F}, {6900, F}, {6901, F},
        {6902, F}, {6903, F}, {6904, F}, {6905, F}, {6906, F}, {6907, F}, {6908, F}, {6909, F}, {6910, F},
        {6911, F}, {6912, F}, {6913, F}, {6914, F}, {6915, F}, {6916, F}, {6917, F}, {6918, F}, {6919, F},
        {6920, F}, {9489, F}, {9490, F}, {9491, F}, {9492, F},
    };
    return uses;
}
