#include "cloud/CloudResources.h"

#include "cloud/CloudSearch.h"
#include "cloud/CloudSettings.h"
#include "cloud/ExchangeLists.h"
#include "corekit/services/BResource.h"

namespace {
// What the cloud list's record types read: field names, choice texts, unit options, menus of
// their tables and templates, the folder icon and the colour icons of the entries.
std::vector<ResourceUse> CloudListResourceUses(std::vector<ResourceUse> uses) {
    constexpr int S = BResource::kStrings;
    constexpr int F = BResource::kFields;
    constexpr int M = BResource::kMenus;
    constexpr int O = BResource::kOptions;
    for (int id : {9788, 8709, 8710, 8711, 8712, 8713, 8714, 8715, 8716, 8747, 8784, 9808, 9813, 9809, 8916, 8917,
                   8543, 8744, 9571, 9575, 9576, 8905, 8907, 8908, 8909, 9795, 9796, 9797, 8935, 8910, 7174, 7175,
                   7218, 8511, 7319, 7219, 7220, 7302, 8454, 7193, 7195, 7197, 7180, 7181, 7191, 7199, 7203, 7177,
                   7196, 7212})
        uses.push_back({id, F});
    for (int id : {6716, 6717, 6718, 9502, 9503, 9504, 8913, 8914, 8915, 8922, 8926, 8927, 8928, 8929, 8930, 8931,
                   9577, 9578, 9579, 9580, 9581, 9810, 9811, 9812, 6715, 6745})
        uses.push_back({id, S});
    for (int id : {7515, 7518, 7530}) uses.push_back({id, O});
    // The readings imports: their settings in the recipe, the colour filter's texts, the units.
    for (int id : {10059, 10069, 10128}) uses.push_back({id, F});
    for (int id = 10083; id <= 10091; ++id) uses.push_back({id, S});
    uses.push_back({7516, O});
    for (int id : {8717, 8904, 8903, 9570, 9574, 8786, 8773, 8785, 7372}) uses.push_back({id, M});
    for (int id = 9752; id <= 9785; ++id) uses.push_back({id, M});
    return uses;
}
}  // namespace

const std::vector<ResourceUse>& CloudResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    using namespace CloudOption;
    using namespace CloudText;
    static const std::vector<ResourceUse> uses = CloudListResourceUses({
        {User, O},      {Password, O},    {RefreshMinutes, O}, {Proxy, O},        {ProxyUser, O},
        {ProxyPassword, O}, {ServiceAddress, O}, {CaBundle, O}, {DownloadFolder, O},
        {LoggedOut, S}, {LoginFailed, S}, {NoAnswer, S},       {Succeeded, S},    {NotConnected, S},
        {WebAddress, O},
        {ExchangeText::Uploaded, S},
        {SheetsAddress, O}, {SheetsKey, O},
        // The search's status texts.
        {CloudSearchText::MorePages, S, "d"}, {CloudSearchText::NoResults, S}, {CloudSearchText::AllShown, S, "d"},
        {CloudSearchText::Failed, S},
    });
    return uses;
}
