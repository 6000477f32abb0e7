#pragma once
// The dispatcher tests' library and frame with the program's cloud types and the real client
// against the service's stand-in, whose recipes a store keeps.
#include <gtest/gtest.h>

#include "cloud/CloudClient.h"
#include "cloud/CloudSchemas.h"
#include "corekit/services/MessageBoxHook.h"
#include "support/loopback/CloudRecipeStore.h"
#include "tests/cloud/CloudRecipeHelpers.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/documents/dispatch/CloudDispatchFixture.h"

namespace cloudframe {
using namespace std::chrono_literals;

// The real client; the rating dialog, which is not the subject here, only notes the recipe.
class RatingClient : public CloudClient {
public:
    using CloudClient::CloudClient;
    void RateRecipe(BCommand*, int cloudId) override { rated.push_back(cloudId); }
    std::vector<int> rated;
};

class CloudFrameTest : public dispatchtest::CloudDispatchTest {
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
        const std::string kwmx = cloudrecipes::RecipeTableFile(recipe, m_scratch.Path() + "shared.kwmx");
        recipe.Delete();
        BData result(&Db(), Db().NewRecordById(CloudField::TypeId));
        result.SetString(CloudField::Name, wxString(name));
        result.SetInt(CloudField::ServerId, store->Put(name, kwmx));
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

}  // namespace cloudframe
