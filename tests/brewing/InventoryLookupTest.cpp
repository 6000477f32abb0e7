/*
 * Looks up stock in a root library table in two ways: by exact name, which gives a text, and by a
 * record scored with the type's match settings, which gives a number. The fixture builds a new
 * database for each test, with one schema and an empty registered library that the tests fill
 * through Stock. The order of those calls matters, because the name lookup takes the first hit
 * while equal scores go to the later record.
 */
#include <gtest/gtest.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/InventoryLookup.h"
#include "corekit/data/BData.h"

namespace inventory_lookup_test {
// A small hop-like record type: name, origin, amount and inventory, matched on name and
// origin, with the generic ids mapped as the ingredient types map them.
constexpr int kHops = 9710;
constexpr int kName = 9711;
constexpr int kOrigin = 9712;
constexpr int kAmount = 9713;
constexpr int kInventory = 9714;

class InventoryLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* schema = new BSchema(&m_db, kHops, "TestHops");
        schema->AddString(kName, "name", 64, "");
        schema->AddString(kOrigin, "origin", 32, "");
        schema->AddDouble(kAmount, "amount", 0, 1.0);
        schema->AddDouble(kInventory, "inventory", 0, 0.0);
        // One decimal, so a stock of 2.34 is shown as 2.3.
        schema->SetDecimals(kInventory, 1);
        schema->MapFieldId(GenericId::Name, kName);
        schema->MapFieldId(GenericId::Amount, kAmount);
        schema->MapFieldId(GenericId::Inventory, kInventory);
        // The two lists are paired by position and carry no length, so each ends with 0.
        static const int fields[] = {kName, kOrigin, 0};
        static const int weights[] = {10, 5, 0};
        schema->SetMatch(fields, weights, 11);
        m_library = BData(&m_db, m_db.NewTable(kHops, kHops, L"Hops", true, 16));
        m_db.RegisterTable(m_library.GetId(), false);
    }

    // Returns the id, not the handle: the record belongs to the database and stays there when the
    // local BData goes out of scope.
    int Hop(const wxString& name, const wxString& origin, double inventory) {
        BData hop(&m_db, m_db.NewRecordById(kHops));
        hop.SetString(kName, name);
        hop.SetString(kOrigin, origin);
        hop.SetDouble(kInventory, inventory);
        return hop.GetId();
    }
    void Stock(const wxString& name, const wxString& origin, double inventory) {
        m_library.TableAppend(Hop(name, origin, inventory));
    }

    BDb m_db;
    BData m_library;
};

TEST_F(InventoryLookupTest, TextOfTheFirstRecordOfExactlyThatName) {
    // The folder comes first and has the wanted name, so the lookup must pass over nested tables
    // to reach the record with 2.34.
    m_library.TableAppend(m_db.NewTable(1, kHops, L"Cascade", true, 16));  // a folder of that name
    Stock("Cascade", "US", 2.34);
    Stock("Cascade", "NZ", 7.0);
    struct Case {
        const char* name;
        bool found;
        const char* text;
    };
    const Case cases[] = {
        {"Cascade", true, "2.3"},  // the first one, shown with the field's decimals
        {"cascade", false, "0.0"}, // names differ by letter case
        {"Cascade ", false, "0.0"},
        {"Saaz", false, "0.0"},
    };
    for (const Case& c : cases) {
        // Non-empty at the start, so the cases that find nothing also prove that the text is
        // overwritten with 0.0.
        wxString text = "old";
        EXPECT_EQ(GetInventoryText(&m_db, kHops, c.name, text), c.found) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    wxString text;
    EXPECT_FALSE(GetInventoryText(&m_db, 9799, "Cascade", text));  // no such root table
    EXPECT_EQ(text, "0.0");
    // A null database counts as not found and must not be dereferenced.
    EXPECT_FALSE(GetInventoryText(nullptr, kHops, "Cascade", text));
}

TEST_F(InventoryLookupTest, AmountOfTheLibraryRecordMatchingByTheTypesSettings) {
    BData recipeHop(&m_db, Hop("Cascade", "NZ", 0));
    recipeHop.SetDouble(kAmount, 2.0);
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, recipeHop), 0.0);  // empty library

    // The name alone reaches the minimum; name and origin beat it, whichever comes first.
    Stock("Cascade", "NZ", 7.0);
    Stock("Cascade", "US", 3.0);
    Stock("Centennial", "NZ", 5.0);
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, recipeHop), 7.0);
    // No library hop has this origin, so both Cascades score the same and the US one, stocked
    // second, gives its 3.
    recipeHop.SetString(kOrigin, "UK");
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, recipeHop), 3.0);  // the later of equal scores
    recipeHop.SetString(kName, "Saaz");
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, recipeHop), 0.0);
    EXPECT_EQ(GetInventoryAmount(&m_db, 9799, recipeHop), 0.0);
    // A record without a database or schema gives 0 like any other miss.
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, BData()), 0.0);
}

TEST_F(InventoryLookupTest, OriginDecidesWhicheverOrderTheLibraryHas) {
    Stock("Cascade", "US", 3.0);
    // The matching hop stands in the middle, so taking either the first or the last Cascade would
    // give 3 or 4 instead of 7.
    Stock("Cascade", "NZ", 7.0);
    Stock("Cascade", "DE", 4.0);
    BData recipeHop(&m_db, Hop("Cascade", "NZ", 0));
    EXPECT_EQ(GetInventoryAmount(&m_db, kHops, recipeHop), 7.0);
}
}  // namespace
