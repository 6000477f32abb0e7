/*
 * Gathers the resource ids the shell uses and appends them, with their kind, to the caller's list.
 * Menu and string ids pass through sets first, so an id named in several places is added once per
 * kind. A menu's title joins either set, depending on its title field.
 */
#include "app/ShellResources.h"

#include <set>

#include "app/Favorites.h"
#include "app/KWCommandTree.h"
#include "app/KWGroups.h"
#include "app/KWMenus.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"

void AppendShellResourceUses(std::vector<ResourceUse>& uses) {
    std::set<int> menus;
    std::set<int> texts;
    for (const FrameMenuSpec& spec : FrameMenuSpecs()) {
        (spec.titleField == Fid::ResValue ? texts : menus).insert(spec.titleId);
        menus.insert(spec.items.begin(), spec.items.end());
    }
    // begin() and end() come from separate calls, so the function must return the same container
    // both times.
    menus.insert(ListRowMenuIds().begin(), ListRowMenuIds().end());
    menus.insert(ListBackgroundMenuIds().begin(), ListBackgroundMenuIds().end());
    menus.insert(kCommandTreeRoot);
    for (const CommandTreeGroup& group : CommandTreeGroups(DefaultFavorites())) {
        menus.insert(group.groupId);
        menus.insert(group.items.begin(), group.items.end());
    }
    for (int id : GroupResourceIds()) menus.insert(id);
    // Frame commands, the favourites commands and the preview's title commands of the recipe list.
    for (int id : {8279, 8280, 8281, 8294, 8629, 8863, 8864, 8952, 9854, 9855, 7365, 7398, 8420, 7399, 7395, 7873})
        menus.insert(id);
    // Has to follow every insert into menus, so that a 0 from any of the lists is dropped.
    menus.erase(0);
    for (int id : menus) uses.push_back({id, BResource::kMenus});
    texts.insert(6563);  // the report caption over the recipe list's preview
    for (int id : texts) uses.push_back({id, BResource::kStrings});
    for (int id : {8215, 8216, 8295, 8464, 8473, 8636})
        uses.push_back({id, BResource::kOptions});
}
