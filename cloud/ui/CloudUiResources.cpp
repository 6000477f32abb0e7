#include "cloud/ui/CloudUiResources.h"

#include "cloud/CloudRating.h"
#include "cloud/CloudSearch.h"
#include "cloud/CloudShare.h"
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
            // The brew-day page's readings actions: their questions, buttons, failure, the file
            // that gave no readings and the date warning, the file dialogs' titles and filter.
            {10073, BResource::kStrings}, {10074, BResource::kStrings}, {10075, BResource::kStrings},
            {10095, BResource::kStrings}, {10099, BResource::kStrings}, {10124, BResource::kStrings},
            {10125, BResource::kStrings, "s"},
            {8690, BResource::kStrings}, {8259, BResource::kStrings}, {8837, BResource::kStrings},
            {7362, BResource::kMenus}, {7364, BResource::kMenus},
            // The readings list's Column Names, the export's header and what the readings-file
            // import finds its columns by.
            {9354, BResource::kFields}, {9471, BResource::kFields}, {9472, BResource::kFields},
            {9533, BResource::kFields},
            // The search pane: its heading and status, its buttons and busy animation.
            {CloudSearchText::Heading, BResource::kStrings}, {CloudSearchText::Searching, BResource::kStrings},
            {CloudSearchControl::NewSearch, BResource::kMenus}, {CloudSearchControl::NextPage, BResource::kMenus},
            {CloudSearchControl::Busy, BResource::kMenus},
            // The share dialog: its headings and labels, its copy buttons.
            {CloudShareText::StateHeading, BResource::kStrings}, {CloudShareText::LinkLabel, BResource::kStrings},
            {CloudShareText::ShareIdLabel, BResource::kStrings}, {CloudShareText::GiveHeading, BResource::kStrings},
            {CloudShareControl::CopyLink, BResource::kMenus}, {CloudShareControl::CopyShareId, BResource::kMenus},
            // The rating dialog's heading.
            {CloudRatingText::Heading, BResource::kStrings},
        };
        const std::vector<ResourceUse> exchange = ExchangeDialogUses();
        all.insert(all.end(), exchange.begin(), exchange.end());
        return all;
    }();
    return uses;
}
