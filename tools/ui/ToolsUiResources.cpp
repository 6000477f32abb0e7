#include "tools/ui/ToolsUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& ToolsUiResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int M = BResource::kMenus;
    static const std::vector<ResourceUse> uses = {
        // The volume converter's group headings.
        {6583, S}, {6584, S}, {6585, S}, {9493, S},
        // The converters' menu and each converter's view title, button label, subtitle and icon.
        {7413, M}, {7408, M}, {7409, M}, {7410, M}, {7411, M}, {7412, M},
    };
    return uses;
}
