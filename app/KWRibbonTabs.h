#pragma once
#include <memory>
#include <vector>

#include "corekit/services/ResourceChecker.h"

class SGroup;

// The ribbon's contents as tables: the seven tabs of the main frame in both looks (the standard
// one with tool buttons and stacks, and the compact variant with group buttons only) and the
// navigation bar. Tab 1 carries the group panel; tabs 2 to 7 show fixed groups built here.
enum class RibbonLook { Standard, Variant };

struct RibbonTab {
    int labelId;       // the resource that names the tab
    bool labelIsText;  // the Value of a string, else the Short Name of a menu resource
    int iconId;
    int buttonSize;    // SGroup::LargeIcon or SGroup::MediumIcon imposed on every button; 0 none
};

constexpr int kRibbonTabCount = 7;
constexpr int kRibbonPrintCommand = 7365;

// The seven tabs in order.
const std::vector<RibbonTab>& RibbonTabs(RibbonLook look);
// The fixed group of tab 2 to 7 (index 1 to 6), a horizontal row.
std::unique_ptr<SGroup> BuildRibbonTabGroup(RibbonLook look, int index);
// The print button alone, with every button at the given size: what the group panel shows until
// it gets the active view's group, and a detached frame whose view has no group.
std::unique_ptr<SGroup> BuildRibbonPrintGroup(RibbonLook look, int buttonSize);
// The navigation bar's row of page buttons.
std::unique_ptr<SGroup> BuildNavigationGroup();
// The resources of tab labels, tab icons and buttons, for the resource checker.
void AppendRibbonResourceUses(std::vector<ResourceUse>& uses);
