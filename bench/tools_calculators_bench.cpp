// One edit in each of the nine gravity, cellar and packaging calculators, as the pane handles it
// without its windows: every computed field of the tool read back as text once, each running its
// getter (and the brewing formula behind it) on the read.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ShippedResources.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "tools/ToolBuilders.h"
#include "tools/ToolIds.h"

namespace {
struct Tool {
    BData record;
    std::vector<int> computed;
};

void BM_NineCalculatorsEveryResultShown(benchmark::State& state) {
    static const bool started = (InitShippedResources(), true);
    (void)started;
    BDb db;
    for (const ToolSlot& slot : ToolBuilders())
        if (slot.build) slot.build(&db);
    std::vector<Tool> tools;
    size_t fieldCount = 0;
    for (int id : {ToolId::Hydrometer, ToolId::GravityAdj, ToolId::Refractometer, ToolId::Dilution, ToolId::BoilOff,
                   ToolId::WeightVol, ToolId::HopAge, ToolId::Attenuation, ToolId::Carbonation}) {
        Tool tool{BData(&db, db.NewRecordById(id)), {}};
        const BSchema* schema = tool.record.GetSchema();
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i)
            if (schema->FieldAt(i)->flags & FieldComputed) tool.computed.push_back(schema->FieldAt(i)->id);
        fieldCount += tool.computed.size();
        tools.push_back(std::move(tool));
    }
    wxString shown;
    for (auto _ : state) {
        for (Tool& tool : tools) {
            for (int id : tool.computed) {
                tool.record.ToString(id, shown, 0);
                benchmark::DoNotOptimize(shown);
            }
        }
    }
    state.SetLabel(wxString::Format("9 tools, %zu results shown", fieldCount).ToStdString());
}
BENCHMARK(BM_NineCalculatorsEveryResultShown)->Unit(benchmark::kMicrosecond);
}  // namespace
