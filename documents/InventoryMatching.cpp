// The three matching rules. Names are compared exactly (letter case counts), details as text;
// a name match whose detail differs is remembered, and the last one remembered answers.
#include "documents/InventoryMatching.h"

#include <functional>

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/Failure.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/InventoryMatching.cpp";

// Zero means no detail field; water takes this way too, which leaves its detail text empty.
int DetailField(int recordType) {
    switch (recordType) {
    case HopsField::TypeId:
        return HopsField::Origin;
    case GrainField::TypeId:
        return GrainField::Origin;
    case MiscField::Type:
        return MiscField::Kind;
    case YeastField::TypeId:
        return YeastField::ProductId;
    default:
        return 0;
    }
}

// The walk of rules B and C over a table: among the items that `accepts` and whose name
// (nameOf) is the name, water takes the first; the others the first whose detail (detailOf) is
// the detail, else the last of that name.
int FindByNameAndDetail(const BData& table, const wxString& name, const wxString& detail, bool water,
                        const std::function<bool(const BData&)>& accepts,
                        const std::function<wxString(const BData&)>& nameOf,
                        const std::function<wxString(const BData&)>& detailOf) {
    int remembered = 0;
    for (int handle : table.TableItems()) {
        const BData item(table.GetDb(), handle);
        // accepts comes before nameOf, so the field readers only see records the caller has
        // recognised as the wanted sort.
        if (!item.IsValid() || item.IsTable() || !accepts(item) || nameOf(item) != name) continue;
        if (water || detailOf(item) == detail) return handle;
        // Overwritten by each later item of that name: with detail "US" and items "UK", "NZ", the
        // "NZ" handle is returned, but a "US" item after them would return at once. With no such
        // name it stays 0.
        remembered = handle;
    }
    return remembered;
}
}  // namespace

wxString IngredientDetailText(const BData& ingredient) {
    wxString text;
    // ToString gives the field as text, so a choice such as MiscField::Kind can be compared with
    // the Origin text of a shopping item.
    if (const int field = DetailField(ingredient.GetSchemaId())) ingredient.ToString(field, text, 0);
    return text;
}

// Four kinds share the grain table, so this does not fully reverse GetShoppingKind: a search
// started from a Sugar item looks at grain records of every GrainType.
int LibraryTableOfShoppingKind(int kind) {
    switch (kind) {
    case ShopItemType::Grain:
    case ShopItemType::Adjunct:
    case ShopItemType::Sugar:
    case ShopItemType::Extract:
        return GrainField::TypeId;
    case ShopItemType::Hops:
        return HopsField::TypeId;
    case ShopItemType::Yeast:
        return YeastField::TypeId;
    case ShopItemType::Misc:
        return MiscField::Type;
    case ShopItemType::Water:
        return WaterField::Type;
    default:
        return 0;
    }
}

// A null database and a missing table end alike in an empty handle, which callers detect with
// IsTable.
BData RootTableOf(BDb* db, int tableId) {
    const int handle = db ? db->GetTable(tableId) : 0;
    return handle ? BData(db, handle) : BData();
}

int KWDocument::GetShoppingKind(const BData& ingredient) {
    switch (ingredient.GetSchemaId()) {
    case HopsField::TypeId:
        return ShopItemType::Hops;
    case MiscField::Type:
        return ShopItemType::Misc;
    case WaterField::Type:
        return ShopItemType::Water;
    case YeastField::TypeId:
        return ShopItemType::Yeast;
    case EquipmentField::TypeId:
        return ShopItemType::Equipment;
    // Grain records are split by their Type field, with Extract and DryExtract joined into one
    // kind; a value not listed becomes Other.
    case GrainField::TypeId:
        switch (ingredient.GetInt(GrainField::Type)) {
        case GrainType::Grain:
            return ShopItemType::Grain;
        case GrainType::Extract:
        case GrainType::DryExtract:
            return ShopItemType::Extract;
        case GrainType::Sugar:
            return ShopItemType::Sugar;
        case GrainType::Adjunct:
            return ShopItemType::Adjunct;
        default:
            return ShopItemType::Other;
        }
    default:
        return ShopItemType::Other;
    }
}

int KWDocument::FindLibraryMatch(BDb* db, int libraryTable, const BData& record) {
    const BData table = RootTableOf(db, libraryTable);
    if (!table.IsTable() || !record.IsValid()) return 0;
    // The choice is left to BData here; the name and detail walk above serves the two shopping
    // searches.
    return table.FindBestMatch(record);
}

int KWDocument::FindShoppingItem(BDb* db, const BData& ingredient) {
    const BData shop = RootTableOf(db, ShopField::Type);
    if (!shop.IsTable()) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return 0;
    }
    // Comparing kinds as well as names keeps a Sugar apart from a Grain of the same name, although
    // both come from the grain type.
    const int kind = GetShoppingKind(ingredient);
    return FindByNameAndDetail(
        shop, ingredient.GetStringValue(GenericId::Name), IngredientDetailText(ingredient),
        ingredient.GetSchemaId() == WaterField::Type,
        [kind](const BData& item) {
            return item.GetSchemaId() == ShopField::Type && item.GetInt(ShopField::Kind) == kind;
        },
        [](const BData& item) { return item.GetStringValue(ShopField::ShortName); },
        [](const BData& item) { return item.GetStringValue(ShopField::Origin); });
}

int KWDocument::FindLibraryItemForShopping(BDb* db, const BData& shopItem) {
    const int tableId = LibraryTableOfShoppingKind(shopItem.GetInt(ShopField::Kind));
    const BData library = RootTableOf(db, tableId);
    // No assertion as in FindShoppingItem: equipment and other kinds have table id 0, so finding
    // no table is an ordinary result.
    if (!library.IsTable()) return 0;
    // The same walk in the other direction: the shopping item supplies name and detail as stored,
    // and IngredientDetailText works out the detail of each library record.
    return FindByNameAndDetail(
        library, shopItem.GetStringValue(ShopField::ShortName), shopItem.GetStringValue(ShopField::Origin),
        tableId == WaterField::Type, [](const BData& item) { return item.HasField(GenericId::Name); },
        [](const BData& item) { return item.GetStringValue(GenericId::Name); },
        [](const BData& item) { return IngredientDetailText(item); });
}
