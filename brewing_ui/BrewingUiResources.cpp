#include "brewing_ui/BrewingUiResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& BrewingUiResourceUses() {
    static const std::vector<ResourceUse> uses = {
        // The SRM swatch set (SRM or NSRM images).
        {9829, BResource::kOptions},
    };
    return uses;
}
