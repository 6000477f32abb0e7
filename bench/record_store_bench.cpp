// Record store: field access by id, record creation and release, table walks.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "corekit/data/BData.h"

namespace {
// Atomic because operator new can be called from any thread. It is declared ahead of the
// operators, which have to stand outside the unnamed namespace to replace the global ones.
std::atomic<long> g_allocations{0};
}  // namespace

// Replaces the global operator new for the whole program, so allocations made inside the record
// store are counted too. The standard array form calls this one and is counted with it. A size of
// 0 becomes 1 because malloc(0) may return null, which would be mistaken for running out of
// memory.
void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replaced operator new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call the sized or the unsized form, so both have to release with free.
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
constexpr int kType = 9000;
constexpr int kName = 9001;
constexpr int kAmount = 9002;
constexpr int kAlpha = 9003;
constexpr int kNotes = 9004;

struct Library {
    BDb db;
    std::vector<int> records;
    // Defines the schema before creating records of its type. A count of 0 leaves a database with
    // the schema and no records.
    Library(int count) {
        auto* s = new BSchema(&db, kType, "Hops");
        s->AddString(kName, "name", 64, "Cascade");
        s->AddDouble(kAmount, "amount", 0, 1.0);
        s->AddDouble(kAlpha, "alpha", 0, 5.5);
        s->AddText(kNotes, "notes", "");
        records.reserve(count);
        for (int i = 0; i < count; ++i) records.push_back(db.NewRecordById(kType));
    }
};

void ReadDoubleById(benchmark::State& state) {
    Library lib(100000);
    for (auto _ : state) {
        // The counter is taken afresh in each pass and the reported value is overwritten, so it
        // shows the allocations of the last pass over all 100,000 records, not a sum over passes.
        const long before = g_allocations;
        double sum = 0;
        for (int h : lib.records) sum += BData(&lib.db, h).GetDouble(kAlpha);
        benchmark::DoNotOptimize(sum);
        state.counters["allocations"] = static_cast<double>(g_allocations - before);
    }
    state.SetItemsProcessed(state.iterations() * lib.records.size());
}
BENCHMARK(ReadDoubleById)->Unit(benchmark::kMillisecond);

void WriteDoubleById(benchmark::State& state) {
    Library lib(100000);
    double value = 0;
    for (auto _ : state) {
        const long before = g_allocations;
        // The value grows by 0.5 with each write and carries on across passes, so no write repeats
        // the one before it.
        for (int h : lib.records) BData(&lib.db, h).SetDouble(kAmount, value += 0.5);
        state.counters["allocations"] = static_cast<double>(g_allocations - before);
    }
    state.SetItemsProcessed(state.iterations() * lib.records.size());
}
BENCHMARK(WriteDoubleById)->Unit(benchmark::kMillisecond);

void CreateAndFreeRecords(benchmark::State& state) {
    Library lib(0);
    // Sized before the loop, so the vector's own allocation is not timed.
    std::vector<int> handles(100000);
    for (auto _ : state) {
        // All 100,000 records are alive together before the first is released, so a pass measures
        // bulk creation followed by bulk release.
        for (int& h : handles) h = lib.db.NewRecordById(kType);
        for (int h : handles) BData(&lib.db, h).Delete();
    }
    state.SetItemsProcessed(state.iterations() * handles.size());
}
BENCHMARK(CreateAndFreeRecords)->Unit(benchmark::kMillisecond);

void WalkTable(benchmark::State& state) {
    Library lib(10000);
    BData table(&lib.db, lib.db.NewTable(1, kType, L"Hops", true, 16));
    for (int h : lib.records) table.TableAppend(h);
    for (auto _ : state) {
        double sum = 0;
        // Read once per pass, as the walk does not change the table. Each step then goes from
        // position to handle to field.
        const int size = table.GetInt(Fid::Size);
        for (int i = 0; i < size; ++i) sum += BData(&lib.db, table.TableGetAt(i)).GetDouble(kAmount);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * lib.records.size());
}
BENCHMARK(WalkTable)->Unit(benchmark::kMicrosecond);
}  // namespace
