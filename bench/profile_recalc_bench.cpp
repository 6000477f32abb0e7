// The recalculations every recipe recalculation runs: the mash's steps and the equipment's boil size.
#include <benchmark/benchmark.h>

#include "bench/ShippedResources.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/data/BData.h"

namespace {
struct Setup {
    // db is a member, so it is already constructed when this body runs. The resources come first
    // because the record types take their field names from them.
    Setup() {
        InitShippedResources();
        CreateEquipmentSchema(&db);
        CreateMashStepSchema(&db);
        CreateMashSchema(&db);
    }
    BDb db;
};

// Built on the first call and kept until exit, so both benchmarks work in one database and must
// delete the records they add.
Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_RecalcMashSixSteps(benchmark::State& state) {
    BDb& db = Shared().db;
    BData mash(&db, db.NewRecordById(MashField::TypeId));
    const int types[] = {MashStepType::Infusion, MashStepType::Infusion, MashStepType::Decoction,
                         MashStepType::Infusion, MashStepType::Temperature, MashStepType::Infusion};
    for (int i = 0; i < 6; ++i) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetInt(MashStepField::StepType, types[i]);
        // Temperatures climb by 12 a step, from 104 for the first to 164 for the sixth.
        step.SetDouble(MashStepField::StepTemp, 104 + 12 * i);
        step.SetDouble(MashStepField::InfuseAmount, 120);
        BData(&db, mash.GetInt(MashField::Steps)).TableAppend(step.GetId());
    }
    mash.SetDouble(MashField::FirstStepAddition, 32);
    state.SetLabel(state.range(0) ? "BIAB" : "normal");
    mash.SetInt(MashField::Biab, static_cast<int>(state.range(0)));
    // Reading the Recalc field is what runs the calculation; DoNotOptimize keeps the compiler from
    // dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(mash.GetDouble(MashField::Recalc));
    // The library may call this function several times per argument while it settles the iteration
    // count, and each call creates a new mash in the shared database.
    mash.Delete();
}
BENCHMARK(BM_RecalcMashSixSteps)->Arg(0)->Arg(1);

void BM_RecalcEquipment(benchmark::State& state) {
    BDb& db = Shared().db;
    BData equipment(&db, db.NewRecordById(EquipmentField::TypeId));
    for (auto _ : state) benchmark::DoNotOptimize(equipment.GetDouble(EquipmentField::Recalc));
    equipment.Delete();
}
BENCHMARK(BM_RecalcEquipment);
}  // namespace
