// Installing and removing an add-on of 500 hops on the library of 2,000 ingredients: the merge
// with its best-match search, and the removal of the records still as installed.
// Run by hand: xvfb-run -a build/bench/bench_documents_addon_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/HopsSchema.h"
#include "documents/KWDocument.h"

namespace {
// Times the two directions of one call, InstallAddOn, whose last argument chooses between
// installing (true) and removing (false). Each benchmark loads the library, writes the add-on file
// once and then alternates the two calls, with the clock stopped for the one it does not measure.
// Both loops finish on a removal.
constexpr int kAddOnSize = 500;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwaddonbench");
    return folder;
}

wxString WriteAddOn(KWDocument& doc) {
    BDb& db = doc.GetDb();
    BData table(&db, db.NewTable(HopsField::TypeId, HopsField::TypeId, L"Add-on", true, 16));
    for (int n = 0; n < kAddOnSize; ++n) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString::Format("Add-on hop %d", n));
        // Alpha runs from 3 to 14 and repeats every 12 hops: n = 11 gives 14, n = 12 gives 3
        // again.
        hop.SetDouble(HopsField::Alpha, 3.0 + n % 12);
        table.TableAppend(hop.GetId());
    }
    const wxString path = DataFolder() + "hops-addon.kwmx";
    table.WriteTableFile(path);
    table.Delete();
    return path;
}

void BM_InstallAddOn(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    const wxString addOn = WriteAddOn(doc);
    for (auto _ : state) {
        doc.InstallAddOn(addOn, HopsField::TypeId, true);
        // The untimed removal lets the next pass install afresh; without it, later passes would
        // time installing over an add-on already there.
        state.PauseTiming();
        doc.InstallAddOn(addOn, HopsField::TypeId, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallAddOn)->Unit(benchmark::kMillisecond);

void BM_RemoveAddOn(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    const wxString addOn = WriteAddOn(doc);
    for (auto _ : state) {
        // Each timed removal needs an installed add-on, so one is put in first, off the clock.
        state.PauseTiming();
        doc.InstallAddOn(addOn, HopsField::TypeId, true);
        state.ResumeTiming();
        doc.InstallAddOn(addOn, HopsField::TypeId, false);
    }
}
BENCHMARK(BM_RemoveAddOn)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder());
}
