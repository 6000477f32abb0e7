// The button groups every frame builds, written as tables close to how they look on screen.
#include "app/KWGroups.h"

#include <algorithm>
#include <wx/defs.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGroup.h"

namespace {
constexpr const char* kFile = "KWGroups.cpp";

// AddItem turns each kind into a button or other element, and GroupResourceIds decides by kind
// which ids need a resource. A new kind has to be handled in both.
enum class Cell { Tool, Page, Icon, Separator, Stack, Stretch, Text, Animation };

// One item of a table row. resource gives the label and icon when they are not the id's own.
struct Item {
    Cell cell;
    // The command the button sends; for a stack, that of the upper button. Separators and
    // stretches leave it 0.
    int id = 0;
    int resource = 0;
    int lower = 0;  // the lower button of a stack
    // Used by Text cells only. The pointer is kept as it is, so it must point to something that
    // lives as long as the tables, such as a literal.
    const wchar_t* text = nullptr;

    // A plain number is the row's ordinary button.
    Item(int commandId) : cell(Cell::Tool), id(commandId) {}  // NOLINT: tables read best this way
    Item(Cell c, int commandId = 0, int res = 0, int second = 0, const wchar_t* label = nullptr)
        : cell(c), id(commandId), resource(res), lower(second), text(label) {}
};

// The tables copy these two when they are first asked for, so that first call has to come after
// static initialisation has reached this file.
const Item kSep{Cell::Separator};
const Item kStretch{Cell::Stretch};
// With a resource the button sends one command under the label and icon of another: Page(5001,
// 7388) sends 5001 but looks like 7388.
Item Page(int id, int resource = 0) { return {Cell::Page, id, resource}; }
Item Icon(int id, int iconId = 0) { return {Cell::Icon, id, iconId}; }
// The third value stays 0 because each of the two buttons takes the label and icon of its own id.
Item Stack(int upper, int lower) { return {Cell::Stack, upper, 0, lower}; }

struct Table {
    int id;
    std::vector<Item> items;
};

// Title bars of lists, report views, editors and set-up pages: every button shows its icon at
// the current size with the label beside it.
const std::vector<Table>& TitleBarGroups() {
    // Cells run from left to right. The table is built once and only read afterwards, while the
    // groups made from it are new for each frame. An id used here must not appear in PanelGroups
    // too, since both fill the same map and the later row would replace the earlier one.
    static const std::vector<Table> groups = {
        {7400, {Icon(7400), Page(7477), Page(5001, 7388)}},
        {8949, {Page(7477), Page(5001, 7388)}},
        {8957, {Page(8955), Page(9574), Page(7477), Page(5001, 7388)}},
        {8753,
         {Item(Cell::Text, 8758, 0, 0, L"Not Logged In"), Item(Cell::Animation, 8720), kSep, Icon(7400), Page(7477),
          Page(5001, 7388)}},
        {8904, {Page(7477), Page(5001, 7388)}},
        {7388, {Page(7477), Page(5001, 7388)}},
        {7509, {Page(7514), Page(7511), Page(7512), Page(7510), Page(7513), kSep, Page(7477), Page(5001, 7388)}},
        {7393, {Page(7477), Page(5101, 7394), Page(5100, 7393)}},
        {9035, {Page(7477), Page(9036), Page(5101, 7394)}},
        {9036, {Page(7477), Page(9037), Page(9041), Page(5101, 7394)}},
        {9041, {Page(7477), Page(9040), Page(5100, 7393), Page(5101, 7394)}},
        {9828, {Page(7477), Page(5100, 7393), Page(5101, 7394)}},
        // Help, save, save as, cancel and OK sit at the right end.
        {8554,
         {kSep, Page(7443), Page(8168), Page(8359), Page(8054), Page(8811), Page(9140), Page(8222), Page(9974), kSep,
          kStretch, Icon(7477), Icon(5003, 8706), Page(5004, 8554), Page(5101, 7394), Page(5100, 7393)}},
    };
    return groups;
}

// The group panel's groups of the main set: tool buttons (32-pixel icon, label below), with cut
// and copy as a stack of two page buttons.
const std::vector<Table>& PanelGroups() {
    // Must be declared before the table, whose rows copy it while they are being built.
    static const Item cutCopy = Stack(7366, 7367);
    static const std::vector<Table> groups = {
        {7380, {7365}},
        {8268, {Page(7365)}},
        {7391, {7368, cutCopy, 7370, kSep, 7392}},
        {7403, {7404, kSep, 7368, cutCopy, 7370, kSep, 8230, kSep, 9862, 10196}},
        {7406, {7407, kSep, 7368, cutCopy, 7370, kSep, 8230, kSep, 9863, 10196}},
        {7421, {7422, kSep, 7368, cutCopy, 7370, kSep, 8230, kSep, 9866, 10196}},
        {7423, {7424, kSep, 7368, cutCopy, 7370, kSep, 9864, 10196}},
        {7426, {7427, kSep, 7368, cutCopy, 7370, kSep, 8230, kSep, 9865, 10196}},
        {7478, {7480, kSep, 7368, cutCopy, 7370, kSep, 9870, 10196}},
        {7482, {7485, kSep, 7368, cutCopy, 7370, kSep, 9871, 10196}},
        {7428, {7429, kSep, 7368, cutCopy, 7370, kSep, 9868, 9878}},
        {7430, {7431, 9035, kSep, 7368, cutCopy, 7370, kSep, 9867, 10196}},
        {7434, {7435, kSep, 7368, cutCopy, 7370, kSep, 9869, 10196}},
        {7501, {7392, kSep, 7514, 7511, 7512, 7510, 7513, kSep, 7875}},
        {7945,
         {7442, kSep, 7368, cutCopy, 7370, kSep, 7456, 9589, Stack(7898, 9591), kSep, 7470, 7471, kSep, 7499, 7498, kSep,
          8217}},
        {8717, {7442, kSep, 7368, cutCopy, 7370, kSep, 7456, 9589, 9591, kSep, 8753, 8773, 9574, 8785, kSep, 8774, kSep}},
        {7372, {7470, 7471, kSep, 7469, 7468, 7472, kSep, 7499, 7498, kSep, 7946, kSep, 8217}},
        {7448, {7861, kSep, 7370, 7502, kSep, 7503, 7504, 7505, 7506, 9219, 7449, kSep, 7507, 8230, 7508, kSep}},
        {7488, {7861, kSep, 7370, kSep, 7490, 7491, 7492, 7493, 9217, kSep, 8230}},
        {8890, {7367, 7371, 8217}},
        {8903, {8955, 9574, 8958}},
        {9057, {8958, kSep, 7367, 7370}},
        {8948, {7365}},
        {8956, {7367, 8955, kSep, 9574, 7365}},
        {9960, {7367, 8955, kSep, 7365}},
    };
    return groups;
}

// The ribbon variant's groups: 24-pixel buttons without captions in one row, 0 a separator.
struct VariantTable {
    int id;
    // Keep the braces in the rows: {7365} is one button, while a vector made with parentheses
    // would hold 7365 zeros, each of them a separator.
    std::vector<int> ids;
};

// Holds the same group ids as PanelGroups and none of the title bars, which are therefore found in
// the main set even when the variant is on. Plain ids can't express a stack, so 7366 and 7367
// stand side by side here.
const std::vector<VariantTable>& VariantGroups() {
    static const std::vector<VariantTable> groups = {
        {7380, {7365}},
        {8268, {7365}},
        {7391, {7368, 7366, 7367, 7370, 0, 7392}},
        {7403, {7404, 0, 7368, 7366, 7367, 7370, 0, 8230, 0, 9862, 10196}},
        {7406, {7407, 0, 7368, 7366, 7367, 7370, 0, 8230, 0, 9863, 10196}},
        {7421, {7422, 0, 7368, 7366, 7367, 7370, 0, 8230, 0, 9866, 10196}},
        // The water list has no paste here.
        {7423, {7424, 0, 7366, 7367, 7370, 0, 9864, 10196}},
        {7426, {7427, 0, 7368, 7366, 7367, 7370, 0, 8230, 0, 9865, 10196}},
        {7478, {7480, 0, 7368, 7366, 7367, 7370, 0, 9870, 10196}},
        {7482, {7485, 0, 7368, 7366, 7367, 7370, 0, 9871, 10196}},
        {7428, {7429, 0, 7368, 7366, 7367, 7370, 0, 9868, 9878}},
        {7430, {7431, 9035, 0, 7368, 7366, 7367, 7370, 0, 9867, 10196}},
        {7434, {7435, 0, 7368, 7366, 7367, 7370, 0, 9869, 10196}},
        {7501, {7392, 0, 7514, 7511, 7512, 7510, 7513, 0, 8411}},
        {7945, {7442, 0, 7368, 7366, 7367, 7370, 0, 7456, 7898, 9589, 9591, 8890, 0, 7470, 7471, 0, 7499, 7498, 0, 8217}},
        {8717, {7442, 0, 7368, 7366, 7367, 7370, 0, 7456, 9589, 9591, 0, 8753, 8773, 9574, 8785, 0, 8774}},
        {7372, {7470, 7471, 0, 7469, 7468, 7472, 0, 7499, 7498, 7946, 0, 8217}},
        {7448, {7861, 0, 7370, 7502, 0, 7503, 7504, 7505, 7506, 9219, 7449, 0, 7507, 8230, 7508, 0}},
        {7488, {7861, 0, 7370, 0, 7490, 7491, 7492, 7493, 9217, 0, 8230}},
        {8890, {7367, 7371, 8217}},
        {8903, {8955, 9574, 8958}},
        {9057, {8958, 0, 7367, 7370}},
        {8948, {7365}},
        {8956, {7367, 8955, 0, 9574, 7365}},
        {9960, {7367, 8955, 0, 7365}},
    };
    return groups;
}

std::unique_ptr<SGroup> NewRow() { return std::make_unique<SGroup>(0, nullptr, wxHORIZONTAL, 2, 0); }

void AddSeparator(SGroup& group) { group.AddItem(0, nullptr, 0, SGroup::VerticalLine, 0, nullptr, 0, 0); }

// A button whose label and icon are another resource's (or none, for an icon-only button).
void AddButtonAs(SGroup& group, int commandId, int resource, bool withLabel) {
    wxString label;
    // Without a label the resource is still passed on below, as it gives the icon.
    if (withLabel) GetResourceText(resource, Fid::ResShortName, label);
    group.AddItem(commandId, label.wc_str(), resource, kPageButtonStyle, 0, nullptr, 0, 0);
}

void AddItem(SGroup& group, const Item& item) {
    switch (item.cell) {
        case Cell::Tool: AddToolButton(&group, item.id, 0); break;
        case Cell::Page:
            // Page(5001, 7388) takes the first branch, with 7388 for its looks; Page(7477) takes
            // the second and uses its own resource.
            if (item.resource)
                AddButtonAs(group, item.id, item.resource, true);
            else
                AddPageButton(&group, item.id, 0);
            break;
        case Cell::Icon:
            if (item.resource)
                AddButtonAs(group, item.id, item.resource, false);
            else
                AddIconButton(&group, item.id, 0);
            break;
        case Cell::Separator: AddSeparator(group); break;
        // A group of its own with no gap, so the two buttons touch. The unique_ptr lets go of it
        // when it is added, since the row holds it from then on.
        case Cell::Stack: {
            auto stack = std::make_unique<SGroup>(2, 1, nullptr, 0);
            stack->gap = 0;
            AddPageButton(stack.get(), item.id, 0);
            AddPageButton(stack.get(), item.lower, 0);
            group.AddGroup(stack.release(), 0);
            break;
        }
        case Cell::Stretch: group.AddItem(-1, nullptr, 0, SGroup::Spacer, 0, nullptr, 0, 0); break;
        case Cell::Text: group.AddItem(item.id, item.text, 0, SGroup::Label, 0, nullptr, 0, 0); break;
        case Cell::Animation: group.AddItem(item.id, nullptr, 0, SGroup::Animation, 0, nullptr, 0, 0); break;
    }
}

std::unique_ptr<SGroup> BuildRow(const std::vector<Item>& items) {
    auto group = NewRow();
    for (const Item& item : items) AddItem(*group, item);
    return group;
}

std::unique_ptr<SGroup> BuildVariantRow(const std::vector<int>& ids) {
    auto group = NewRow();
    for (int id : ids) {
        // Zero is taken by the separator, so no command in these tables can have that id.
        if (id == 0)
            AddSeparator(*group);
        else
            AddGroupButton(group.get(), id, 0);
    }
    return group;
}

}  // namespace

