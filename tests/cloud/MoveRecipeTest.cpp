// Moving a cloud recipe to another folder of the service with the real client against the
// stand-in: the entry takes the folder only when the service moved it, and a failure is silent.
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "tests/cloud/CloudFixture.h"
#include "support/loopback/ShareRateMoveStandIn.h"

namespace move_recipe_test {
namespace C = CloudField;

class MoveRecipeTest : public CloudProgramTypesTest {
protected:
    void SetUp() override {
        CloudProgramTypesTest::SetUp();
        scripts = std::make_unique<testsupport::ShareRateMoveStandIn>(*account);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the test can
        // rely on being logged in.
        ASSERT_TRUE(LogIn());
    }
    void TearDown() override {
        CloudProgramTypesTest::TearDown();
        scripts.reset();
    }

    std::unique_ptr<testsupport::ShareRateMoveStandIn> scripts;
};

TEST_F(MoveRecipeTest, TheFolderChangesOnlyWhenTheServiceMovedTheRecipe) {
    const struct {
        const char* name;
        std::string refusal;
        bool entryGoes;
        int folderAfter;
    } cases[] = {
        {"moved", "", false, 7},
        {"refused", "Error\nNo such folder", false, 3},
        {"the entry deleted before the reply", "", true, 3},
    };
    BDb& db = doc->GetDb();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every round, so one case's refusal does not carry over into the next.
        scripts->Refuse(c.refusal);
        BData entry = cloudrecords::NewCloudEntry(db, "Tripel", 55, 3);
        ASSERT_TRUE(client->MoveRecipe(entry, 7));
        EXPECT_EQ(entry.GetInt(C::Folder), 3) << "until the service has answered";
        // Refers to the same record as the entry unless the case deletes it.
        BData watched = entry;
        if (c.entryGoes) {
            cloudrecords::CloudRoot(db).TableRemoveItem(entry.GetId());
            entry.Delete();
            // A new entry made after the deletion, before the reply is handled. A reply applied to
            // the wrong record would turn its folder from 3 into 7.
            watched = cloudrecords::NewCloudEntry(db, "Quad", 56, 3);
        }
        ASSERT_TRUE(PollUntil([this] { return !client->HasOpenRequests(); }));
        EXPECT_EQ(watched.GetInt(C::Folder), c.folderAfter);
    }
    const auto sent = RequestsTo("/MoveRecipe.php");
    ASSERT_EQ(sent.size(), 3u);
    // The space and the ampersand in the password must be escaped, since a bare ampersand would
    // end the field early.
    EXPECT_EQ(sent[0].body, "uname=brewer&password=s3cret%20pass%26word&id=55&folder=7");
    EXPECT_EQ(scripts->FolderOf(55), 7);
    EXPECT_TRUE(messages.empty()) << "a failed move is silent";
}
}  // namespace
