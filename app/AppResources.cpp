#include "app/AppResources.h"

#include "app/ShellResources.h"
#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& AppResourceUses() {
    static const std::vector<ResourceUse> uses = [] {
        std::vector<ResourceUse> list = {
            // The colour scheme the shell applies at start.
            {8005, BResource::kOptions},
        };
        AppendShellResourceUses(list);
        return list;
    }();
    return uses;
}
