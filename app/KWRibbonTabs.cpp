// The ribbon's tabs and navigation bar, written as tables close to how they look on screen.
#include "app/KWRibbonTabs.h"

#include <set>
#include <wx/defs.h>

#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGroup.h"

namespace {
// One cell of a tab's row: a button, a separator (id 0) or, in the standard look, a stack of
// page buttons (one or two of them).
struct Cell {
    int id = 0;
    // The second button of a stack; 0 when the stack has only one or the cell is no stack.
    int lower = 0;
    // Matters only in the standard look, since AddCell handles the variant before it asks for
    // stacks.
    bool stack = false;

    // Converts implicitly so that the tables can list bare command ids; kSep becomes a separator
    // cell the same way.
    Cell(int commandId) : id(commandId) {}  // NOLINT: tables read best this way
    Cell(int upper, int second, bool stacked) : id(upper), lower(second), stack(stacked) {}
};

constexpr int kSep = 0;
Cell Stack(int upper, int lower = 0) { return {upper, lower, true}; }

constexpr int kLarge = SGroup::LargeIcon;
constexpr int kMedium = SGroup::MediumIcon;

struct TabTable {
    RibbonTab tab;
    std::vector<Cell> cells;  // empty for tab 1, the group panel
};

// Tab 2's row and tab 5's calculators appear in both looks.
const std::vector<Cell> kCalculators = {7820, 7389, 7414, 7415, 9243, kSep, 7701, 7377, 7420, 7417, kSep, 7738, 7419,
                                        kSep, 7416, 7760, 7418, 8866, 7381, kSep, 7390, 9593, 9840, 9654};
const std::vector<Cell> kHelp = {7477, 8288, kSep, 8336, kSep, 9941, 9942, 8290, kSep, 8333, 8291, 8289, kSep, 7373};

// A tab's place in this list is its index for RibbonTabs and BuildRibbonTabGroup. Both looks
// therefore need kRibbonTabCount entries in the same order.
const std::vector<TabTable>& StandardTabs() {
    // Built at the first call by copying kCalculators and kHelp, so it must not be called while
    // the program's static objects are still being set up, when those lists could still be empty.
    static const std::vector<TabTable> tabs = {
        {{7385, false, 7385, kLarge}, {}},
        {{6501, true, 7372, 0},
         {7372, 8717, 8903, kSep, 7488, 7448, kSep, 7391, 7501, kSep, 8890, 9057, 7867, Stack(8294, 8629),
          Stack(7402, 7401), Stack(8952), 9855}},
        {{7500, false, 7500, 0}, {7428, 7430, 7434, 7478, 7482}},
        {{7405, false, 7405, kLarge}, {7403, 7406, 7426, 7421, 7423}},
        {{7380, false, 7380, kLarge}, kCalculators},
        {{7413, false, 7413, kLarge}, {7408, 7409, 7410, 7411, 7412}},
        {{7477, false, 7477, kLarge}, kHelp},
    };
    return tabs;
}

// The compact look: the same labels and icons, group buttons in one flat row.
const std::vector<TabTable>& VariantTabs() {
    // No Stack cells belong here: AddCell would show only the upper command of a stack in this
    // look.
    static const std::vector<TabTable> tabs = {
        {{7385, false, 7385, kLarge}, {}},
        {{6501, true, 7372, 0},
         {7372, 8717, 8903, kSep, 7488, 7448, kSep, 7391, 7501, kSep, 8890, 9057, 7867, kSep, 8294, 9854, 8629, 8952,
          9855}},
        {{7500, false, 7500, 0}, {7428, 7430, 7434, 7478, 7482, kSep, 7488, 7448}},
        {{7405, false, 7405, kMedium}, {7403, 7406, 7426, 7421, 7423}},
        {{7380, false, 7380, kMedium}, kCalculators},
        {{7413, false, 7413, kMedium}, {7408, 7409, 7410, 7411, 7412}},
        {{7477, false, 7477, kMedium}, kHelp},
    };
    return tabs;
}

// Print, undo, back, recipes, cloud recipes, search, cloud search, shopping list, inventory,
// calendar, archive, add-ons, options.
const std::vector<int> kNavigation = {7365, 7386, 7378, kSep, 7372, 8717, kSep, 8890, 8903, kSep,
                                      7448, 7488, 7501, 9057, kSep, 8344, 8411};

const std::vector<TabTable>& Tables(RibbonLook look) {
    return look == RibbonLook::Variant ? VariantTabs() : StandardTabs();
}

// Starts an empty horizontal group. The size flag is added to the group's default item flags, so 0
// imposes no size.
std::unique_ptr<SGroup> NewRow(int buttonSize) {
    auto group = std::make_unique<SGroup>(0, nullptr, wxHORIZONTAL, 2, 0);
    group->defaultItemFlags |= buttonSize;
    return group;
}

void AddSeparator(SGroup& group) { group.AddItem(0, nullptr, 0, SGroup::VerticalLine, 0, nullptr, 0, 0); }

// The order of the tests matters: a separator looks the same in both looks, and the variant turns
// every other cell into a group button whether or not it is a stack. In the standard look
// Stack(8294, 8629) gives two page buttons, Stack(8952) gives one, and a plain 9855 gives a tool
// button.
void AddCell(SGroup& group, const Cell& cell, RibbonLook look) {
    if (cell.id == kSep) {
        AddSeparator(group);
    } else if (look == RibbonLook::Variant) {
        AddGroupButton(&group, cell.id, 0);
    } else if (cell.stack) {
        auto stack = std::make_unique<SGroup>(2, 1, nullptr, 0);
        stack->gap = 0;
        AddPageButton(stack.get(), cell.id, 0);
        if (cell.lower) AddPageButton(stack.get(), cell.lower, 0);
        // The outer group takes over the stack, so the pointer is released and not deleted here.
        group.AddGroup(stack.release(), 0);
    } else {
        AddToolButton(&group, cell.id, 0);
    }
}
}  // namespace

