#pragma once
// The loopback stand-in of the cloud service for the client's benchmarks: its authority's CA
// file in the benchmark's folder, the working folder made, and the client's address and CA
// options pointing at it.
#include <chrono>
#include <wx/filename.h>

#include "cloud/CloudSettings.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "support/loopback/LoopbackServer.h"

namespace bench {

struct CloudStandIn {
    explicit CloudStandIn(const wxString& folder) : server(certificates, {1'000'000, std::chrono::minutes(10)}) {
        wxString working;
        GetReportsDir(working);
        wxFileName::Mkdir(working, 0700, wxPATH_MKDIR_FULL);
        const wxString caFile = folder + "ca.pem";
        certificates.WriteCaFile(caFile.ToStdString());
        Corekit::GetOptions().SetString(CloudOption::ServiceAddress, server.Url(""));
        Corekit::GetOptions().SetString(CloudOption::CaBundle, caFile);
    }
    const testsupport::TestCertificates certificates;
    testsupport::LoopbackServer server;
};

}  // namespace bench
