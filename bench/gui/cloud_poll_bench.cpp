// The cloud client's idle step handing out 1,000 small finished replies (anonymous searches, each
// through its reply reader and finish), the transfers having finished before the timing starts.
// Run by hand: xvfb-run -a build/bench/bench_cloud_poll_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <wx/utils.h>

#include "bench/gui/BenchCloudStandIn.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "cloud/CloudClient.h"
#include "documents/KWDocument.h"
#include "tests/documents/CloudTestTypes.h"

namespace {
constexpr int kReplies = 1000;

const wxString& DataFolder() {
    // Made on the first call and the same on every later one, so the folder main removes at the
    // end is the one the document used.
    static const wxString folder = bench::MakeTemporaryFolder("kwcloudpoll");
    return folder;
}

void BM_PollSmallReplies(benchmark::State& state) {
    DocumentBuilders builders;
    builders.cloud = {RegisterCloudTestTypes};
    KWDocument doc(builders, DataFolder());
    doc.LoadData();
    // Sets the service address and CA options before the client is made; locals are destroyed in
    // reverse, so the client goes before its server and document.
    bench::CloudStandIn standIn(DataFolder());
    standIn.server.Handle("/DSearch.php", testsupport::Reply{200, "Success\n1\n0\n"});
    CloudClient client(doc);
    for (auto _ : state) {
        state.PauseTiming();
        // The server's request count carries over between passes: with 1,000 already there, the
        // wait below needs 2,000.
        const size_t before = standIn.server.Requests().size();
        for (int i = 0; i < kReplies; ++i) client.Queue(std::make_unique<CloudRequest>(11, "/DSearch.php"));
        // Both conditions count: a request that has reached the server may still have its reply
        // under way in a worker.
        while (standIn.server.Requests().size() < before + kReplies || client.Transfers().RunningWorkers() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
        int handled = 0;
        while (client.Transfers().PeekFinished()) {
            client.Poll();
            ++handled;
        }
        benchmark::DoNotOptimize(handled);
    }
    // The rate is based on the replies queued; handled counts Poll calls.
    state.SetItemsProcessed(state.iterations() * kReplies);
}
// A fixed count keeps the library from adding passes, each with its untimed 1,000 transfers.
BENCHMARK(BM_PollSmallReplies)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, [] { return DataFolder(); }); }
