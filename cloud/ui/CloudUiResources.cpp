#include "cloud/ui/CloudUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& CloudUiResourceUses() {
    static const std::vector<ResourceUse> uses = {
        // The cloud recipe chooser and the command whose title it takes.
        {8786, BResource::kMenus}, {8785, BResource::kMenus},
    };
    return uses;
}
