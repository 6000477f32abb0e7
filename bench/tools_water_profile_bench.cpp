// The water profile without its windows: one edit as the pane handles it (an ion typed, then
// every field of the page's list shown again as text, each computed one running its getter),
// and the salt suggestion (the non-negative fit and the salts written back).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ShippedResources.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "tools/ToolBuilders.h"
#include "tools/ToolIds.h"
#include "tools/WaterCalculators.h"

namespace {
using namespace WaterProfileField;

// A hard source water cut with a quarter of soft water, aimed at a pale-ale profile.
BData MakeProfile(BDb& db) {
    BData r(&db, db.NewRecordById(ToolId::WaterProfile));
    const double source[6] = {90, 20, 30, 60, 40, 220};
    const double dilution[6] = {10, 2, 8, 5, 10, 20};
    const double target[6] = {110, 18, 25, 280, 50, 80};
    for (int ion = 0; ion < 6; ++ion) {
        r.SetDouble(Source + ion, source[ion]);
        r.SetDouble(Dilution + ion, dilution[ion]);
        r.SetDouble(Target + ion, target[ion]);
    }
    r.SetDouble(SourceVolume, 768);
    r.SetDouble(DilutionVolume, 256);
    return r;
}

BDb& Registered() {
    static BDb* db = [] {
        InitShippedResources();
        auto* made = new BDb;
        for (const ToolSlot& slot : ToolBuilders())
            if (slot.build) slot.build(made);
        return made;
    }();
    return *db;
}

void BM_WaterProfileEditEveryFieldShown(benchmark::State& state) {
    BDb& db = Registered();
    BData r = MakeProfile(db);
    CalcWaterAdditions(r);
    std::vector<int> listed;
    const SDialogTemplate* page = r.GetSchema()->GetDialogTemplate(ToolId::WaterProfile);
    for (const int* id = page->fieldList; *id; ++id) listed.push_back(*id);
    wxString shown;
    double calcium = 90;
    for (auto _ : state) {
        calcium = calcium == 90 ? 91 : 90;
        r.SetDouble(Source, calcium);
        for (int id : listed) {
            r.ToString(id, shown, 0);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetLabel(wxString::Format("%zu fields shown", listed.size()).ToStdString());
    r.Delete();
}
BENCHMARK(BM_WaterProfileEditEveryFieldShown)->Unit(benchmark::kMicrosecond);

void BM_WaterProfileSuggestSalts(benchmark::State& state) {
    BDb& db = Registered();
    BData r = MakeProfile(db);
    for (auto _ : state) {
        CalcWaterAdditions(r);
        benchmark::DoNotOptimize(r.GetDouble(Salts));
    }
    r.Delete();
}
BENCHMARK(BM_WaterProfileSuggestSalts)->Unit(benchmark::kMicrosecond);
}  // namespace
