/*
 * Checks the item that each button helper appends to an SGroup: its style word, ids, parameter and
 * label. The command's short name comes from a scratch Menu record, which must be added and
 * remapped before the helpers run.
 */
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SGroup.h"
#include "tests/corekit/ui/UiFixture.h"

namespace command_buttons_test {
class CommandButtons : public ScratchResources {};

TEST_F(CommandButtons, StyleLabelAndIdsByHelper) {
    constexpr int kCommand = 7403;
    const wxString shortName = "Hops";
    Add(BResource::kMenus, kCommand, {{Fid::ResShortName, L"Hops"}});
    Remap();
    SGroup vertical(0, nullptr, wxVERTICAL, 2, 0);
    SGroup horizontal(0, nullptr, wxHORIZONTAL, 2, 0);
    struct Case {
        SGroup* group;
        int (*add)(SGroup*, int, int);
        int style;
        bool labelled;
    };
    // The style can depend on the group's direction: AddToolButton gives 0x51001 in a vertical
    // group and 0x11001 in a horizontal one, which differ by 0x40000.
    const Case cases[] = {
        {&vertical, AddToolButton, 0x51001, true},   {&horizontal, AddToolButton, 0x11001, true},
        {&vertical, AddPageButton, 1, true},         {&horizontal, AddGroupButton, 0xA01, true},
        {&vertical, AddIconButton, 1, false},
    };
    for (const Case& c : cases) {
        const int index = c.add(c.group, kCommand, 0x800000);
        // Cases share the two groups, so items pile up and the returned index must be that of the
        // newest one: 0, 1, then 2 in the vertical group.
        ASSERT_EQ(index, c.group->ItemCount() - 1);
        const SGroup::Item& item = c.group->items[index];
        EXPECT_EQ(item.kindWord, c.style);
        EXPECT_EQ(item.id, kCommand);
        EXPECT_EQ(item.value, kCommand);  // the icon
        EXPECT_EQ(item.parameter, 0x800000);
        EXPECT_EQ(item.label, c.labelled ? shortName : wxString());
    }
    // A command without a resource gets an empty label; no group, no item.
    EXPECT_EQ(horizontal.items[AddPageButton(&horizontal, 1, 0)].label, "");
    EXPECT_EQ(AddToolButton(nullptr, kCommand, 0), -1);
}
}  // namespace
