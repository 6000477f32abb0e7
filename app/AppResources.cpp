#include "app/AppResources.h"

#include "app/LibraryTexts.h"
#include "corekit/services/BResource.h"

namespace {
constexpr int kStrings = BResource::kStrings;
constexpr int kOptions = BResource::kOptions;

std::vector<ResourceUse> BuildUses() {
    std::vector<ResourceUse> uses = {
        // The colour scheme the shell applies at start.
        {8005, kOptions},
        // Start-up: the folder questions, the lock file, the exception report.
        {9884, kStrings}, {9885, kStrings, "s"}, {9886, kStrings}, {9887, kStrings}, {9888, kStrings},
        {9889, kStrings}, {9890, kStrings}, {9891, kStrings, "s"}, {9892, kStrings}, {9893, kStrings},
        {9894, kStrings}, {9913, kStrings}, {9914, kStrings}, {10023, kStrings}, {10160, kStrings},
        {8667, kStrings},
        // Library flags, the money format and the update check.
        {10103, kOptions}, {10104, kOptions}, {9307, kOptions}, {8425, kOptions}, {8426, kOptions},
        {8427, kOptions}, {8428, kOptions}, {9316, kOptions}, {9452, kOptions},
        // The main window: geometry, autosave, icon, the full cloud account.
        {7557, kOptions}, {7558, kOptions}, {7559, kOptions}, {7560, kOptions}, {7561, kOptions},
        {8215, kOptions}, {8216, kOptions}, {7397, BResource::kMenus}, {10190, kStrings}, {8246, kStrings},
    };
    // The library's dialogs format these texts with their own arguments.
    const std::pair<int, const char*> formatted[] = {{8681, "d"}, {8685, "s"}, {8693, "sd"}, {8696, "ss"}, {8703, "s"}};
    for (int rid : LibraryTextIds()) {
        const char* kinds = "";
        for (const auto& [id, args] : formatted)
            if (id == rid) kinds = args;
        uses.push_back({rid, kStrings, kinds});
    }
    return uses;
}
}  // namespace

const std::vector<ResourceUse>& AppResourceUses() {
    static const std::vector<ResourceUse> uses = BuildUses();
    return uses;
}
