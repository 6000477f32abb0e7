#include "cloud/ui/CloudUiResources.h"

#include "cloud/ExchangeLists.h"
#include "corekit/services/BResource.h"
#include "documents/DocumentSchemas.h"

namespace {
// The exchange dialog: its headings, notes and messages, its title and buttons, the busy
// animation, and the Short Names of the record types its type choice offers.
std::vector<ResourceUse> ExchangeDialogUses() {
    constexpr int S = BResource::kStrings;
    constexpr int M = BResource::kMenus;
    constexpr int F = BResource::kFields;
    using namespace ExchangeText;
    using namespace ExchangeControl;
    std::vector<ResourceUse> uses = {
        {LocalHeading, S}, {CloudHeading, S}, {Downloaded, S}, {LocalNote, S}, {CloudNote, S},
        {ExchDataField::ExchType, F}, {ExchDataField::TypeId, M}, {UploadButton, M}, {DownloadButton, M}, {BusyAnimation, M},
    };
    for (int type : ExchDataField::Types) uses.push_back({type, M});
    return uses;
}
}  // namespace

const std::vector<ResourceUse>& CloudUiResourceUses() {
    static const std::vector<ResourceUse> uses = [] {
        std::vector<ResourceUse> all = {
            // The cloud recipe chooser and the command whose title it takes.
            {8786, BResource::kMenus}, {8785, BResource::kMenus},
            // The brew-day page's readings actions: the date warning after an import.
            {10124, BResource::kStrings},
        };
        const std::vector<ResourceUse> exchange = ExchangeDialogUses();
        all.insert(all.end(), exchange.begin(), exchange.end());
        return all;
    }();
    return uses;
}
