/*
 * Builds menus from lists of resource ids and checks the items, labels and help texts that come
 * out. The fixture adds its resources and then calls Remap, and each test reads the finished
 * wxMenu back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "corekit/ui/SMenu.h"

namespace smenu_test {
class Menus : public ScratchResources {
protected:
    void SetUp() override {
        ScratchResources::SetUp();
        Add(BResource::kMenus, 7001, {{Fid::ResMenuName, L"&Open Recipe"}, {Fid::ResTip, L"Open it (Ctrl-O), or Ctrl-click"}});
        Add(BResource::kMenus, 7002, {{Fid::ResMenuName, L"&Print"}});
        Add(BResource::kStrings, 7003, {{Fid::ResValue, L"a message, not a command"}});
        Remap();
    }
};

TEST_F(Menus, ItemsAndSeparatorsFromResourceIds) {
    // -1 ends the list, so the second 7001 is never read; 0 makes a separator and the unknown 4242
    // adds nothing. That leaves 7001, separator, 7002: three items.
    const int rids[] = {7001, 0, 4242, 7002, -1, 7001};
    auto menu = NewMenu(rids, "");
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    const wxMenuItemList& items = menu->GetMenuItems();
    EXPECT_EQ(items[0]->GetId(), 7001);
    EXPECT_EQ(items[0]->GetItemLabel(), "&Open Recipe");
    EXPECT_EQ(items[0]->GetHelp(), "Open it (Command-O), or Ctrl-click");
    EXPECT_TRUE(items[1]->IsSeparator());
    EXPECT_EQ(items[2]->GetId(), 7002);
    EXPECT_EQ(NewMenu(rids, "File")->GetTitle(), "File");
}

TEST_F(Menus, EmptyListsAndResourcesWithoutMenuTexts) {
    const int none[] = {-1};
    EXPECT_EQ(NewMenu(none, "")->GetMenuItemCount(), 0u);
    const int unknown[] = {4242, 4343, -1};
    EXPECT_EQ(NewMenu(unknown, "")->GetMenuItemCount(), 0u);
    // 7003 exists but has no menu name or tip, so unlike an unknown id it still gets an item, with
    // a blank label.
    const int text[] = {7003, -1};
    auto menu = NewMenu(text, "");
    ASSERT_EQ(menu->GetMenuItemCount(), 1u);
    EXPECT_EQ(menu->GetMenuItems()[0]->GetId(), 7003);
    EXPECT_EQ(menu->GetMenuItems()[0]->GetItemLabel().Strip(wxString::both), "");
    EXPECT_EQ(menu->GetMenuItems()[0]->GetHelp(), "");
}
}  // namespace
