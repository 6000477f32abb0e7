// Loading and saving the library: LoadData of a library of 2,000 ingredients and 100 recipes
// (part of the one-second start-up), the exit save with nothing changed, and archiving one
// recipe. Run by hand: xvfb-run -a build/bench/bench_documents_library_bench
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/Folders.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"

namespace {
wxString MakeFolder(const char* prefix) {
    wxString path = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path + "/";
}

const wxString& DataFolder() {
    static const wxString folder = MakeFolder("kwlibbench");
    return folder;
}

// Copies of the starter records until each table holds its share of the 2,000 ingredients;
// 100 recipes from the two samples.
void FillTable(BDb& db, int tableId, int count) {
    BData table(&db, db.GetTable(tableId));
    const std::vector<int> starters = table.TableItems();
    for (int n = table.TableSize(); n < count; ++n) {
        BData copy(&db, BData(&db, starters[n % starters.size()]).Duplicate());
        copy.SetName(wxString::Format("%s %d", copy.GetName(), n));
        table.TableAppend(copy.GetId());
    }
    table.SetDirty(true);
}

bool BuildLibrary() {
    wxString appData;
    GetAppDataDir(appData, false);
    wxFileName::Mkdir(appData, 0700, wxPATH_MKDIR_FULL);
    SetProgressDialogsShown(false);
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    for (int id : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type}) FillTable(db, id, 500);
    FillTable(db, RecipeField::TypeId, 100);
    doc.SaveAll();
    SetProgressDialogsShown(true);
    return true;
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
    const int result = RunGuiBenchmarks(argc, argv, [] {
        wxInitAllImageHandlers();
        InitShippedResources();
        return BuildLibrary();
    });
    wxFileName::Rmdir(DataFolder(), wxPATH_RMDIR_RECURSIVE);
    return result;
}
