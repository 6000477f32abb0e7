#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

class SGroup;

// The command-button groups of a frame: the title-bar groups of lists, pages and editors and
// the group-panel groups of the ribbon, in two sets (the main one and the ribbon variant's).
// Every frame builds and owns its own copy; nothing is shared between frames.
using GroupMap = std::unordered_map<int, std::unique_ptr<SGroup>>;

// Fills both sets from the tables (what they held before is freed).
void BuildFrameGroups(GroupMap& main, GroupMap& variant);
// The variant's group first when variantOn and it has one, else the main group; an assertion
// and null for an id neither set holds.
SGroup* FindFrameGroup(const GroupMap& main, const GroupMap& variant, int groupId, bool variantOn);
// Every resource the tables take a label or an icon from.
std::vector<int> GroupResourceIds();
