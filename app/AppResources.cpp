#include "app/AppResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& AppResourceUses() {
    static const std::vector<ResourceUse> uses = {
        // The colour scheme the shell applies at start.
        {8005, BResource::kOptions},
    };
    return uses;
}
