// Loading and saving the library: LoadData of a library of 2,000 ingredients and 100 recipes
// (part of the one-second start-up), the exit save with nothing changed, and archiving one
// recipe. Run by hand: xvfb-run -a build/bench/bench_documents_library_bench
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "documents/KWDocument.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwlibbench");
    return folder;
}

void BM_LoadData(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder());
        state.ResumeTiming();
        doc->LoadData();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

void BM_SaveAllTablesUnchanged(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    for (auto _ : state) doc.SaveAllTables();
}
BENCHMARK(BM_SaveAllTablesUnchanged)->Unit(benchmark::kMillisecond);

void BM_ArchiveRecipe(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    BData recipe(&db, BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0));
    for (auto _ : state) benchmark::DoNotOptimize(ArchiveRecipe(recipe, "Edited", "/"));
}
BENCHMARK(BM_ArchiveRecipe)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder());
}
