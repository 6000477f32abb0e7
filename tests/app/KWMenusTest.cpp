#include <gtest/gtest.h>

#include "app/KWMenus.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SMenu.h"
#include "support/ShippedOptions.h"
#include "TranscriptionFile.h"

namespace kwmenus_test {
std::string Items(const wxMenu& menu) {
    std::string out;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (!out.empty()) out += ", ";
        if (item->IsSeparator()) {
            out += "-";
            continue;
        }
        out += std::to_string(item->GetId());
        // An item without a resource text would show as a blank line.
        if (item->GetItemLabelText().Trim().empty()) out += "?blank";
    }
    return out;
}

std::string Items(const std::vector<int>& ids) {
    auto menu = NewMenuOf(ids, "");
    return Items(*menu);
}

class KWMenusTest : public testsupport::ShippedOptionsTest {};

// The menus come from the shipped resources: every id of the tables is there (NewMenu leaves
// out ids without a resource), in order, titled by the resource text the table names.
TEST_F(KWMenusTest, MenuBarAndContextMenusMatchTheTranscription) {
    const auto expected = testsupport::ReadTranscription("menus.txt");
    ASSERT_FALSE(expected.empty());
    std::map<std::string, std::string> built;
    std::unique_ptr<wxMenuBar> bar = BuildFrameMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), FrameMenuSpecs().size());
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        const FrameMenuSpec& spec = FrameMenuSpecs()[i];
        const std::string key = std::to_string(spec.titleId) + (spec.titleField == Fid::ResValue ? " Value" : " ShortName");
        built[key] = Items(*bar->GetMenu(i));
        wxString title;
        ASSERT_TRUE(GetResourceText(spec.titleId, spec.titleField, title)) << key;
        EXPECT_FALSE(title.empty()) << key;
        EXPECT_EQ(bar->GetMenuLabelText(i), title) << key;
    }
    built["row"] = Items(ListRowMenuIds());
    built["background"] = Items(ListBackgroundMenuIds());
    EXPECT_EQ(built, expected);
}
}  // namespace
