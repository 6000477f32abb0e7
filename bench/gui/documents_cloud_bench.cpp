// The Cloud entry made for a recipe of 40 ingredients: its summary and the full copy of the
// recipe behind it (every add, copy or move into the cloud list makes one). Run by hand:
// xvfb-run -a build/bench/bench_documents_cloud_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"
#include "tests/documents/CloudTestTypes.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwcloudbench");
    return folder;
}

void BM_AddCloudEntry(benchmark::State& state) {
    DocumentBuilders builders;
    builders.cloud = {RegisterCloudTestTypes};
    KWDocument doc(builders, DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    const int recipe = BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0);
    for (auto _ : state) {
        BData entry(&db, doc.AddCloudEntry(&db, recipe, 7));
        benchmark::DoNotOptimize(entry.GetId());
        state.PauseTiming();
        entry.Delete();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddCloudEntry)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(),
                                       bench::FillFirstRecipe);
}
