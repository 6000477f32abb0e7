// The colour adjustment of a 40-ingredient all-grain recipe: to a reachable colour, as the colour
// tool runs it, and to 1 and 150 SRM, the two runs that find the lightest and darkest colour the
// recipe can reach. Each run works on a fresh duplicate of the same recipe.
#include <benchmark/benchmark.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"
#include "recipe/StepColor.h"

namespace {
namespace R = RecipeField;

using bench::AddIngredient;
using bench::SharedRecipeSetup;

// 5 gal at 72 %: 16 fermentables from base malt to roasted barley (three of them sugars or
// extracts), 12 hops of every use, 12 miscs, waters and yeasts.
BData MakeRecipe(BDb& db) {
    BData recipe(&db, db.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::AllGrain);
    BData equipment(&db, recipe.GetLink(R::Equipment));
    equipment.SetInt(EquipmentField::CalcBoilVolume, 0);
    equipment.SetDouble(EquipmentField::BatchSize, 640);
    equipment.SetDouble(EquipmentField::BoilSize, 768);
    equipment.SetDouble(EquipmentField::BoilTime, 60);
    equipment.SetDouble(EquipmentField::Efficiency, 72);
    equipment.SetDouble(EquipmentField::HopUtilization, 100);
    BData steps(&db, BData(&db, recipe.GetLink(R::Mash)).GetInt(MashField::Steps));
    for (double temp : {148.0, 156.0}) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetDouble(MashStepField::StepTemp, temp);
        steps.TableAppend(step.GetId());
    }
    BData table(&db, recipe.GetInt(R::Ingredients));
    const double colours[] = {2, 3, 4, 6, 10, 20, 40, 60, 80, 120, 300, 500, 2, 4, 8, 1};
    int n = 0;
    for (int i = 0; i < 16; ++i) {
        BData grain = AddIngredient(db, table, GrainField::TypeId, n++);
        grain.SetDouble(GrainField::Colour, colours[i]);
        grain.SetDouble(GrainField::Yield, 70 + i % 10);
        grain.SetDouble(GrainField::MaxInBatch, colours[i] < 10 ? 100 : 15);
        grain.SetDouble(GrainField::Amount, colours[i] < 10 ? 24 : 2);
        if (i >= 13) {
            grain.SetInt(GrainField::Type, i == 15 ? GrainType::Sugar : GrainType::DryExtract);
            grain.SetInt(GrainField::GrainPhase, GrainPhase::Boil);
        }
    }
    for (int i = 0; i < 12; ++i) {
        BData hop = AddIngredient(db, table, HopsField::TypeId, n++);
        hop.SetInt(HopsField::Use, i % 5);
        hop.SetDouble(HopsField::BoilTime, 5 * (i % 13));
        hop.SetDouble(HopsField::Alpha, 3 + i % 11);
        hop.SetDouble(HopsField::Amount, 0.5);
    }
    for (int i = 0; i < 12; ++i) {
        const int kinds[] = {MiscField::Type, WaterField::Type, YeastField::TypeId};
        AddIngredient(db, table, kinds[i % 3], n++);
    }
    recipe.GetDouble(R::Recalc);
    return recipe;
}

// range(0): the target, 0 standing for 3 SRM darker than the recipe.
void BM_AdjustColourOfFortyIngredients(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = MakeRecipe(db);
    const double target = state.range(0) ? double(state.range(0)) : recipe.GetDouble(R::EstColor) + 3;
    bool reached = false;
    for (auto _ : state) {
        state.PauseTiming();
        BData copy(&db, recipe.Duplicate());
        state.ResumeTiming();
        reached = AdjustRecipeColor(copy, target);
        state.PauseTiming();
        copy.Delete();
        state.ResumeTiming();
    }
    state.counters["reached"] = reached;
    recipe.Delete();
}
BENCHMARK(BM_AdjustColourOfFortyIngredients)->Arg(0)->Arg(1)->Arg(150)->Unit(benchmark::kMillisecond);
}  // namespace
