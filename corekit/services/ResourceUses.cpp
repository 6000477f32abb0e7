// The resources the class library asks for by id.
#include "corekit/services/BResource.h"
#include "corekit/services/ResourceChecker.h"

const std::vector<ResourceUse>& CorekitResourceUses() {
    constexpr int S = BResource::kStrings;
    constexpr int O = BResource::kOptions;
    constexpr int M = BResource::kMenus;
    static const std::vector<ResourceUse> uses = {
        // The library's own English texts, translated through these texts at start-up.
        {8672, S}, {8673, S}, {8674, S}, {8675, S}, {8676, S}, {8677, S}, {8678, S}, {8679, S}, {8680, S},
        {8681, S, "d"}, {8682, S}, {8683, S}, {8684, S}, {8685, S, "s"}, {8686, S}, {8687, S}, {8688, S},
        {8689, S}, {8259, S}, {8690, S}, {8691, S}, {8692, S}, {8693, S, "sd"}, {8694, S}, {8695, S},
        {8696, S, "ss"}, {8697, S}, {8698, S}, {8699, S}, {8700, S}, {7854, S}, {8701, S}, {8702, S},
        {8703, S, "s"}, {8704, S}, {8723, S}, {8727, S}, {8728, S}, {8751, S}, {8752, S}, {10220, S}, {10221, S},
        // Options the library reads: Enter and Escape in panes, menu icons, field status, previews by
        // URL, the zoom that report templates show.
        {9307, O}, {10103, O}, {10104, O}, {9475, O}, {9459, O},
        // The window layer: the colour scheme at start-up, and the icons it and the record types name:
        // field status, sort markers, record types, view commands, the locked recipe and the colours.
        {8005, O},
        {7382, M}, {7383, M}, {7384, M}, {3597, M}, {3598, M},
        {7372, M}, {7403, M}, {7406, M}, {7440, M}, {7441, M}, {9482, M}, {9483, M}, {9645, M}, {7421, M},
        {7423, M}, {7426, M}, {7428, M}, {7430, M}, {7434, M}, {7448, M}, {7455, M}, {7478, M}, {7482, M},
        {5001, M}, {5100, M}, {5003, M}, {5004, M}, {5101, M}, {5030, M}, {7442, M}, {3571, M}, {7378, M},
        {7379, M}, {9318, M},
        // Field controls and control groups: the tool-tip switches' options (check boxes, list
        // rows, text fields, choices).
        {8563, O}, {8564, O}, {8566, O}, {8574, O},
        // Report preview and calendar: the preview's title commands and the calendar's month
        // commands, text printing and saving, and the open command of calendar entries (5030).
        {7365, M}, {7395, M}, {7398, M}, {7399, M}, {7873, M}, {8420, M}, {3561, M}, {3562, M}, {3567, M},
        {7510, M}, {7511, M}, {7512, M}, {7513, M}, {7514, M}, {10750, S}, {10751, S}, {10752, S, "s"},
        // Message boxes and the folder chooser: the captions "Message" and "Error Message" and the
        // report of a chosen folder that could not be created.
        {10600, S}, {10601, S}, {10602, S, "s"},
        // Record lists, the list pane and the picker: the search texts and the commands the list
        // pane sends to the document (hide preview, connect, rename, delete, open).
        {10610, S}, {10611, S}, {3563, M}, {3570, M}, {5039, M}, {7370, M}, {7371, M},
        // The list commands of keys that a focused text field keeps: select all, copy, cut,
        // paste and undo (delete is above).
        {7476, M}, {7367, M}, {7366, M}, {7368, M}, {7386, M},
        // Views: the close question of editors the application passes, the notice of a user file
        // that was not saved, the question before an editor stores over a record changed elsewhere.
        {8024, S}, {10760, S, "s"}, {10770, S},
        // List views and folder trees: the recipe and cloud lists' titles and roots (8717 also
        // the cloud list's root command), and the split and sash options the application passes.
        {8717, M}, {7524, O}, {7528, O}, {7529, O},
    };
    static const std::vector<ResourceUse> withColours = [] {
        std::vector<ResourceUse> all = uses;
        for (int rid = 9752; rid <= 9785; ++rid) all.push_back({rid, BResource::kMenus});
        return all;
    }();
    return withColours;
}
