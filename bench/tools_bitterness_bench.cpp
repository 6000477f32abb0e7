// One keystroke in the bitterness calculator with 40 hops, as the pane handles it without its
// windows: the typed gravity parsed and stored, then the two totals shown, each working out
// every hop's IBU and share by the recipe's per-hop routine. The argument is the model:
// 0 Tinseth, 1 Rager, 2 Garetz (iterated).
#include <benchmark/benchmark.h>

#include "bench/ShippedResources.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "tools/BitternessCalculator.h"

namespace {
using namespace BitternessField;
constexpr int kHops = 40;

void BM_BitternessKeystroke(benchmark::State& state) {
    static const bool started = (InitShippedResources(), true);
    (void)started;
    BDb db;
    CreateHopsSchema(&db);
    CreateToolBitternessSchema(&db);
    BData tool(&db, db.NewRecordById(TypeId));
    tool.SetInt(Model, static_cast<int>(state.range(0)));
    BData hops(&db, tool.GetInt(Hops));
    for (int i = 0; i < kHops; ++i) {
        BData hop(&db, db.NewRecordById(HopsField::TypeId));
        hop.SetDouble(HopsField::Amount, 0.25 + 0.05 * i);
        hop.SetDouble(HopsField::Alpha, 3 + i % 12);
        hop.SetDouble(HopsField::BoilTime, 5 + (i * 7) % 85);
        hop.SetInt(HopsField::Use, i % 8 == 0 ? HopUse::FirstWort : HopUse::Boil);
        hops.TableAppend(hop.GetId());
    }
    const wxString typed[] = {"1.048", "1.05"};
    wxString shown;
    size_t n = 0;
    for (auto _ : state) {
        tool.FromString(Gravity, typed[n++ % 2], 0);
        for (int id : {TotalIbu, TotalAlphaUnits}) {
            tool.ToString(id, shown, 0);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetLabel("40 hops, gravity typed, both totals shown");
}
BENCHMARK(BM_BitternessKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}  // namespace
