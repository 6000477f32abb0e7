#pragma once
// The cloud service's stand-in for one test: the loopback server with the account, its
// authority's CA file in the test's folder, and the client's address and CA options pointing at
// it. Time-outs are short so that no test waits long.
#include <chrono>
#include <string>
#include <vector>

#include "cloud/CloudSettings.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/SCurl.h"
#include "support/loopback/CloudAccount.h"
#include "support/loopback/LoopbackServer.h"

namespace testsupport {

class CloudStandIn {
public:
    CloudStandIn(const wxString& folder, LoopbackServer::Limits limits)
        : server(Certificates(), limits), account(server, CloudAccount::Account{}) {
        // The working folder, where replies and upload bodies are written.
        wxString working;
        GetReportsDir(working);
        wxFileName::Mkdir(working, 0700, wxPATH_MKDIR_FULL);
        const wxString caFile = folder + "ca.pem";
        Certificates().WriteCaFile(caFile.ToStdString());
        BData& options = Corekit::GetOptions();
        options.SetString(CloudOption::ServiceAddress, server.Url(""));
        options.SetString(CloudOption::CaBundle, caFile);
        options.SetString(CloudOption::User, account.GetAccount().user);
        options.SetString(CloudOption::Password, account.GetAccount().password);
        // No proxy: a test that sets one leaves it in the options record.
        for (int id : {CloudOption::Proxy, CloudOption::ProxyUser, CloudOption::ProxyPassword}) options.SetString(id, "");
        using namespace std::chrono_literals;
        SCurl::SetTimeouts({2s, 5s}, {2s, 5s});
    }
    // The server stops before the account its handlers ask goes.
    ~CloudStandIn() {
        server.Stop();
        SCurl::SetTimeouts(kQueuedTimeouts, kSyncTimeouts);
    }
    CloudStandIn(const CloudStandIn&) = delete;
    CloudStandIn& operator=(const CloudStandIn&) = delete;

    static const TestCertificates& Certificates() {
        static const TestCertificates certificates;
        return certificates;
    }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
        std::vector<RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    LoopbackServer server;
    CloudAccount account;
};

}  // namespace testsupport
