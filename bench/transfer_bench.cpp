// The transfer queue against the loopback stand-in (1,000 queued 10 KB downloads: downloads per
// second and the 99th percentile from Push to PopFinished) and the URL encoder on 1 MB of text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "corekit/services/SCurl.h"
#include "corekit/services/TextUtils.h"
#include "support/loopback/LoopbackServer.h"

namespace {
using Clock = std::chrono::steady_clock;

// The working folder and the CA file in a scratch folder of their own.
struct Setup {
    // Declared first so that wxWidgets starts before the other members are built and stops after
    // the destructor body has removed the folder.
    wxInitializer wx;
    wxString folder;
    testsupport::TestCertificates certificates;
    Setup() {
        // CreateTempFileName reserves a unique name by creating an empty file, so that file has to
        // go before a folder can take the name. The full Mkdir then makes both the folder and
        // Reports inside it.
        folder = wxFileName::CreateTempFileName("kwbench");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder + "/Reports", 0700, wxPATH_MKDIR_FULL);
        wxSetEnv("KW_APPDATA_DIR", folder);
        wxSetEnv("KW_TEMP_DIR", folder);
        certificates.WriteCaFile((folder + "/ca.pem").ToStdString());
    }
    ~Setup() { wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE); }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void BM_QueuedDownloads(benchmark::State& state) {
    constexpr int kRequests = 1000;
    Setup& setup = TheSetup();
    testsupport::LoopbackServer server(setup.certificates, {1'000'000, std::chrono::minutes(10)});
    server.Handle("/file", testsupport::Reply{.bodySize = 10 * 1024});
    SCurl curl;
    curl.SetCaFile(setup.folder + "/ca.pem");
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::pair<SCurlRequest*, Clock::time_point>> pushed;
        const auto start = Clock::now();
        for (int i = 0; i < kRequests; ++i) pushed.emplace_back(curl.AddRequest(server.Url("/file"), {}, nullptr), Clock::now());
        // Counts requests taken back, not turns of the loop: a null result means nothing has
        // finished yet, and the 200 microsecond pause can add about that much to a measured
        // latency.
        for (int done = 0; done < kRequests;) {
            SCurlRequest* request = curl.PopFinished();
            if (!request) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            const auto now = Clock::now();
            // The pointer identifies the request. Deleting starts after the whole batch is queued
            // and the list is new in each iteration, so no two entries share an address.
            const auto it = std::find_if(pushed.begin(), pushed.end(), [&](const auto& p) { return p.first == request; });
            latencies.push_back(std::chrono::duration<double, std::milli>(now - it->second).count());
            if (request->result != 0) state.SkipWithError("a transfer failed");
            delete request;
            ++done;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["downloads_per_s"] = static_cast<double>(latencies.size()) / seconds;
    // Three iterations leave 3000 sorted samples, and 3000 * 99 / 100 picks index 2970, with 29
    // samples above it.
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    SCurl::WaitForNoWorkers(std::chrono::seconds(5));
}
// Measured in wall-clock time, because the polling thread sleeps between results and CPU time
// would miss that wait.
BENCHMARK(BM_QueuedDownloads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_UrlEncodeOneMegabyte(benchmark::State& state) {
    wxString text;
    // The literal is split before the C because the hex escape would otherwise take it as one more
    // digit.
    const wxString piece = wxString::FromUTF8("Brew day: 5 kg Pilsner & 30 g Saaz, 65\xC2\xB0" "C, caf\xC3\xA9 ~ ok* ");
    while (text.length() < 1024 * 1024) text += piece;
    // Whole pieces overshoot the size, so the cut makes the input exactly 1,048,576 characters.
    text.Truncate(1024 * 1024);
    wxString out;
    for (auto _ : state) {
        UrlEncode(text, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024 * 1024);
}
BENCHMARK(BM_UrlEncodeOneMegabyte)->Unit(benchmark::kMillisecond);
}  // namespace
