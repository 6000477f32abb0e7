/*
 * Loads small XML files into a BDb with two registered tables and checks which records arrive,
 * which ids they get and what a damaged file leaves behind. The fixture sets up schemas and
 * tables, SetUp registers them, and each test then calls LoadFromFile on its own text.
 */
#include <gtest/gtest.h>

#include "TempFile.h"
#include "corekit/data/BData.h"
#include "support/TestSupport.h"

namespace database_file_test {

class DatabaseFile : public ::testing::Test {
protected:
    BDb db;
    // Members are initialised in the order declared, so db must stay first and each schema must
    // come before the table that uses its id.
    BSchema* item = [this] {
        auto* s = new BSchema(&db, 9000, "Text");
        s->AddString(9001, "Value", 64, "");
        return s;
    }();
    BData strings{&db, db.NewTable(9000, 9000, L"Strings", true, 16)};
    BSchema* menu = new BSchema(&db, 9100, "Menu");
    BData shortNames{&db, db.NewTable(9100, 9100, L"Short Names", true, 16)};

    void SetUp() override {
        db.RegisterTable(strings.GetId(), false);
        db.RegisterTable(shortNames.GetId(), false);
    }
};

TEST_F(DatabaseFile, ReadsRegisteredTablesAndTheBaseKey) {
    TempFile file(
        "<Database><_BaseKey>5000</_BaseKey>\n"
        "<Strings><Name>Strings</Name><Data><Text><Value>Hello</Value></Text><Text><Value>Hop</Value></Text>"
        "</Data></Strings>\n"
        "<Short-Names><Data><Menu></Menu></Data></Short-Names>\n"
        "<Unknown><Data><Text><Value>ignored</Value></Text></Data></Unknown>\n"
        "</Database>\n");
    ASSERT_TRUE(db.LoadFromFile(file.Path()));
    ASSERT_EQ(strings.TableSize(), 2);
    EXPECT_EQ(BData(&db, strings.TableGetAt(1)).GetStringValue(9001), "Hop");
    ASSERT_EQ(shortNames.TableSize(), 1);  // '-' in the element stands for the blank of the name
    EXPECT_EQ(BData(&db, shortNames.TableGetAt(0)).GetSchemaId(), 9100);
    // The key is read before the tables, so every record read counts on from it.
    EXPECT_EQ(strings.TableGetAt(0), 5001);
    // The key 5000 gives 5001 and 5002 to the two strings and 5003 to the menu, so 5004 is next;
    // the record in the unknown table uses up no id.
    EXPECT_EQ(db.NewRecordById(9000), 5004);
}

// A registered table is not enough: without the enclosing Database element the load fails and the
// table stays empty.
TEST_F(DatabaseFile, MissingOrUnreadableFilesLoadNothing) {
    EXPECT_FALSE(db.LoadFromFile(""));
    EXPECT_FALSE(db.LoadFromFile("/nonexistent/Res.xml"));
    TempFile noDatabase("<Strings><Data></Data></Strings>");
    EXPECT_FALSE(db.LoadFromFile(noDatabase.Path()));
    EXPECT_EQ(strings.TableSize(), 0);
}

// The record cut off in the middle of its value still counts, and the load reports success.
TEST_F(DatabaseFile, AFileThatEndsEarlyKeepsWhatWasRead) {
    TempFile file("<Database><Strings><Data><Text><Value>One</Value></Text><Text><Value>Tw");
    EXPECT_TRUE(db.LoadFromFile(file.Path()));
    EXPECT_EQ(strings.TableSize(), 2);
    EXPECT_EQ(BData(&db, strings.TableGetAt(0)).GetStringValue(9001), "One");
}

TEST_F(DatabaseFile, ABaseKeyOutsideTheRecordRangeIsIgnored) {
    TempFile file("<Database><_BaseKey>99999999</_BaseKey></Database>");
    const int before = db.GetRecordCounter();
    EXPECT_TRUE(db.LoadFromFile(file.Path()));
    EXPECT_EQ(db.GetRecordCounter(), before);
}

}  // namespace