// Clearing frees the groups, so pointers that FindFrameGroup gave out earlier are no longer valid
// and have to be fetched again.
void BuildFrameGroups(GroupMap& main, GroupMap& variant) {
    main.clear();
    variant.clear();
    for (const Table& table : TitleBarGroups()) main[table.id] = BuildRow(table.items);
    for (const Table& table : PanelGroups()) main[table.id] = BuildRow(table.items);
    for (const VariantTable& table : VariantGroups()) variant[table.id] = BuildVariantRow(table.ids);
}

// With the variant on, 7945 comes from the variant set, while 7388 is missing there and falls
// through to the main set. The map keeps ownership of the group it returns.
SGroup* FindFrameGroup(const GroupMap& main, const GroupMap& variant, int groupId, bool variantOn) {
    if (variantOn) {
        if (auto it = variant.find(groupId); it != variant.end()) return it->second.get();
    }
    if (auto it = main.find(groupId); it != main.end()) return it->second.get();
    SAssert(false, kFile, __LINE__, __DATE__);
    return nullptr;
}

// Collects the resource a button really shows: Page(5001, 7388) adds 7388 and not 5001, and a
// stack adds both its ids. Separators, stretches, texts and animations add nothing, as they are
// built without a resource.
std::vector<int> GroupResourceIds() {
    std::vector<int> ids;
    auto addRow = [&ids](const std::vector<Item>& items) {
        for (const Item& item : items) {
            if (item.cell == Cell::Tool || item.cell == Cell::Page || item.cell == Cell::Icon)
                ids.push_back(item.resource ? item.resource : item.id);
            if (item.cell == Cell::Stack) ids.insert(ids.end(), {item.id, item.lower});
        }
    };
    for (const Table& table : TitleBarGroups()) addRow(table.items);
    for (const Table& table : PanelGroups()) addRow(table.items);
    for (const VariantTable& table : VariantGroups())
        for (int id : table.ids)
            if (id) ids.push_back(id);
    // Many ids recur, 7365 for one, and std::unique only drops equal neighbours, so the sort has
    // to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
