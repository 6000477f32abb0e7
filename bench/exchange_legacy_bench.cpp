// The older fixed-block record files: exporting a library of 2,000 grains and importing it.
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BStream.h"
#include "exchange/KWImporter.h"

namespace {
constexpr int kGrains = 2000;

// Gives the records varied numbers: the price climbs from 0.05 to 2.049, and the inventory repeats
// 0 to 49. The caller must delete the table, as it stays in the shared database.
BData GrainLibrary(BDb& db) {
    BData grains(&db, db.NewTable(100, GrainField::TypeId, L"Grain", true, 16));
    for (int i = 0; i < kGrains; ++i) {
        BData grain = bench::AddIngredient(db, grains, GrainField::TypeId, i);
        grain.SetDouble(GrainField::Price, 0.05 + i * 0.001);
        grain.SetDouble(GrainField::Inventory, i % 50);
    }
    return grains;
}

// Closes the stream before returning, since the callers then measure the file or open it again for
// reading. If the file cannot be opened, nothing is exported.
bool Export(BData& grains, const wxString& path) {
    BStream out;
    if (!out.Open(path, BStream::ModeWrite, BStream::FormatBytes)) return false;
    KWImporter importer;
    const bool written = importer.ExportLegacy(grains, out, GrainField::TypeId);
    out.Close();
    return written;
}

void BM_ExportGrains(benchmark::State& state) {
    BDb& db = bench::SharedRecipeSetup().db;
    BData grains = GrainLibrary(db);
    const wxString path = wxFileName::CreateTempFileName("kwbench") + ".kwm";
    for (auto _ : state)
        if (!Export(grains, path)) state.SkipWithError("the export failed");
    // Reads the size of the last export, so it must come before the removal.
    state.counters["bytes"] = static_cast<double>(wxFileName::GetSize(path).GetValue());
    wxRemoveFile(path);
    grains.Delete();
}
BENCHMARK(BM_ExportGrains)->Unit(benchmark::kMillisecond);

void BM_ImportGrains(benchmark::State& state) {
    BDb& db = bench::SharedRecipeSetup().db;
    BData grains = GrainLibrary(db);
    const wxString path = wxFileName::CreateTempFileName("kwbench") + ".kwm";
    // The one export is not timed. If it fails, the state is already marked when the loop starts,
    // so no pass runs.
    if (!Export(grains, path)) state.SkipWithError("the export failed");
    for (auto _ : state) {
        BData folder(&db, db.NewTable(100, 7362, L"Folder", true, 16));
        // Stream, importer and folder are new in each pass, so nothing carries over. The checks
        // below run in order: the import is tried only on an opened stream, and the count only
        // after an import that succeeded.
        BStream in;
        KWImporter importer;
        if (!in.Open(path, BStream::ModeRead, BStream::FormatBytes) || !importer.ImportLegacy(folder, in) ||
            folder.TableSize() != kGrains)
            state.SkipWithError("the import failed");
        folder.Delete();
    }
    wxRemoveFile(path);
    grains.Delete();
}
BENCHMARK(BM_ImportGrains)->Unit(benchmark::kMillisecond);
}  // namespace
