#pragma once
#include <vector>

// The command tree of the main frame: under the root, the favourites and six fixed groups.
constexpr int kCommandTreeRoot = 7397;
constexpr int kFavoritesGroup = 8861;

struct CommandTreeGroup {
    int groupId;
    bool expanded;
    std::vector<int> items;
};

// The groups in tree order, the favourites group first holding favorites.
std::vector<CommandTreeGroup> CommandTreeGroups(const std::vector<int>& favorites);