// Both lists are collected from the tables at the first call and kept for the whole run, so
// callers may hold on to the returned reference.
const std::vector<RibbonTab>& RibbonTabs(RibbonLook look) {
    static const auto collect = [](const std::vector<TabTable>& tables) {
        std::vector<RibbonTab> tabs;
        for (const TabTable& table : tables) tabs.push_back(table.tab);
        return tabs;
    };
    static const std::vector<RibbonTab> standard = collect(StandardTabs());
    static const std::vector<RibbonTab> variant = collect(VariantTabs());
    return look == RibbonLook::Variant ? variant : standard;
}

// Index 0 gives an empty row, because tab 1 has no cells. An index outside 0 to 6, a negative one
// included, makes at() throw std::out_of_range.
std::unique_ptr<SGroup> BuildRibbonTabGroup(RibbonLook look, int index) {
    const TabTable& table = Tables(look).at(static_cast<size_t>(index));
    auto group = NewRow(table.tab.buttonSize);
    for (const Cell& cell : table.cells) AddCell(*group, cell, look);
    return group;
}

std::unique_ptr<SGroup> BuildRibbonPrintGroup(RibbonLook look, int buttonSize) {
    auto group = NewRow(buttonSize);
    // Going through AddCell gives the print button the kind of the look: a group button in the
    // variant, a tool button in the standard look.
    AddCell(*group, kRibbonPrintCommand, look);
    return group;
}

// Uses page buttons without an imposed size, the same in both looks.
std::unique_ptr<SGroup> BuildNavigationGroup() {
    auto group = NewRow(0);
    for (int id : kNavigation) {
        if (id == kSep)
            AddSeparator(*group);
        else
            AddPageButton(group.get(), id, 0);
    }
    return group;
}

void AppendRibbonResourceUses(std::vector<ResourceUse>& uses) {
    // Sets, because many commands appear in several tabs, in both looks and in the navigation bar;
    // each id is reported once per kind of resource.
    std::set<int> menus(kNavigation.begin(), kNavigation.end());
    std::set<int> texts;
    for (RibbonLook look : {RibbonLook::Standard, RibbonLook::Variant}) {
        for (const TabTable& table : Tables(look)) {
            (table.tab.labelIsText ? texts : menus).insert(table.tab.labelId);
            menus.insert(table.tab.iconId);
            // Adds both ids of a cell without a test. The zeros of separators and missing lower
            // buttons are removed together after the loops.
            for (const Cell& cell : table.cells) menus.insert({cell.id, cell.lower});
        }
    }
    menus.erase(kSep);
    for (int id : menus) uses.push_back({id, BResource::kMenus});
    for (int id : texts) uses.push_back({id, BResource::kStrings});
    // Kept by hand: an option that the ribbon starts to read has to be added here to be checked.
    for (int id : {7565, 8628, 8951, 9853}) uses.push_back({id, BResource::kOptions});
}
