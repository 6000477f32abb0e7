// What the account's allowance leaves room for, and the local copy offered when the service
// refuses a recipe's upload or edit.
#include <gtest/gtest.h>

#include "corekit/services/MessageBox.h"
#include "tests/cloud/CloudFixture.h"

namespace refused_upload_test {
namespace C = CloudField;

class RefusedUploadTest : public CloudProgramTypesTest {
protected:
    BDb& Db() { return doc->GetDb(); }
    BData Recipes() { return BData(&Db(), Db().GetTable(RecipeField::TypeId)); }
    std::vector<wxString> RecipeNames() {
        std::vector<wxString> names;
        for (int item : Recipes().TableItems())
            if (!BData(&Db(), item).IsTable()) names.push_back(BData(&Db(), item).GetStringValue(RecipeField::Name));
        return names;
    }
    // Questions are answered so; every box is noted as "caption: message".
    void AnswerQuestions(int answer) {
        SetMessageBoxHook([this, answer](const wxString& message, const wxString& caption, int style) {
            messages.push_back(caption + ": " + message);
            return (style & MessageBoxStyle::Yes) ? answer : MessageBoxStyle::Ok;
        });
    }
};

TEST_F(RefusedUploadTest, TheRoomLeftCountsFoldersAgainstTheAllowance) {
    account->Serve("/Login.php", [](const auto&) { return testsupport::Reply{200, "Success\n1000"}; });
    ASSERT_TRUE(LogIn());
    struct Case {
        int items;  // a folder among them
        int wanted;
        int room;
    };
    const Case cases[] = {{998, 5, 2}, {998, 2, 2}, {1000, 5, 0}, {1001, 1, -1}, {0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        cloudrecords::CloudRoot(Db()).ClearTable(false);
        if (c.items > 0) cloudrecords::NewCloudFolder(Db(), "Lagers", 7);
        for (int i = 1; i < c.items; ++i) cloudrecords::NewCloudEntry(Db(), "Entry", i, 0);
        EXPECT_EQ(client->GetQuotaRoom(c.wanted), c.room);
        EXPECT_EQ(client->HasQuotaRoom(c.wanted), c.room >= c.wanted);
    }
}

TEST_F(RefusedUploadTest, ARefusedUploadOrEditOffersTheRecipeAsALocalCopy) {
    struct Case {
        const char* name;
        bool edit;
        int answer;
        bool entryGone;
        bool copied;
    };
    const Case cases[] = {
        {"upload, yes", false, MessageBoxStyle::Yes, false, true},
        {"upload, no", false, MessageBoxStyle::No, false, false},
        {"edit, yes", true, MessageBoxStyle::Yes, false, true},
        {"upload of an entry deleted meanwhile", false, MessageBoxStyle::Yes, true, false},
    };
    // The lists asked for after a refusal: an empty account.
    account->Serve("/GetRecipes.php", [](const auto&) { return testsupport::Reply{200, "Success\n1000\n"}; });
    account->Serve("/GetFolders.php", [](const auto&) { return testsupport::Reply{200, "Success\n"}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account->Serve(c.edit ? "/EditRecipe.php" : "/AddRecipe.php",
                       [](const auto&) { return testsupport::Reply{200, "Failed\nNo room left\n"}; });
        ASSERT_TRUE(client->IsLoggedIn() || LogIn());
        AnswerQuestions(c.answer);
        messages.clear();
        const std::vector<wxString> before = RecipeNames();
        BData entry = cloudrecords::NewCloudEntry(Db(), "Refused Rye", 0, 0);
        ASSERT_TRUE(c.edit ? doc->UpdateCloudRecipe(&Db(), entry.GetId()) : doc->UploadRecipe(&Db(), entry.GetId()));
        if (c.entryGone) cloudrecords::CloudRoot(Db()).TableDelete(cloudrecords::CloudRoot(Db()).TableIndexOf(entry.GetId()));
        const size_t lists = RequestsTo("/GetRecipes.php").size();
        ASSERT_TRUE(PollUntil([&] { return !messages.empty() && !client->Transfers().PeekFinished(); }));
        std::vector<wxString> expected{"Message: Failed\nNo room left"};
        if (!c.entryGone)
            expected.push_back("Kettlewise: The cloud could not store Refused Rye. Copy it into your local recipes?");
        EXPECT_EQ(messages, expected);
        std::vector<wxString> after = before;
        if (c.copied) after.push_back("Refused Rye");
        EXPECT_EQ(RecipeNames(), after);
        // The lists are asked for again, the service having its own idea of what it holds.
        if (!c.entryGone) EXPECT_TRUE(PollUntil([&] { return RequestsTo("/GetRecipes.php").size() > lists; }));
        EXPECT_TRUE(PollUntil([&] { return !client->HasOpenRequests(); }));
    }
}
}  // namespace
