#pragma once
// The real client on a loaded document with the cloud record types, talking to the loopback
// stand-in of the cloud service (its authority made for this run, the only one trusted), with
// short time-outs so that no test waits long. Message boxes are recorded and answered OK.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cloud/CloudClient.h"
#include "cloud/CloudSchemas.h"
#include "cloud/CloudSettings.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBoxHook.h"
#include "support/ScratchFolder.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/documents/CloudRecords.h"
#include "tests/documents/CloudTestTypes.h"
#include "tests/documents/DocumentFixture.h"

using namespace std::chrono_literals;

class CloudClientTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = MakeDocument(Builders());
        doc->LoadData();
        standIn = std::make_unique<testsupport::CloudStandIn>(m_scratch.Path(), Limits());
        server = &standIn->server;
        account = &standIn->account;
        GetReportsDir(m_working);
        SetMessageBoxHook([this](const wxString& message, const wxString& caption, int) {
            messages.push_back(caption + ": " + message);
            if (onMessage) onMessage();
            return 4;
        });
        client = std::make_unique<CloudClient>(*doc);
        doc->SetCloud(client.get());
    }

    void TearDown() override {
        doc->SetCloud(nullptr);
        client.reset();
        standIn.reset();
        SetMessageBoxHook(nullptr);
        doc.reset();
        for (auto it = m_changedOptions.rbegin(); it != m_changedOptions.rend(); ++it)
            Corekit::GetOptions().SetString(it->first, it->second);
        m_changedOptions.clear();
        DocumentTest::TearDown();
    }

    // A table of cases starts each case after the first on a fresh document, client and stand-in.
    void StartCase(bool& first) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }

    virtual testsupport::LoopbackServer::Limits Limits() { return {60, 30s}; }
    // The stand-in cloud types unless a test needs the program's own.
    virtual DocumentBuilders Builders() {
        DocumentBuilders builders;
        builders.cloud = {RegisterCloudTestTypes};
        return builders;
    }

    // Set for this test only: the options record outlives the test.
    void SetOption(int id, const wxString& value) {
        m_changedOptions.emplace_back(id, Corekit::GetOptions().GetStringValue(id));
        Corekit::GetOptions().SetString(id, value);
    }

    // Idle steps until the condition holds or the bound passes; whether it holds.
    // The bound only ends a test that would hang; a loaded machine under the sanitizers needs it wide.
    bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = 30s) {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (!client->Poll()) std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Waits, without an idle step, until a transfer has finished.
    bool WaitFinished(std::chrono::milliseconds bound = 30s) {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (!client->Transfers().PeekFinished()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // Logs in through the stand-in; false when the login did not succeed in time.
    bool LogIn() {
        client->Login();
        return PollUntil([this] { return client->IsLoggedIn() || client->IsOffline(); }) && client->IsLoggedIn();
    }

    std::vector<testsupport::RecordedRequest> RequestsTo(const std::string& path) const { return standIn->RequestsTo(path); }

    testsupport::ScratchFolder m_scratch{"kwcloud"};
    wxString m_working;
    std::unique_ptr<KWDocument> doc;
    std::unique_ptr<testsupport::CloudStandIn> standIn;
    testsupport::LoopbackServer* server = nullptr;
    testsupport::CloudAccount* account = nullptr;
    std::unique_ptr<CloudClient> client;
    std::vector<wxString> messages;
    std::function<void()> onMessage;

private:
    std::vector<std::pair<int, wxString>> m_changedOptions;
};

// The same on the program's own cloud record types.
class CloudProgramTypesTest : public CloudClientTest {
protected:
    DocumentBuilders Builders() override {
        DocumentBuilders builders;
        builders.cloud = {CreateCloudSchemas};
        return builders;
    }
};
