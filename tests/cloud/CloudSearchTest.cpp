// The search request of the real client against the stand-in: its body carries no account,
// logged in or not, and its reply fills the results table while the client is offline.
#include "cloud/CloudSearch.h"
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "tests/cloud/CloudFixture.h"
#include "support/loopback/SearchStandIn.h"

namespace cloud_search_test {
namespace F = CloudSearchField;

// Both tests drive the real client and judge it from two sides: the request bodies the loopback
// server recorded, and the results table in the document's database.
class CloudSearchTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        search = std::make_unique<testsupport::SearchStandIn>(*server);
        for (const char* name : {"Cream Ale", "Red Ale", "Brown Ale"}) search->Add(name);
    }
    void TearDown() override {
        CloudProgramTypesTest::TearDown();
        search.reset();
    }
    BData Settings() {
        BData settings(&doc->GetDb(), doc->GetDb().NewRecordById(F::SettingsTypeId));
        // The space and the ampersand are there to be escaped: the body must carry
        // ale%20%26%20lager, or the ampersand would start a new field.
        settings.SetString(F::Term, "ale & lager");
        // The types not set here must still be sent, as partial=0, extract=0 and mead=0.
        for (int id : {F::AllGrain, F::Cider, F::Wine}) settings.SetInt(id, 1);
        settings.SetInt(F::Sort, 3);
        return settings;
    }
    int Results() { return BData(&doc->GetDb(), doc->GetDb().GetTable(F::ResultsTable)).TableSize(); }

    std::unique_ptr<testsupport::SearchStandIn> search;
};

TEST_F(CloudSearchTest, TheSearchIsAnonymousEvenWhenLoggedIn) {
    ASSERT_TRUE(LogIn());
    BData settings = Settings();
    CloudSearchPages::StartNew();
    client->Search(settings, nullptr);
    ASSERT_TRUE(PollUntil([this] { return !client->HasOpenRequests(); }));
    const auto sent = RequestsTo("/DSearch.php");
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so an account field added by the login would fail the test.
    EXPECT_EQ(sent[0].body,
              "term=ale%20%26%20lager&allgrain=1&partial=0&extract=0&cider=1&mead=0&wine=1&pageno=0&sort=3&rated=0");
    settings.Delete();
}

TEST_F(CloudSearchTest, AReplyIsHandledWhileOffline) {
    ASSERT_TRUE(client->IsOffline());
    BData settings = Settings();
    // Each of the three names added in SetUp contains this word, hence the three rows expected
    // below.
    settings.SetString(F::Term, "ale");
    CloudSearchPages::StartNew();
    client->Search(settings, nullptr);
    ASSERT_TRUE(PollUntil([this] { return !client->HasOpenRequests(); }));
    EXPECT_EQ(Results(), 3);
    EXPECT_TRUE(client->IsOffline());
    EXPECT_TRUE(RequestsTo("/Login.php").empty());
    settings.Delete();
}
}  // namespace
