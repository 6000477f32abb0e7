/*
 * Runs SCurl against a loopback server and collects what its queue finishes. SetUp prepares
 * folder, authority file and time-outs before it makes the server and then the queue, so the first
 * request already runs under them. A test adds handlers to m_server, queues requests on m_curl and
 * polls for results; the returned pointers own the requests.
 */
#pragma once
// A queue and a loopback stand-in for each test: the working folder is a scratch folder, the
// stand-in's authority is the only one the transfers trust, and time-outs are short enough that
// no test waits long.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "corekit/services/Folders.h"
#include "corekit/services/SCurl.h"
#include "corekit/services/ScratchHome.h"
#include "support/loopback/LoopbackServer.h"

using namespace std::chrono_literals;
using RequestPtr = std::unique_ptr<SCurlRequest>;

class TransferTest : public ScratchHome {
protected:
    void SetUp() override {
        ScratchHome::SetUp();
        wxFileName::Mkdir(AppData() + "Reports", 0700, wxPATH_MKDIR_FULL);
        GetReportsDir(m_reports);
        ASSERT_EQ(m_reports, AppData() + "Reports/");
        m_caFile = m_root + "ca.pem";
        ASSERT_TRUE(Certificates().WriteCaFile(m_caFile.ToStdString()));
        SCurl::SetTimeouts({2s, 10s}, {2s, 10s});
        m_server = std::make_unique<testsupport::LoopbackServer>(Certificates(), Limits());
        m_curl = std::make_unique<SCurl>();
        m_curl->SetCaFile(m_caFile);
    }

    void TearDown() override {
        // The queue goes before the server, so no transfer is started against a server that has
        // already been destroyed.
        m_curl.reset();
        m_server.reset();
        // The time-outs are static in SCurl and outlive the fixture; without this, later tests in
        // the same process would inherit the short ones.
        SCurl::SetTimeouts(kQueuedTimeouts, kSyncTimeouts);
        ScratchHome::TearDown();
    }

    // SetUp calls this after construction, so a derived fixture's override takes effect.
    virtual testsupport::LoopbackServer::Limits Limits() { return {100, 60s}; }

    static const testsupport::TestCertificates& Certificates() {
        // Made on first use and shared by every test in the process, so the server and the
        // authority file always match.
        static const testsupport::TestCertificates certificates;
        return certificates;
    }

    wxString Url(const std::string& path) const { return wxString(m_server->Url(path)); }

    // The next n finished requests, waiting at most bound for them.
    std::vector<RequestPtr> WaitFinished(size_t n, std::chrono::milliseconds bound = 20s) {
        std::vector<RequestPtr> finished;
        const auto until = std::chrono::steady_clock::now() + bound;
        // At the bound the list comes back short rather than failing, so callers check its size
        // before indexing.
        while (finished.size() < n && std::chrono::steady_clock::now() < until) {
            if (SCurlRequest* request = m_curl->PopFinished())
                finished.emplace_back(request);
            else
                std::this_thread::sleep_for(1ms);
        }
        return finished;
    }

    RequestPtr FetchOne(const wxString& url, const wxString& body = {}, const wxString& upload = {}) {
        m_curl->AddRequest(url, body, nullptr, upload);
        auto finished = WaitFinished(1);
        // Null means nothing finished within the default 20s. The first finished request is taken,
        // whichever it is, so no other should be outstanding.
        return finished.empty() ? nullptr : std::move(finished.front());
    }

    // The names of the files in the working folder.
    std::set<wxString> WorkingFiles() const {
        std::set<wxString> names;
        wxDir dir(m_reports);
        wxString name;
        for (bool more = dir.GetFirst(&name, {}, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
            names.insert(name);
        return names;
    }

    static wxString NameOf(const SCurlRequest& request) { return wxFileName(request.outputPath).GetFullName(); }

    wxString m_reports;
    wxString m_caFile;
    std::unique_ptr<testsupport::LoopbackServer> m_server;
    std::unique_ptr<SCurl> m_curl;
};
