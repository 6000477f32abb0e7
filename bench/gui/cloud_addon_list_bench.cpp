// The add-on list of 5,000 lines fetched from the loopback stand-in through the real client and
// read into the add-ons page's three lists (one synchronous https download and the parse).
// Run by hand: xvfb-run -a build/bench/bench_cloud_addon_list_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/gui/BenchCloudStandIn.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "cloud/CloudClient.h"
#include "documents/KWDocument.h"
#include "tests/documents/CloudTestTypes.h"

namespace {
constexpr int kLines = 5000;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwaddonlist");
    return folder;
}

std::string AddOnList() {
    std::string list;
    for (int i = 0; i < kLines; ++i)
        list += "Add-on number " + std::to_string(i) + "|addon" + std::to_string(i) + ".kwmx|7403\r\n";
    return list;
}

void BM_AddOnListFromTheStandIn(benchmark::State& state) {
    DocumentBuilders builders;
    builders.cloud = {RegisterCloudTestTypes};
    KWDocument doc(builders, DataFolder());
    doc.LoadData();
    bench::CloudStandIn standIn(DataFolder());
    standIn.server.Handle("/Plugin/plugins3.txt", testsupport::Reply{.body = AddOnList()});
    CloudClient client(doc);
    doc.SetCloud(&client);
    for (auto _ : state) {
        std::vector<wxString> names, files;
        std::vector<int> categories;
        if (!doc.GetAddOnList(names, files, categories) || names.size() != kLines) {
            state.SkipWithError("the list did not arrive whole");
            break;
        }
        benchmark::DoNotOptimize(names.data());
    }
    doc.SetCloud(nullptr);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_AddOnListFromTheStandIn)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, [] { return DataFolder(); }); }
