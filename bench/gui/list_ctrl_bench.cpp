// Reloading a record list of 10,000 rows: the filter pass and the sort through the column set,
// by a text column and by a computed column whose getter counts its calls (one per row and
// sort is the target; a getter run per comparison would be about 14 per row).
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include "bench/gui/GuiBenchmarkMain.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SListCtrl.h"

namespace {
constexpr int kRows = 10000;
constexpr int kItem = 9300;
constexpr int kName = 9301;
constexpr int kAmount = 9302;
constexpr int kFigure = 9303;

long g_figureCalls = 0;
double Figure(BData& record) {
    ++g_figureCalls;
    return record.GetDouble(kAmount) * 10;
}

class Sample {
public:
    Sample() {
        auto* item = new BSchema(&db, kItem, "Item");
        item->AddString(kName, "name", 40, "");
        item->AddDouble(kAmount, "amount", 0, 0.0);
        item->AddComputedDouble(kFigure, "figure", Figure, 0);
        BData table(&db, db.NewTable(kItem, kItem, L"Items", true, 16));
        for (int i = 0; i < kRows; ++i) {
            BData record(&db, db.NewRecordById(kItem));
            const int n = (i * 7919) % kRows;  // a shuffled order
            record.SetString(kName, wxString::Format("Record %05d", n));
            record.SetDouble(kAmount, n % 977);
            table.TableAppend(record.GetId());
        }
        columns.AddColumn(kName, 20, 0, L"Name");
        columns.AddColumn(kFigure, 10, 0, L"Figure");
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(600, 400));
        list = new SListCtrl(table, &columns, frame, wxID_ANY, wxPoint(0, 0), wxSize(580, 380));
        frame->Show();
    }
    ~Sample() { delete frame; }

    BDb db;
    SListColumns columns;
    wxFrame* frame = nullptr;
    SListCtrl* list = nullptr;
};

// Arg: the sort column, 0 the name (text), 1 the computed figure.
void BM_ReloadSorted(benchmark::State& state) {
    Sample sample;
    sample.columns.SetCurrentColumn(static_cast<int>(state.range(0)));
    sample.columns.UpdateSortOrder();
    g_figureCalls = 0;
    for (auto _ : state) sample.list->Reload();
    state.counters["rows"] = kRows;
    state.counters["getter_calls_per_reload"] =
        static_cast<double>(g_figureCalls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReloadSorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The reload alone, unsorted: the filter pass and the item count.
void BM_ReloadUnsorted(benchmark::State& state) {
    Sample sample;
    sample.list->sorted = false;
    for (auto _ : state) sample.list->Reload();
}
BENCHMARK(BM_ReloadUnsorted)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
