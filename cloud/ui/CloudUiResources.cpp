#include "cloud/ui/CloudUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& CloudUiResourceUses() {
    static const std::vector<ResourceUse> uses = {};
    return uses;
}
