#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <wx/filename.h>

#include "corekit/services/Folders.h"
#include "corekit/services/SCurl.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"
#include "support/loopback/LoopbackServer.h"

namespace shipped_setup_test {
using namespace std::chrono_literals;

// On the folders and options the program starts with, a queued download lands in the working
// folder GetReportsDir answers and leaves nothing there once its request is gone.
class ShippedTransferTest : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedTransferTest, QueuedDownloadOnTheShippedSetup) {
    wxString reports;
    GetReportsDir(reports);
    // The program's start makes its folders; a fresh test home may not have them yet.
    wxFileName::Mkdir(reports, 0700, wxPATH_MKDIR_FULL);
    testsupport::ScratchFolder folder;
    const testsupport::TestCertificates certificates;
    ASSERT_TRUE(certificates.WriteCaFile((folder / "ca.pem").ToStdString()));
    testsupport::LoopbackServer server(certificates, {5, 30s});
    server.Handle("/News/news.txt", testsupport::Reply{.body = "news"});

    SCurl curl;
    curl.SetCaFile(folder / "ca.pem");
    curl.AddRequest(server.Url("/News/news.txt"), {}, nullptr);
    SCurlRequest* done = nullptr;
    for (const auto until = std::chrono::steady_clock::now() + 20s; !done && std::chrono::steady_clock::now() < until;)
        if (!(done = curl.PopFinished())) std::this_thread::sleep_for(1ms);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->result, 0u) << done->errorText;
    EXPECT_TRUE(done->outputPath.StartsWith(reports));
    EXPECT_EQ(testsupport::ReadBytes(done->outputPath), "news");
    const wxString output = done->outputPath;
    delete done;
    EXPECT_FALSE(wxFileExists(output));
}
}  // namespace
