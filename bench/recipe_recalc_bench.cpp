// The recalculation pass of a recipe of 40 ingredients: what the recipe editor runs after
// every edit.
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
using bench::AddIngredient;
using bench::SharedRecipeSetup;

// An all-grain recipe with a three-step mash, 12 grains, 14 hops, 6 miscs (2 water agents),
// 4 waters, 4 yeasts and 6 readings.
BData FortyIngredientRecipe(BDb& db) {
    // Mash, Ingredients and Readings are read back below as record handles with GetInt and wrapped
    // in a BData, so this one new record is the way in to the mash, the ingredient table and the
    // readings.
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetInt(RecipeField::Type, RecipeType::AllGrain);
    BData mash(&db, recipe.GetInt(RecipeField::Mash));
    // The steps rise by 15 from 122, giving 122, 137 and 152, all with the same infusion of 200.
    for (int i = 0; i < 3; ++i) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetDouble(MashStepField::StepTemp, 122 + 15 * i);
        step.SetDouble(MashStepField::InfuseAmount, 200);
        BData(&db, mash.GetInt(MashField::Steps)).TableAppend(step.GetId());
    }
    BData table(&db, recipe.GetInt(RecipeField::Ingredients));
    // One counter runs through all five ingredient loops, so no two ingredients share a number:
    // grains take 0 to 11, hops 12 to 25, miscs 26 to 31, waters 32 to 35 and yeasts 36 to 39. A
    // changed loop count shifts the numbers after it and breaks the total of 40.
    int n = 0;
    for (int i = 0; i < 12; ++i) {
        BData grain = AddIngredient(db, table, GrainField::TypeId, n++);
        grain.SetDouble(GrainField::Amount, 16 + 8 * i);
        // Phases 0, 1 and 2 take turns, so each is held by four of the twelve grains.
        grain.SetInt(GrainField::GrainPhase, i % 3);
    }
    for (int i = 0; i < 14; ++i) {
        BData hop = AddIngredient(db, table, HopsField::TypeId, n++);
        // Uses 0 to 3 come up three times and use 4 twice, while the boil times below climb from 0
        // to 65.
        hop.SetInt(HopsField::Use, i % 5);
        hop.SetDouble(HopsField::BoilTime, 5 * i);
    }
    for (int i = 0; i < 6; ++i) {
        BData misc = AddIngredient(db, table, MiscField::Type, n++);
        // Each misc gets a different use, 0 to 5. The first two also get kind 5, which makes them
        // the water agents.
        misc.SetInt(MiscField::Use, i);
        misc.SetInt(MiscField::Kind, i < 2 ? 5 : 0);
    }
    for (int i = 0; i < 4; ++i) AddIngredient(db, table, WaterField::Type, n++);
    for (int i = 0; i < 4; ++i) AddIngredient(db, table, YeastField::TypeId, n++).SetInt(YeastField::AddToSecondary, i % 2);
    BData readings(&db, recipe.GetInt(RecipeField::Readings));
    for (int i = 0; i < 6; ++i) readings.TableAppend(db.NewRecordById(AgeDataField::TypeId));
    return recipe;
}

void BM_RecalcRecipeFortyIngredients(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = FortyIngredientRecipe(db);
    // Reading the Recalc field is what runs the pass, and DoNotOptimize keeps the compiler from
    // dropping the result.
    for (auto _ : state) benchmark::DoNotOptimize(recipe.GetDouble(RecipeField::Recalc));
    // The database is shared between benchmarks, so the recipe built for this run is removed from
    // it.
    recipe.Delete();
}
BENCHMARK(BM_RecalcRecipeFortyIngredients)->Unit(benchmark::kMicrosecond);

// One keystroke on the design page: the recalculation, then every computed figure the page
// shows again (estimates, style bounds and ranges, boil volume, mash efficiency).
void BM_RecalcAndReadDesignFigures(benchmark::State& state) {
    namespace R = RecipeField;
    static const int numbers[] = {R::EstOg,  R::Ibu,    R::EstColor, R::EstAbv, R::OgMin,    R::OgMax,
                                  R::IbuMin, R::IbuMax, R::ColorMin, R::ColorMax, R::AbvMin, R::AbvMax,
                                  R::BoilSize, R::DupMashEfficiency, R::HasBoilIng};
    static const int texts[] = {R::OgRange, R::IbuRange, R::ColorRange, R::AbvRange};
    BDb& db = SharedRecipeSetup().db;
    BData recipe = FortyIngredientRecipe(db);
    for (auto _ : state) {
        // Flips the batch size between 640 and 600, so each recalculation follows a real edit. Any
        // starting size other than 640 becomes 640 first.
        recipe.SetDouble(R::BatchSize, recipe.GetDouble(R::BatchSize) == 640 ? 600 : 640);
        benchmark::DoNotOptimize(recipe.GetDouble(R::Recalc));
        for (int id : numbers) benchmark::DoNotOptimize(recipe.GetDouble(id));
        for (int id : texts) benchmark::DoNotOptimize(recipe.GetStringValue(id));
    }
    recipe.Delete();
}
// Runs the benchmark five times and reports each run as well as the mean, median and deviation.
BENCHMARK(BM_RecalcAndReadDesignFigures)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(false);
}  // namespace
