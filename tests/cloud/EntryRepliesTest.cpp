// The replies about one cloud entry, on the program's cloud types.
#include <gtest/gtest.h>

#include "tests/cloud/CloudFixture.h"

namespace entry_replies_test {
namespace C = CloudField;

class EntryRepliesTest : public CloudProgramTypesTest {
protected:
    BData NewEntry() { return BData(&doc->GetDb(), doc->GetDb().NewRecordById(C::TypeId)); }
    // The upload of the entry, its reply held until released.
    void Upload(BData& entry, const std::string& reply) {
        account->Serve("/AddRecipe.php", [this, reply](const auto&) {
            while (!release) std::this_thread::sleep_for(2ms);
            return testsupport::Reply{200, reply};
        });
        ASSERT_TRUE(doc->UploadRecipe(&doc->GetDb(), entry.GetId()));
    }
    bool Released() {
        release = true;
        // Waiting for the request must not poll the client: a poll could take the finished
        // transfer before WaitFinished looks for it.
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (RequestsTo("/AddRecipe.php").size() != 1) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(2ms);
        }
        if (!WaitFinished()) return false;
        // The idle step that takes the finished transfer runs its reply handler.
        return PollUntil([this] { return !client->Transfers().PeekFinished(); });
    }
    std::atomic<bool> release{false};
};

TEST_F(EntryRepliesTest, AnAddReplyFillsItsEntry) {
    ASSERT_TRUE(LogIn());
    BData entry = NewEntry();
    Upload(entry, "Success\n812\n2026-12-15 11:00:00\n");
    ASSERT_TRUE(Released());
    client->FlushAddedRecipes();
    EXPECT_EQ(entry.GetInt(C::ServerId), 812);
    EXPECT_EQ(entry.GetStringValue(C::ServerTime), "2026-12-15 11:00:00");
    EXPECT_EQ(entry.GetInt(C::Uploaded), 1);
    EXPECT_EQ(cloudrecords::CloudRoot(doc->GetDb()).TableItems(), std::vector<int>{entry.GetId()});
}

// The entry is deleted (or its add undone) before the reply, and a new entry takes its handle.
TEST_F(EntryRepliesTest, AReplyForAnEntryThatWentChangesNothing) {
    ASSERT_TRUE(LogIn());
    BData gone = NewEntry();
    const int handle = gone.GetId();
    Upload(gone, "Success\n812\n2026-12-15 11:00:00\n");
    gone.Delete();
    BData other = NewEntry();
    other.SetString(C::Name, wxString("Other"));
    ASSERT_EQ(other.GetId(), handle);  // the freed handle is taken again
    ASSERT_TRUE(Released());
    client->FlushAddedRecipes();
    EXPECT_EQ(other.GetInt(C::ServerId), 0);
    EXPECT_EQ(other.GetStringValue(C::ServerTime), "");
    EXPECT_TRUE(cloudrecords::CloudRoot(doc->GetDb()).TableItems().empty());
}
}  // namespace
