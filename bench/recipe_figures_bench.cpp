// The figures a recipe list and the recipe editor read most: est_og, est_fg, est_color and
// ibu of a 40-ingredient recipe after its recalculation, and a recipe list sorted by ibu.
#include <benchmark/benchmark.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace R = RecipeField;

using bench::AddIngredient;
using bench::SharedRecipeSetup;

// An all-grain recipe with a two-step mash: `grains` grains (every fourth an extract or sugar
// added late, at its own time), `hops` hops of every use, miscs, waters and yeasts to 40
// ingredients when grains + hops is 26.
BData MakeRecipe(BDb& db, int grains, int hops, int others, int seed) {
    BData recipe(&db, db.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::AllGrain);
    BData steps(&db, BData(&db, recipe.GetInt(R::Mash)).GetInt(MashField::Steps));
    for (double temp : {148.0, 156.0}) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetDouble(MashStepField::StepTemp, temp);
        steps.TableAppend(step.GetId());
    }
    BData table(&db, recipe.GetInt(R::Ingredients));
    int n = 0;
    for (int i = 0; i < grains; ++i) {
        BData grain = AddIngredient(db, table, GrainField::TypeId, n++);
        grain.SetDouble(GrainField::Amount, 16 + 8 * ((i + seed) % 7));
        if (i % 4 == 3) {
            grain.SetInt(GrainField::Type, i % 8 == 3 ? GrainType::DryExtract : GrainType::Sugar);
            grain.SetInt(GrainField::GrainPhase, GrainPhase::Boil);
            grain.SetDouble(GrainField::LateBoilMinutes, 5 + 5 * i);
        } else {
            grain.SetInt(GrainField::GrainPhase, i % 2 ? GrainPhase::Mash : GrainPhase::Sparge);
        }
    }
    for (int i = 0; i < hops; ++i) {
        BData hop = AddIngredient(db, table, HopsField::TypeId, n++);
        hop.SetInt(HopsField::Use, i % 5);
        hop.SetDouble(HopsField::BoilTime, 5 * ((i + seed) % 13));
        hop.SetDouble(HopsField::Alpha, 3 + (i + seed) % 11);
    }
    for (int i = 0; i < others; ++i) {
        const int kinds[] = {MiscField::Type, WaterField::Type, YeastField::TypeId};
        AddIngredient(db, table, kinds[i % 3], n++);
    }
    recipe.GetDouble(R::Recalc);
    return recipe;
}

void BM_EstimatesAndIbuOfFortyIngredients(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = MakeRecipe(db, 12, 14, 14, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(recipe.GetDouble(R::EstOg));
        benchmark::DoNotOptimize(recipe.GetDouble(R::EstFg));
        benchmark::DoNotOptimize(recipe.GetDouble(R::EstColor));
        benchmark::DoNotOptimize(recipe.GetDouble(R::Ibu));
    }
    recipe.Delete();
}
BENCHMARK(BM_EstimatesAndIbuOfFortyIngredients)->Unit(benchmark::kMicrosecond);

// 2,000 recipes of 4 grains, 3 hops and a yeast in a list of references, sorted one way and
// then the other.
void BM_SortTwoThousandRecipesByIbu(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData list(&db, db.NewTable(123, R::TypeId, L"Recipes", false, 16));
    std::vector<BData> recipes;
    for (int i = 0; i < 2000; ++i) {
        recipes.push_back(MakeRecipe(db, 4, 3, 1, i));
        list.TableAppend(recipes.back().GetId());
    }
    bool ascending = true;
    for (auto _ : state) {
        list.SortTable({ascending ? R::Ibu : -R::Ibu});
        ascending = !ascending;
    }
    for (int i = list.TableSize() - 1; i >= 0; --i) list.TableRemoveAt(i);
    list.Delete();
    for (BData& recipe : recipes) recipe.Delete();
}
BENCHMARK(BM_SortTwoThousandRecipesByIbu)->Unit(benchmark::kMillisecond);
}  // namespace
