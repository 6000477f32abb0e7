/*
 * Classifies command ids against fixed tables and one range, and picks a command's modifier from
 * the first source that is set. Nothing here keeps state, so the functions can be asked in any
 * order.
 */
#include "app/CommandRoad.h"

#include <algorithm>
#include <array>

#include "corekit/data/BCommand.h"

namespace commandroad {

bool IsFrameCommand(int id) {
    static constexpr std::array kIds = {5006, 7467, 7374, 8279, 8280, 8281, 8294, 8629, 8952};
    return std::find(kIds.begin(), kIds.end(), id) != kIds.end();
}

bool IsPopupCommand(int id) {
    static constexpr std::array kIds = {7380, 7405, 7413, 7500, 8296, 8627};
    return std::find(kIds.begin(), kIds.end(), id) != kIds.end();
}

// Both ends count: 3901 and 4400 are window ids, 3900 and 4401 are not.
bool IsDocumentWindowId(int id) { return id >= 3901 && id <= 4400; }

int CommandModifier(int eventInt, long extraLong, bool commandDown, bool shiftDown) {
    if (eventInt != 0) return eventInt;
    if (extraLong != 0) return static_cast<int>(extraLong);
    if (commandDown) return ModifierCommand;
    if (shiftDown) return ModifierShift;
    return 0;
}

}  // namespace commandroad
