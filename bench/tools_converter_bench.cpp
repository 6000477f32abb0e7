// One keystroke in the volume converter, as the pane handles it without its windows: the typed
// text parsed into the gallon field (converted into fluid ounces and stored), then the nineteen
// fields read back as text, each converting the stored value on the read.
#include <benchmark/benchmark.h>

#include "bench/ShippedResources.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "tools/ToolIds.h"
#include "tools/UnitConverters.h"

namespace {
using namespace ConverterField;

const int kVolumeFields[] = {FluidOunces, Cups, Can12Oz, Pints, Bottle22Oz, Quarts, Gallons,
                             Barrels, Millilitres, Litres, ImpOunces, ImpPints, ImpQuarts, ImpGallons,
                             ImpBarrels, Teaspoons, Tablespoons, Bottle375Ml, Bottle750Ml};

void BM_VolumeConverterKeystroke(benchmark::State& state) {
    static const bool started = (InitShippedResources(), true);
    (void)started;
    BDb db;
    CreateToolVolumeSchema(&db);
    BData record(&db, db.NewRecordById(ToolId::Volume));
    const wxString typed[] = {"5", "5.5"};
    wxString shown;
    size_t n = 0;
    for (auto _ : state) {
        record.FromString(Gallons, typed[n++ % 2], 0);
        for (int id : kVolumeFields) {
            record.ToString(id, shown, 0);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetLabel("parse, store, 19 fields shown");
}
BENCHMARK(BM_VolumeConverterKeystroke)->Unit(benchmark::kMicrosecond);
}  // namespace
