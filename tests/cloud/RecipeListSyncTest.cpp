// The Cloud table kept in step with the service's recipe list, on the program's cloud types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloud/CloudRecipeReading.h"
#include "tests/cloud/CloudFixture.h"

namespace recipe_list_sync_test {
namespace C = CloudField;

class RecipeListSyncTest : public CloudProgramTypesTest {
protected:

    BData Root() { return cloudrecords::CloudRoot(doc->GetDb()); }
    BData Entry(int id, const char* mtime) {
        BData entry(&doc->GetDb(), doc->GetDb().NewRecordById(C::TypeId));
        entry.SetInt(C::ServerId, id);
        entry.SetString(C::ServerTime, wxString(mtime));
        Root().TableAppend(entry.GetId());
        return entry;
    }
    // The service ids of the table's entries in order; folders as -1.
    std::vector<int> TableIds() {
        std::vector<int> ids;
        for (int item : Root().TableItems()) {
            BData record(&doc->GetDb(), item);
            ids.push_back(record.IsTable() ? -1 : record.GetInt(C::ServerId));
        }
        return ids;
    }
    // The list reply served, then the list asked for; the ids of the fetches it started.
    std::vector<std::string> Sync(const std::string& list, size_t fetches) {
        account->Serve("/GetRecipes.php", [list](const auto&) { return testsupport::Reply{200, "Success\n300\n" + list}; });
        account->Serve("/GetRecipe.php", [](const auto&) { return testsupport::Reply{200, "Failed\n"}; });
        client->Queue(std::make_unique<CloudRequest>(1, "/GetRecipes.php"));
        EXPECT_TRUE(PollUntil([&] {
            // The list's allowance differs from the login's: it shows the list reply was handled.
            return client->GetQuotaAllowance() == "300" && RequestsTo("/GetRecipe.php").size() == fetches &&
                   !client->IsBusy() && !client->Transfers().PeekFinished();
        }));
        std::vector<std::string> ids;
        for (const auto& request : RequestsTo("/GetRecipe.php")) {
            const std::string body = "&" + request.body + "&";
            const size_t at = body.find("&id=");
            ids.push_back(at == std::string::npos ? "" : body.substr(at + 1, body.find('&', at + 1) - at - 1));
        }
        return ids;
    }
};

struct SyncCase {
    const char* name;
    std::string list;
    std::vector<std::string> fetched;  // the body's first pair of each fetch
    std::vector<int> left;             // the table afterwards
};

TEST_F(RecipeListSyncTest, OnlyNewAndChangedRecipesAreFetchedAndUnlistedOnesDeleted) {
    const SyncCase cases[] = {
        {"unchanged", "1\nm1\n2\nm2\n3\nm3\n", {}, {1, 2, -1, 3}},
        {"case differs", "1\nM1\n2\nm2\n3\nm3\n", {"id=1"}, {2, -1, 3}},
        {"one gone", "1\nm1\n3\nm3\n", {}, {1, -1, 3}},
        {"new twice", "1\nm1\n2\nm2\n3\nm3\n5\nx\n5\nx\n", {"id=5", "id=5"}, {1, 2, -1, 3}},
        {"empty", "", {}, {}},
    };
    bool first = true;
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(first);
        ASSERT_TRUE(LogIn());
        Entry(1, "m1");
        Entry(2, "m2");
        cloudrecords::NewCloudFolder(doc->GetDb(), "Lagers", 9);
        BData third = Entry(3, "m3");
        EXPECT_EQ(Sync(c.list, c.fetched.size()), c.fetched);
        EXPECT_EQ(TableIds(), c.left);
        if (!c.left.empty()) EXPECT_EQ(third.GetInt(CloudSchemaField::Seen), 1);
    }
}

// A refetched entry leaves the table but stays alive: an editor may hold its recipe.
TEST_F(RecipeListSyncTest, ARefetchedEntryIsTakenOutNotFreed) {
    ASSERT_TRUE(LogIn());
    BData entry = Entry(4, "2026-01-01");
    const int recipe = entry.GetInt(C::Recipe);
    EXPECT_EQ(Sync("4\n2026-01-02\n", 1), std::vector<std::string>{"id=4"});
    EXPECT_TRUE(Root().TableItems().empty());
    EXPECT_TRUE(entry.IsValid());
    EXPECT_TRUE(BData(&doc->GetDb(), recipe).IsValid());
}

// The reply file of a request read without the network.
class RecipeReplyReadTest : public RecipeListSyncTest {
protected:
    CloudRequest& Reply(const std::string& text) {
        request = std::make_unique<CloudRequest>(6, "/GetRecipe.php");
        request->replyPath = m_scratch.Path() + "reply.txt";
        testsupport::WriteBytes(request->replyPath, text);
        EXPECT_TRUE(request->OpenReply());
        return *request;
    }
    std::unique_ptr<CloudRequest> request;
};

TEST_F(RecipeReplyReadTest, AListIsReadUpToFortyThousandEntries) {
    std::string list;
    for (int i = 1; i <= 40001; ++i) list += std::to_string(i) + "\nt\n";
    CloudRequest& full = Reply(list + "7");  // an id without its text is not an entry
    EXPECT_EQ(client->ReadRecipeList(full), 40000u);
    EXPECT_EQ(full.ids.back(), 40000);
    CloudRequest& odd = Reply("x12\nt\n8\n");
    EXPECT_EQ(client->ReadRecipeList(odd), 1u);
    EXPECT_EQ(odd.ids, std::vector<int>{0});
}

TEST_F(RecipeReplyReadTest, ASummaryCutShortKeepsWhatWasRead) {
    BData record(&doc->GetDb(), doc->GetDb().NewRecordById(C::TypeId));
    EXPECT_FALSE(ReadSummaryBlock(Reply("31\n"), record, false));
    EXPECT_EQ(record.GetInt(C::ServerId), 31);
    EXPECT_EQ(record.GetInt(CloudSchemaField::Seen), 1);
    EXPECT_EQ(record.GetStringValue(C::Name), BData(&doc->GetDb(), doc->GetDb().NewRecordById(C::TypeId)).GetStringValue(C::Name));

    EXPECT_FALSE(ReadSummaryBlock(Reply("32\nStout\n2026-02-03 10:00\n"), record, false));
    EXPECT_EQ(record.GetStringValue(C::Name), "Stout");
    EXPECT_EQ(record.GetStringValue(C::ServerTime), "2026-02-03 10:00");

    // Id 0 leaves the record as it was.
    EXPECT_TRUE(ReadSummaryBlock(Reply("0\nPorter\n"), record, false));
    EXPECT_EQ(record.GetInt(C::ServerId), 32);
    EXPECT_FALSE(ReadSummaryBlock(Reply(""), record, false));

    std::string full = "33\nMild\nm\nStyle\n1\nBrewer\n0\n640.0000000\n1.0400000\n1.0100000\n20\n8\nMash\nBJCP\n1A\nAge\nKit\nCarb\n70\n700\n60\n30\n4\n1\n5\n0\n";
    EXPECT_TRUE(ReadSummaryBlock(Reply(full), record, false));
    EXPECT_EQ(record.GetInt(C::Folder), 5);
    EXPECT_EQ(record.GetInt(C::Unlisted), 1);
    EXPECT_EQ(record.GetInt(C::Private), 0);
    EXPECT_DOUBLE_EQ(record.GetDouble(7195), 640);
}
}  // namespace
