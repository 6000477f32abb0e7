// The zip backup and restore of a library of 2,000 ingredients and 100 recipes: the backup
// (which saves the library first, as the exit does) and the restore (checked whole, unpacked
// beside the library, then switched in). Run by hand: xvfb-run -a build/bench/bench_documents_zip_bench
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "documents/KWDocument.h"

namespace {
const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwzipbench");
    return folder;
}
const wxString& ZipFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwzipfiles");
    return folder;
}

void BM_WriteBackup(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    for (auto _ : state) {
        if (!doc.WriteBackup(ZipFolder() + "backup.zip")) state.SkipWithError("backup failed");
    }
    state.counters["zip bytes"] = static_cast<double>(wxFileName::GetSize(ZipFolder() + "backup.zip").GetValue());
}
BENCHMARK(BM_WriteBackup)->Unit(benchmark::kMillisecond);

void BM_RestoreBackup(benchmark::State& state) {
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    doc.WriteBackup(ZipFolder() + "restore.zip");
    for (auto _ : state) {
        if (!doc.RestoreBackup(ZipFolder() + "restore.zip", DataFolder())) state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreBackup)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const int result = RunGuiBenchmarks(argc, argv, [] {
        wxInitAllImageHandlers();
        InitShippedResources();
        const bool built = bench::BuildLibrary(DataFolder());
        SetProgressDialogsShown(false);  // the work itself, not the dialog's drawing
        return built;
    });
    wxFileName::Rmdir(DataFolder(), wxPATH_RMDIR_RECURSIVE);
    wxFileName::Rmdir(ZipFolder(), wxPATH_RMDIR_RECURSIVE);
    return result;
}
