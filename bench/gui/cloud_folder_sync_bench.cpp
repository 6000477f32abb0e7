// The folder reply's synchronisation of a Cloud table of 500 folder tables and 2,000 entries
// with the folder list (all listed: nothing is added, deleted or moved), and one reload of the
// Cloud list's rows through its folder filter (the current folder holds 4 entries and 1 folder).
// Run by hand: xvfb-run -a build-rel/bench/bench_cloud_folder_sync_bench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "cloud/CloudFolderTree.h"
#include "cloud/CloudSchemas.h"
#include "corekit/data/BFilter.h"
#include "corekit/data/FieldIds.h"
#include "documents/CloudFields.h"
#include "documents/KWDocument.h"
#include "documents/RootTables.h"

namespace {
constexpr int kFolders = 500;
constexpr int kEntries = 2000;
namespace C = CloudField;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwcloudfolders");
    return folder;
}

DocumentBuilders CloudBuilders() {
    DocumentBuilders builders;
    builders.cloud = {CreateCloudSchemas};
    return builders;
}

// Folders 1..500, each the child of the one before in tens; entries spread over them.
void FillTree(BDb& db) {
    for (int id = 1; id <= kFolders; ++id) {
        const int record = AppendCloudFolder(&db, wxString::Format("Folder %d", id), id, id % 10 == 1 ? 0 : id - 1, 1);
        AddCloudFolderTable(&db, BData(&db, record));
    }
    BData root(&db, db.GetTable(kCloudTable));
    for (int i = 0; i < kEntries; ++i) {
        BData entry(&db, db.NewRecordById(C::TypeId));
        entry.SetInt(C::ServerId, i + 1);
        entry.SetInt(C::Folder, i % kFolders + 1);
        root.TableAppend(entry.GetId());
    }
}

void BM_SyncFolderTables(benchmark::State& state) {
    KWDocument doc(CloudBuilders(), DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    FillTree(db);
    const int items = BData(&db, db.GetTable(kCloudTable)).TableSize();
    int moves = 0;
    for (auto _ : state) {
        SyncCloudFolderTables(&db, [&moves](int) { ++moves; });
        if (moves != 0 || BData(&db, db.GetTable(kCloudTable)).TableSize() != items) {
            state.SkipWithError("the listed folders changed the table");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * (kFolders + kEntries));
}
BENCHMARK(BM_SyncFolderTables)->Unit(benchmark::kMillisecond);

void BM_ReloadFilteredCloudList(benchmark::State& state) {
    KWDocument doc(CloudBuilders(), DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    FillTree(db);
    BData root(&db, db.GetTable(kCloudTable));
    root.SetInt(Fid::TExtra, 7);
    // The list's own table of the rows it shows, refilled as the list's reload does.
    BData rows(&db, db.NewTable(kCloudTable, kCloudTable, L"Rows", false, 16));
    const BFilter filter(CloudFolderFilter, nullptr);
    for (auto _ : state) {
        rows.CopyFiltered(root, &filter, &root);
        if (rows.TableSize() != kEntries / kFolders + 1) {
            state.SkipWithError("the filter showed another folder");
            break;
        }
    }
    rows.Delete();
}
BENCHMARK(BM_ReloadFilteredCloudList)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunShippedBenchmarks(argc, argv, [] { return DataFolder(); }); }
