// Table files: saving and loading 10,000 ingredient-sized records, appending transactions and
// loading a file whose log holds 2,000 of them.
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "HopsLibrary.h"

namespace {
using bench::kHops;

// Adds a registered hops table to the shared library. Registration comes before the records are
// appended; without a count the table gets none here, ready for a file to be loaded into it.
struct Library : bench::HopsLibrary {
    explicit Library(int count = 0) {
        db.RegisterTable(hops.GetId(), true);
        for (int i = 0; i < count; ++i) hops.TableAppend(db.NewRecordById(kHops));
    }
};

// The scratch folder is asked for once and then reused. Callers add the file name directly, so the
// result has to end with a path separator.
wxString Folder() {
    static const wxString folder = bench::ScratchFolder("kwbench");
    return folder;
}

void SaveTable10k(benchmark::State& state) {
    Library lib(10000);
    // Switched off only after the table is filled, so that the loop times plain saves. Each save
    // goes to the same path, and the size read afterwards is that of the last one.
    lib.hops.SetTxLogged(false);
    const wxString path = Folder() + "Save.kwmx";
    for (auto _ : state) lib.hops.SaveTable(path);
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetBytesProcessed(state.iterations() * wxFileName::GetSize(path).GetValue());
}
BENCHMARK(SaveTable10k)->Unit(benchmark::kMillisecond);

void LoadTable10k(benchmark::State& state) {
    const wxString path = Folder() + "Load.kwmx";
    {
        // The inner block destroys the source library before timing starts, leaving only its file.
        Library lib(10000);
        lib.hops.SetTxLogged(false);
        lib.hops.SaveTable(path);
    }
    for (auto _ : state) {
        // A new library per pass keeps loads from piling up, so building and destroying it is part
        // of the measured time.
        Library lib;
        lib.hops.SetTxLogged(false);
        lib.hops.LoadAndApply(path);
        benchmark::DoNotOptimize(lib.hops.TableSize());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetBytesProcessed(state.iterations() * wxFileName::GetSize(path).GetValue());
}
BENCHMARK(LoadTable10k)->Unit(benchmark::kMillisecond);

// Each append adds to the end of the file; the file is never rewritten.
void Append1000Transactions(benchmark::State& state) {
    const wxString path = Folder() + "Append.kwmx";
    for (auto _ : state) {
        state.PauseTiming();
        Library lib(100);
        lib.hops.SaveTable(path);
        lib.hops.LoadAndApply(path);
        // The path is set after the file has been saved and loaded, so the timed additions are
        // logged to an existing file of 100 records. Creating each new record is timed as well.
        lib.hops.SetString(Fid::TxPath, path);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) lib.hops.TableAddItem(lib.db.NewRecordById(kHops));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(Append1000Transactions)->Unit(benchmark::kMillisecond);

void LoadWith2000Transactions(benchmark::State& state) {
    const wxString path = Folder() + "Replay.kwmx";
    {
        Library lib(10000);
        lib.hops.SaveTable(path);
    }
    {
        // Second stage of three: the first saved the records, this one loads and saves them again,
        // and the next adds the log to that file.
        Library lib;
        lib.hops.LoadAndApply(path);
        lib.hops.SaveTable(path);  // with permanent ids
        Library again;
        again.hops.LoadAndApply(path);
        for (int i = 0; i < 2000; ++i) {
            // Odd turns rename and even turns add, giving 1,000 of each. The index stays below
            // 2,000, well inside the 10,000 loaded records.
            if (i % 2)
                again.hops.TLogRename(again.hops.TableGetAt(i), "Renamed", 0);
            else
                again.hops.TableAddItem(again.db.NewRecordById(kHops));
        }
    }
    for (auto _ : state) {
        Library lib;
        lib.hops.LoadAndApply(path);
        benchmark::DoNotOptimize(lib.hops.TableSize());
    }
    // Counts the log's transactions only, although each pass also loads the 10,000 records beneath
    // them.
    state.SetItemsProcessed(state.iterations() * 2000);
    state.SetBytesProcessed(state.iterations() * wxFileName::GetSize(path).GetValue());
}
BENCHMARK(LoadWith2000Transactions)->Unit(benchmark::kMillisecond);
}  // namespace
