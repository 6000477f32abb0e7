#include "cloud/CloudResources.h"

#include "cloud/CloudSettings.h"
#include "corekit/services/BResource.h"

const std::vector<ResourceUse>& CloudResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    using namespace CloudOption;
    using namespace CloudText;
    static const std::vector<ResourceUse> uses = {
        {User, O},      {Password, O},    {RefreshMinutes, O}, {Proxy, O},        {ProxyUser, O},
        {ProxyPassword, O}, {ServiceAddress, O}, {CaBundle, O}, {DownloadFolder, O},
        {LoggedOut, S}, {LoginFailed, S}, {NoAnswer, S},       {Succeeded, S},    {NotConnected, S},
    };
    return uses;
}
