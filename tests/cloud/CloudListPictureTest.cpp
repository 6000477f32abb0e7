// The Cloud list as the frame shows it, its entries in several beer colours, each row with the
// icon of its colour; pictures in SRM and in EBC.
#include <gtest/gtest.h>

#include <set>
#include <wx/listctrl.h>

#include "brewing/OptionIds.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "tests/cloud/CloudFrameFixture.h"

namespace cloud_list_picture_test {
namespace C = CloudField;

class CloudListPictureTest : public cloudframe::CloudFrameTest {};

TEST_F(CloudListPictureTest, EntriesShowTheIconOfTheirColour) {
    struct Shade {
        const char* name;
        double colour;  // SRM, or from 1000 a swatch code
    };
    const Shade shades[] = {{"Pilsner", 2.5}, {"Blonde", 5}, {"Amber", 12}, {"Brown Ale", 20},
                            {"Stout", 40},   {"Red Swatch", 1603}, {"White Swatch", 1004}};
    int id = 100;
    for (const Shade& shade : shades) {
        BData entry = NewCloudEntry(shade.name, ++id, 0);
        entry.SetDouble(C::ColorIcon, shade.colour);
    }
    SView* list = OpenCloudList();
    ASSERT_NE(list, nullptr);
    SListCtrl* rows = list->GetListPane() ? list->GetListPane()->GetList() : nullptr;
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetItemCount(), static_cast<int>(std::size(shades)));
    std::set<int> icons;
    for (long row = 0; row < rows->GetItemCount(); ++row) {
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        ASSERT_TRUE(rows->GetItem(item));
        icons.insert(item.GetImage());
    }
    EXPECT_EQ(icons.size(), std::size(shades)) << "each colour its own icon";
    for (int unit : {Unit::SRM, Unit::EBC}) {
        SetOption(OptionId::ColourUnit, unit);
        list->ReloadList();
        Save(unit == Unit::SRM ? "CloudListSrm.png" : "CloudListEbc.png");
    }
}
}  // namespace
