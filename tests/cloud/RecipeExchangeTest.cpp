// The account's recipes going to the service's stand-in and coming back: uploads fill their
// entries, list replies fetch only what changed, fetched recipes fill their entries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/loopback/CloudRecipeStore.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/cloud/CloudRecipeHelpers.h"

namespace recipe_exchange_test {
namespace C = CloudField;

constexpr int kReadingTableId = 4533;
constexpr int kWritingTableId = 123;

class RecipeExchangeTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        store = std::make_unique<testsupport::CloudRecipeStore>(*server, *account);
    }
    void TearDown() override {
        // The server stops before the store its handlers ask goes.
        server->Stop();
        CloudProgramTypesTest::TearDown();
        store.reset();
    }

    BDb& Db() { return doc->GetDb(); }
    BData Root() { return cloudrecords::CloudRoot(Db()); }
    BData RecipeOf(const BData& entry) { return BData(entry.GetDb(), entry.GetInt(C::Recipe)); }

    // An entry outside the table whose recipe holds the hops.
    BData NewEntry(const char* name, std::vector<const char*> hops) {
        BData entry(&Db(), Db().NewRecordById(C::TypeId));
        entry.SetString(C::Name, wxString(name));
        BData recipe = RecipeOf(entry);
        recipe.SetString(RecipeField::Name, wxString(name));
        cloudrecipes::AddHops(recipe, hops);
        return entry;
    }
    // Every reply handled and the added recipes in the table.
    void Settle() {
        EXPECT_TRUE(PollUntil([this] { return !client->HasOpenRequests(); }));
        client->FlushAddedRecipes();
    }
    size_t Fetches() const { return RequestsTo("/GetRecipe.php").size(); }
    void List() {
        client->Queue(std::make_unique<CloudRequest>(1, "/GetRecipes.php"));
        Settle();
    }
    // Service id, name and hops of each entry of the table, in order.
    using Listing = std::vector<std::pair<int, std::string>>;
    static Listing Entries(BDb& db) {
        Listing listed;
        for (int item : cloudrecords::CloudRoot(db).TableItems()) {
            const BData entry(&db, item);
            std::string text = entry.GetStringValue(C::Name).ToStdString();
            for (const std::string& hop : cloudrecipes::HopNames(BData(&db, entry.GetInt(C::Recipe)))) text += " " + hop;
            listed.emplace_back(entry.GetInt(C::ServerId), text);
        }
        return listed;
    }
    std::unique_ptr<testsupport::CloudRecipeStore> store;
};

TEST_F(RecipeExchangeTest, UploadsListChangesAndDeletionsKeepTheTableInStepWithTheService) {
    ASSERT_TRUE(LogIn());
    BData pale = NewEntry("Pale", {"Cascade", "Citra"});
    BData stout = NewEntry("Stout", {"Fuggle"});
    ASSERT_TRUE(doc->UploadRecipe(&Db(), pale.GetId()));
    ASSERT_TRUE(doc->UploadRecipe(&Db(), stout.GetId()));
    Settle();
    const std::vector<int> ids = store->Ids();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(pale.GetInt(C::ServerId), ids[0]);
    EXPECT_EQ(stout.GetInt(C::ServerId), ids[1]);
    EXPECT_EQ(pale.GetStringValue(C::ServerTime), store->Get(ids[0]).modified);
    EXPECT_EQ(Entries(Db()), (Listing{{ids[0], "Pale Cascade Citra"}, {ids[1], "Stout Fuggle"}}));

    List();
    EXPECT_EQ(Fetches(), 0u) << "nothing changed";
    EXPECT_EQ(Entries(Db()), (Listing{{ids[0], "Pale Cascade Citra"}, {ids[1], "Stout Fuggle"}}));

    store->Change(ids[0], "Pale Ale");
    const int paleRecipe = pale.GetInt(C::Recipe);
    List();
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(Entries(Db()), (Listing{{ids[1], "Stout Fuggle"}, {ids[0], "Pale Ale Cascade Citra"}}));
    // The same entry and recipe record, refilled: an editor holding it keeps a live record.
    EXPECT_EQ(Root().TableItems()[1], pale.GetId());
    EXPECT_EQ(pale.GetInt(C::Recipe), paleRecipe);
    EXPECT_EQ(pale.GetStringValue(C::ServerTime), store->Get(ids[0]).modified);

    store->Remove(ids[1]);
    List();
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(Entries(Db()), (Listing{{ids[0], "Pale Ale Cascade Citra"}}));
    EXPECT_EQ(cloudrecipes::LiveTables(Db(), kReadingTableId), 0);
    EXPECT_EQ(cloudrecipes::LiveTables(Db(), kWritingTableId), 0);

    // Backups go where no later document looks for them.
    testsupport::ScratchFolder backups{"kwbackups"};
    SetAppDataDir(backups.Path());
    doc->SaveAll();
    std::unique_ptr<KWDocument> reloaded = MakeDocument(Builders());
    reloaded->LoadData();
    ResetFolders();
    EXPECT_EQ(Entries(reloaded->GetDb()), Entries(Db()));
}

// A fetch whose recipe part is missing, damaged or empty still adds its summary and leaves the
// linked recipe as it was.
TEST_F(RecipeExchangeTest, AFetchedRecipeThatCannotBeReadLeavesTheLinkedRecipeAlone) {
    struct Case {
        const char* name;
        std::string recipePart;
        bool replaced;
    };
    std::string good;
    {
        BData entry = NewEntry("Good", {"Saaz"});
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(doc->UploadRecipe(&Db(), entry.GetId()));
        Settle();
        good = store->Get(entry.GetInt(C::ServerId)).kwmx;
        ASSERT_NE(good.find("Saaz"), std::string::npos);
    }
    const Case cases[] = {
        {"whole", good, true},
        {"none", "", false},
        {"cut short", good.substr(0, good.size() / 2), false},
        {"no recipe", "<Recipes><Data></Data></Recipes>\n", false},
        {"not a table", "Saaz\n<<>>\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string reply = "Success\n77\nFetched\nm77\n" + std::string(23, '\n') + c.recipePart;
        account->Serve("/GetRecipe.php", [reply](const auto&) { return testsupport::Reply{200, reply}; });
        BData entry = NewEntry("Local", {"Magnum"});
        // The fetch names the entry it fills.
        auto request = std::make_unique<CloudRequest>(6, "/GetRecipe.php");
        request->db = &Db();
        request->recordId = entry.GetId();
        request->SetPostFields({"id"}, {"77"});
        client->Queue(std::move(request));
        Settle();
        EXPECT_EQ(entry.GetStringValue(C::Name), "Fetched");
        EXPECT_EQ(entry.GetInt(C::ServerId), 77);
        EXPECT_EQ(cloudrecipes::HopNames(RecipeOf(entry)), std::vector<std::string>{c.replaced ? "Saaz" : "Magnum"});
        EXPECT_EQ(entry.GetInt(C::Uploaded), c.replaced ? 1 : 0);
        EXPECT_GE(Root().TableIndexOf(entry.GetId()), 0);
        EXPECT_EQ(cloudrecipes::LiveTables(Db(), kReadingTableId), 0);
    }
}
}  // namespace
