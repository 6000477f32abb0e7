// The shopping item page's update: the price unit and the inventory key.
#include "LibraryPagesFixture.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"

namespace pagetest {
namespace shop_pages_test {
using namespace ShopField;

using ShopPages = LibraryPagesTest;

wxString UnitsLabel(wxWindow* pane, int id) {
    wxWindow* label = pane->FindWindow(id + 10000);
    return label ? label->GetLabel() : wxString("(none)");
}
wxString UnitsText(const BData& record, int id) {
    wxString units;
    record.GetUnitsText(id, units);
    return units;
}

// Hops are priced per hectogram while the option says so; everything else, and hops without
// the option, per the item's own unit. The price's units label shows the unit at once.
TEST_F(ShopPages, PriceUnitFollowsKindAndOption) {
    struct Row {
        int kindBefore, kindAfter, per100g;
        const char* priceUnit;  // null: the item's units
    };
    const Row rows[] = {
        {ShopItemType::Other, ShopItemType::Hops, 1, "hg"},
        {ShopItemType::Other, ShopItemType::Hops, 0, nullptr},
        {ShopItemType::Hops, ShopItemType::Grain, 1, nullptr},
        {ShopItemType::Yeast, ShopItemType::Misc, 1, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kindBefore << " -> " << row.kindAfter << ", option " << row.per100g);
        Corekit::GetOptions().SetInt(OptionId::HopPricePer100g, row.per100g);
        BData item = New(Type);
        item.SetString(Units, L"oz");
        item.SetInt(Kind, row.kindBefore);
        SPanel* pane = Show(item, 7448);
        Choose(pane, Kind, row.kindAfter);
        const BData& copy = pane->GetWorkingCopy();
        const wxString expected = row.priceUnit ? wxString(row.priceUnit) : wxString("oz");
        EXPECT_EQ(copy.GetStringValue(PriceUnits), expected);
        EXPECT_EQ(UnitsLabel(pane, UnitPrice), UnitsText(copy, UnitPrice));
        EXPECT_NE(UnitsLabel(pane, UnitPrice).Find(expected), wxNOT_FOUND) << UnitsLabel(pane, UnitPrice);
        EXPECT_EQ(UnitsLabel(pane, Inventory), UnitsText(copy, Inventory));
        pane->Destroy();
    }
}

// Renaming an item without an origin renames its inventory key too; an item made from an
// ingredient with an origin keeps the key it was made with.
TEST_F(ShopPages, RenameMovesTheInventoryKeyUnlessTheItemHasAnOrigin) {
    const struct {
        const wchar_t* origin;
        const char* key;
    } rows[] = {{L"", "Cascade pellets"}, {L"US", "Cascade"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        BData item = New(Type);
        item.SetString(Name, L"Cascade");
        item.SetString(ShortName, L"Cascade");
        item.SetString(Origin, row.origin);
        SPanel* pane = Show(item, 7448);
        TypeInto(pane, Name, "Cascade pellets");
        EXPECT_EQ(pane->GetWorkingCopy().GetStringValue(ShortName), row.key);
        pane->Destroy();
    }
}

}  // namespace
}  // namespace pagetest
