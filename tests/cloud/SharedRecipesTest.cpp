// Recipes other users share, fetched from the service's stand-in through the real client: one
// opens for viewing and can be rated, several arrive in the folder the user chose.
#include <gtest/gtest.h>

#include <algorithm>

#include "cloud/CloudClient.h"
#include "cloud/CloudSchemas.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBoxHook.h"
#include "documents/OpenViewIds.h"
#include "support/loopback/CloudRecipeStore.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/documents/dispatch/CloudDispatchFixture.h"

namespace {
using namespace std::chrono_literals;
namespace C = CloudField;

// The real client; the rating dialog, which is not the subject here, only notes the recipe.
class RatingClient : public CloudClient {
public:
    using CloudClient::CloudClient;
    void RateRecipe(BCommand*, int cloudId) override { rated.push_back(cloudId); }
    std::vector<int> rated;
};

class SharedRecipesTest : public dispatchtest::CloudDispatchTest {
protected:
    void SetUp() override {
        CloudDispatchTest::SetUp();
        // The program's cloud types this time, and the client against the stand-in.
        doc->SetCloud(nullptr);
        doc->frame = nullptr;
        DocumentBuilders builders;
        builders.cloud = {CreateCloudSchemas};
        recording = new dispatchtest::RecordingDocument(builders, DataFolder());
        doc.reset(recording);
        doc->LoadData();
        doc->frame = frame;
        frame->document = doc.get();
        standIn = std::make_unique<testsupport::CloudStandIn>(m_scratch.Path(), testsupport::LoopbackServer::Limits{40, 30s});
        store = std::make_unique<testsupport::CloudRecipeStore>(standIn->server, standIn->account);
        SetMessageBoxHook([this](const wxString& message, const wxString&, int) {
            messages.push_back(message);
            return 4;
        });
        client = std::make_unique<RatingClient>(*doc);
        doc->SetCloud(client.get());
    }
    void TearDown() override {
        doc->SetCloud(nullptr);
        client.reset();
        standIn->server.Stop();
        store.reset();
        standIn.reset();
        SetMessageBoxHook(nullptr);
        CloudDispatchTest::TearDown();
    }

    // A recipe of another user on the service; a search result naming it.
    BData Shared(const char* name) {
        BData recipe(&Db(), Db().NewRecordById(RecipeField::TypeId));
        recipe.SetString(RecipeField::Name, wxString(name));
        BData table(&Db(), Db().NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", true, 16));
        table.TableAppend(recipe.GetId());
        const wxString path = m_scratch.Path() + "shared.kwmx";
        EXPECT_TRUE(table.WriteTableFile(path));
        table.Delete();
        BData result(&Db(), Db().NewRecordById(C::TypeId));
        result.SetString(C::Name, wxString(name));
        result.SetInt(C::ServerId, store->Put(name, testsupport::ReadBytes(path)));
        return result;
    }
    bool Settle() {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (client->HasOpenRequests()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (!client->Poll()) std::this_thread::sleep_for(2ms);
        }
        RunPending();
        return true;
    }

    testsupport::ScratchFolder m_scratch{"kwshared"};
    std::unique_ptr<testsupport::CloudStandIn> standIn;
    std::unique_ptr<testsupport::CloudRecipeStore> store;
    std::unique_ptr<RatingClient> client;
    std::vector<wxString> messages;
};

TEST_F(SharedRecipesTest, ASharedRecipeOpensForViewingAndIsRatedByItsServiceId) {
    const BData result = Shared("Shared Saison");
    const int cloudId = result.GetInt(C::ServerId);
    ASSERT_TRUE(Process(OpenCommand(5030, result)));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(messages.empty());

    SView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), OpenViewId::SharedRecipeView);
    const BData shown = Record(view->GetPreviewRecord());
    EXPECT_EQ(shown.GetStringValue(RecipeField::Name), "Shared Saison");
    EXPECT_EQ(shown.GetInt(Fid::CloudId), cloudId);
    EXPECT_GE(Root(*doc, 8954).TableIndexOf(shown.GetId()), 0) << "kept among the downloads";

    ASSERT_TRUE(Process(ViewCommand(9574, view)));
    EXPECT_EQ(client->rated, std::vector<int>{cloudId});
    Save("SharedRecipeView.png");
}

TEST_F(SharedRecipesTest, SharedRecipesCopiedToAFolderArriveThereEachWithItsOwnCommand) {
    const std::vector<BData> results = {Shared("Gose"), Shared("Saison"), Shared("Mild")};
    BData mine = NewFolder(Recipes(), "Mine");
    // A lost one: the service no longer has it, and nothing is placed for it.
    BData gone(&Db(), Db().NewRecordById(C::TypeId));
    gone.SetInt(C::ServerId, 999);
    SView* list = OpenCloudSearchStandIn();
    ChooseFolder(mine.GetId());
    const size_t undoable = doc->GetUndoList().size();
    ASSERT_TRUE(Process(Selected(8955, list, {results[0].GetId(), gone.GetId(), results[1].GetId(), results[2].GetId()})));
    ASSERT_TRUE(Settle());
    std::vector<wxString> names;
    for (int item : mine.TableItems()) names.push_back(Record(item).GetStringValue(RecipeField::Name));
    // In the order their replies came back.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<wxString>{"Gose", "Mild", "Saison"}));
    EXPECT_EQ(doc->GetUndoList().size(), undoable + 3);
    EXPECT_EQ(messages.size(), 1u) << "the service's refusal of the lost one";
    // Each add undoes on its own.
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(mine.TableSize(), 2);
}
}  // namespace
