// Loading a Grain library of 10,000 records (with the after-read fix-up) and reading the
// computed "Long Name" and "Phase" of every record, as a list view does.
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"

namespace {
constexpr int kRecords = 10000;

// Written once per process and removed at exit.
struct ScratchLibrary {
    // Set by the first call of LibraryFile; the destructor removes the file when the static object
    // is destroyed.
    wxString path;
    ~ScratchLibrary() { wxRemoveFile(path); }
};

// The first call runs the lambda, and later calls return the same path. The database that writes
// the file is local to the lambda, so only the file passes to the benchmark.
const wxString& LibraryFile() {
    static const ScratchLibrary library{[] {
        const wxString file = wxFileName::CreateTempFileName("kwgrain");
        BDb db;
        CreateGrainSchema(&db);
        BData table(&db, db.NewTable(GrainField::TypeId, GrainField::TypeId, L"Grain", true, 16));
        for (int i = 0; i < kRecords; ++i) {
            BData grain(&db, db.NewRecordById(GrainField::TypeId));
            grain.SetString(GrainField::Name, wxString::Format("Malt %d", i));
            // The values cycle to vary the records: types 0 to 7, colours 2 to 301, and 15
            // late-boil minutes on every third grain, 3,334 of the 10,000.
            grain.SetInt(GrainField::Type, i % 8);
            grain.SetDouble(GrainField::Colour, 2 + i % 300);
            grain.SetDouble(GrainField::LateBoilMinutes, i % 3 == 0 ? 15 : 0);
            table.TableAppend(grain.GetId());
        }
        table.SaveTable(file);
        return file;
    }()};
    return library.path;
}

// Times the whole path from an empty database to the last computed field. Only writing the file,
// on the first call, falls outside the loop.
void LoadAndReadGrains(benchmark::State& state) {
    const wxString& file = LibraryFile();
    for (auto _ : state) {
        BDb db;
        CreateGrainSchema(&db);
        BData table(&db, db.NewTable(GrainField::TypeId, GrainField::TypeId, L"Grain", true, 16));
        db.RegisterTable(table.GetId(), false);
        table.LoadTable(file);
        // Runs before the read loop so that the phases read there are the fixed ones.
        FixGrainPhases(table);
        size_t characters = 0;
        long keys = 0;
        wxString name;
        for (int i = 0; i < table.TableSize(); ++i) {
            BData grain(&db, table.TableGetAt(i));
            grain.ToString(GenericId::LongName, name, 0);
            characters += name.length();
            keys += grain.GetInt(GenericId::Phase);
        }
        // The two sums exist so that the compiler cannot drop the reads that feed them.
        benchmark::DoNotOptimize(characters);
        benchmark::DoNotOptimize(keys);
    }
    // Counts records rather than passes, so the reported rate is grains per second.
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(LoadAndReadGrains)->Unit(benchmark::kMillisecond);
}  // namespace
