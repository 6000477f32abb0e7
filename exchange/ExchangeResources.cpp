#include "exchange/ExchangeResources.h"

#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& ExchangeResourceUses() {
    constexpr int S = BResource::kStrings;
    static const std::vector<ResourceUse> uses = {
        // Missing template, output that cannot be written, nothing to write, a type without a
        // BeerXML group, a file that could not be read.
        {7625, S}, {7626, S}, {7627, S}, {7628, S}, {8184, S},
        // Older fixed-block record files: the priming sugar a carbonated recipe reads, the notice
        // of a file that cannot be imported, the bitterness model of a grain's hop equivalent.
        {7616, S}, {7624, S}, {7544, BResource::kOptions},
    };
    return uses;
}
