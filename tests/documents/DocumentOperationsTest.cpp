/*
 * Calls document operations directly, without going through submitted commands, and reads the
 * results back from the database. Each test makes a fresh document with MakeDocument; a test that
 * needs extra record types passes builders whose lambdas register them in that document's
 * database. Records are created by type id, linked into tables by record id and looked at through
 * BData handles, so a handle taken before a call also shows what the call changed. The last test
 * adds a list view and a recording cloud layer to follow a step back from one cloud folder to its
 * parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <wx/frame.h>

#include "corekit/data/FieldIds.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentCloud.h"
#include "documents/DocumentHelpers.h"
#include "documents/RootTables.h"
#include "tests/documents/DocumentFixture.h"

namespace document_operations_test {
// Registers only type 7408, which leaves 7409 as the unknown type for the test below.
DocumentBuilders WithOneTool() {
    DocumentBuilders builders;
    builders.tools = {[](BDb* db) { RegisterStandInType(db, 7408, "Tool.Temperature"); }};
    return builders;
}

TEST_F(DocumentTest, FindToolRecordMakesOneRecordPerToolOnce) {
    auto doc = MakeDocument(WithOneTool());
    BData tools = Root(*doc, kToolsTable);
    const int first = doc->FindToolRecord(7408);
    ASSERT_NE(first, 0);
    EXPECT_EQ(tools.TableSize(), 1);
    EXPECT_EQ(doc->FindToolRecord(7408), first);
    EXPECT_EQ(tools.TableSize(), 1);
    // A tool this build does not register gives nothing and appends nothing.
    EXPECT_EQ(doc->FindToolRecord(7409), 0);
    EXPECT_EQ(tools.TableSize(), 1);
}

TEST_F(DocumentTest, CleanRecipeFolderKeepsOnlyRecipesAndRetypesSubfolders) {
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    BData recipes = Root(*doc, 7372);
    const int recipe = db.NewRecordById(7372);
    recipes.TableAddItem(recipe);
    recipes.TableAddItem(db.NewRecordById(7403));
    // The subfolder starts with item type 7406, so the later 7372 can only come from the cleaning.
    BData sub(&db, db.NewTable(1, 7406, L"Odd", true, 16));
    sub.TableAddItem(db.NewRecordById(7406));
    sub.TableAddItem(db.NewRecordById(7372));
    recipes.TableAddItem(sub.GetId());

    doc->CleanRecipeFolder(recipes);
    // Of the three items the 7403 record goes; the recipe and the subfolder stay, in their order.
    ASSERT_EQ(recipes.TableSize(), 2);
    EXPECT_EQ(recipes.TableGetAt(0), recipe);
    EXPECT_EQ(sub.GetInt(Fid::TableType), 7372);
    ASSERT_EQ(sub.TableSize(), 1);
    EXPECT_EQ(BData(&db, sub.TableGetAt(0)).GetSchemaId(), 7372);

    // Other folders keep every item.
    BData hops = Root(*doc, 7403);
    // A 7406 record is foreign to this table too, but the table does not hold recipes.
    hops.TableAddItem(db.NewRecordById(7406));
    doc->CleanRecipeFolder(hops);
    EXPECT_EQ(hops.TableSize(), 1);
}

TEST_F(DocumentTest, RecordSummaryOfAShoppingItemInRawTexts) {
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    BData item(&db, db.NewRecordById(7448));
    item.SetString(7243, wxString("Cascade"));
    item.SetDouble(7244, 2.5);
    item.SetDouble(7252, 1.25);
    wxArrayString keys, values;
    ASSERT_TRUE(doc->GetRecordSummary(item, keys, values));
    // Keys and values run in parallel, so the indexes below follow this list: 3 is name, 5 amount,
    // 6 unit_price.
    const wxArrayString expectedKeys = wxSplit("id,mtime,short_name,name,notes,amount,unit_price,type,units,"
                                               "price_units,second",
                                               ',');
    EXPECT_EQ(keys, expectedKeys);
    ASSERT_EQ(values.size(), keys.size());
    EXPECT_EQ(values[3], "Cascade");
    EXPECT_EQ(values[5], "2.5000000");
    EXPECT_EQ(values[6], "1.2500000");

    BData recipe(&db, db.NewRecordById(7372));
    wxArrayString noKeys, noValues;
    EXPECT_FALSE(doc->GetRecordSummary(recipe, noKeys, noValues));
    EXPECT_TRUE(noKeys.empty());
    EXPECT_TRUE(noValues.empty());
    item.Delete();
    recipe.Delete();
}

TEST_F(DocumentTest, IsTableDirtyOnlyForTables) {
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    BData table(&db, db.NewTable(1, 7403, L"T", true, 16));
    table.SetInt(Fid::Dirty, 0);
    EXPECT_FALSE(IsTableDirty(table));
    table.SetInt(Fid::Dirty, 1);
    EXPECT_TRUE(IsTableDirty(table));
    // A record that is not a table is never dirty, whatever its fields hold.
    BData hops(&db, db.NewRecordById(7403));
    hops.SetInt(Fid::Dirty, 1);
    EXPECT_FALSE(IsTableDirty(hops));
    table.Delete();
    hops.Delete();
}

class ListView : public SView {
public:
    ListView(wxWindow* parent, int type, int table) : SView(parent, wxID_ANY, type), m_table(table) {}
    int GetListTable() const override { return m_table; }

private:
    int m_table;
};

// Knows a single folder: FindCloudFolder answers folderRecord for knownFolder and 0 for other ids.
class RecordingCloud : public DocumentCloud {
public:
    int FindCloudFolder(BDb*, int id) override { return id == knownFolder ? folderRecord : 0; }
    void ShowCloudFolder(SView*, BData* folder, int id) override {
        shownIds.push_back(id);
        shownWithRecord = folder != nullptr;
    }
    int knownFolder = 0;
    int folderRecord = 0;
    std::vector<int> shownIds;
    bool shownWithRecord = false;
};

TEST_F(DocumentTest, BackInACloudListShowsTheParentFolder) {
    DocumentBuilders cloud;
    cloud.cloud = {[](BDb* db) {
        auto* s = new BSchema(db, 9570, "CloudFolder");
        s->AddInt(8716, "folder_id", 0, 0);
        s->AddInt(9571, "parent_id", 0, 0);
    }};
    auto doc = MakeDocument(cloud);
    BDb& db = doc->GetDb();
    BData cloudTable = Root(*doc, kCloudTable);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "docs");
    auto* cloudList = new ListView(frame, kCloudTable, cloudTable.GetId());
    auto* hopsList = new ListView(frame, 7403, Root(*doc, 7403).GetId());

    EXPECT_FALSE(doc->HandlesBackInView(nullptr));
    EXPECT_FALSE(doc->HandlesBackInView(cloudList));  // at the cloud root
    EXPECT_FALSE(doc->HandlesBackInView(hopsList));

    BData folder(&db, db.NewRecordById(9570));
    folder.SetInt(8716, 42);
    folder.SetInt(9571, 7);
    // TExtra holds the id of the folder the list shows; with 42 in it the list is no longer at the
    // root.
    cloudTable.SetInt(Fid::TExtra, 42);
    EXPECT_TRUE(doc->HandlesBackInView(cloudList));

    // Without the cloud layer going back does nothing.
    doc->GoBackInView(cloudList);
    RecordingCloud service;
    service.knownFolder = 42;
    service.folderRecord = folder.GetId();
    doc->SetCloud(&service);
    doc->GoBackInView(cloudList);
    // The id 42 leads to the folder record, whose parent_id 7 is the folder then shown, by id and
    // without a record.
    EXPECT_EQ(service.shownIds, std::vector<int>{7});
    EXPECT_FALSE(service.shownWithRecord);
    // A folder id no longer in the table does nothing.
    cloudTable.SetInt(Fid::TExtra, 43);
    doc->GoBackInView(cloudList);
    EXPECT_EQ(service.shownIds.size(), 1u);
    // The service is declared after the document and destroyed before it, so the document must let
    // go of the pointer first.
    doc->SetCloud(nullptr);
    folder.Delete();
    // The two lists are children of the frame and are destroyed with it.
    frame->Destroy();
}
}  // namespace
