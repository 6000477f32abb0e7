// The water pane's salt-matching texts: the best additions for the mash and the sparge and the
// fitted profile, three fits, on an All Grain recipe with two waters, salt and acid agents and
// acid malt.
#include <benchmark/benchmark.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/GrainSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace R = RecipeField;

using bench::AddIngredient;
using bench::SharedRecipeSetup;

// Writes the ions to consecutive field ids starting at Calcium, so the list must follow the order
// of the schema's fields. Six values fill Calcium to Calcium + 5; a seventh would land in whatever
// field comes next.
void AddWater(BDb& db, BData& table, int i, double flOz, std::initializer_list<double> ions) {
    BData water = AddIngredient(db, table, WaterField::Type, i);
    water.SetDouble(WaterField::Amount, flOz);
    int field = WaterField::Calcium;
    for (double ppm : ions) water.SetDouble(field++, ppm);
}

// Kind is fixed at 5 for each agent; name, use, unit and amount tell the agents apart.
void AddAgent(BDb& db, BData& table, int i, const wchar_t* name, int use, int unit, double amount) {
    BData agent = AddIngredient(db, table, MiscField::Type, i);
    agent.SetString(MiscField::Name, name);
    agent.SetInt(MiscField::Kind, 5);
    agent.SetInt(MiscField::Use, use);
    agent.SetInt(MiscField::Units, unit);
    agent.SetDouble(MiscField::Amount, amount);
}

BData MakeRecipe(BDb& db) {
    BData recipe(&db, db.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::AllGrain);
    BData mash(&db, recipe.GetInt(R::Mash));
    BData step(&db, db.NewRecordById(MashStepField::TypeId));
    step.SetDouble(MashStepField::StepTemp, 152);
    step.SetDouble(MashStepField::InfuseAmount, 200);
    BData(&db, mash.GetInt(MashField::Steps)).TableAppend(step.GetId());
    BData table(&db, recipe.GetInt(R::Ingredients));
    // The second water has three times the volume of the first, so a mix by volume would hold (320
    // * 40 + 960 * 20) / 1280 = 25 ppm of the first ion.
    AddWater(db, table, 0, 320, {40, 10, 20, 50, 30, 100});
    AddWater(db, table, 1, 960, {20, 6, 10, 30, 20, 60});
    AddAgent(db, table, 2, L"Gypsum", 1, MiscUnit::G, 2);
    AddAgent(db, table, 3, L"Calcium Chloride", 1, MiscUnit::G, 1);
    AddAgent(db, table, 4, L"Lactic Acid", 1, MiscUnit::Ml, 2);
    // Use 5 here, against 1 for the three agents above, so the agents do not all fall under the
    // same use.
    AddAgent(db, table, 5, L"Phosphoric Acid", 5, MiscUnit::Ml, 1);
    // Each pair is amount and colour. The grains are numbered from 6 because the waters took 0 and
    // 1 and the agents 2 to 5.
    const double grist[][2] = {{136, 3}, {16, 60}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        BData grain = AddIngredient(db, table, GrainField::TypeId, 6 + i);
        grain.SetDouble(GrainField::Amount, grist[i][0]);
        grain.SetDouble(GrainField::Colour, grist[i][1]);
        if (i == 2) {
            grain.SetString(GrainField::Name, "Acid Malt");
            grain.SetDouble(GrainField::AcidContent, 2);
        }
    }
    const double target[] = {110, 18, 30, 280, 90, 60};  // a pale ale profile
    // Relies on the six target fields having consecutive ids from TargetCa, in the order of the
    // array.
    for (int i = 0; i < 6; ++i) recipe.SetDouble(R::TargetCa + i, target[i]);
    // Recalculates once here, outside the timed loop, after the last input has been set.
    recipe.GetDouble(R::Recalc);
    return recipe;
}

void BM_BestAdditionsAndFittedProfile(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = MakeRecipe(db);
    // No field is set between passes, so each pass asks for the same three texts of the same
    // recipe.
    for (auto _ : state) {
        benchmark::DoNotOptimize(recipe.GetStringValue(R::BestWaterAdds));
        benchmark::DoNotOptimize(recipe.GetStringValue(R::BestSpargeAdds));
        benchmark::DoNotOptimize(recipe.GetStringValue(R::FitWaterProfile));
    }
    recipe.Delete();
}
BENCHMARK(BM_BestAdditionsAndFittedProfile)->Unit(benchmark::kMicrosecond);
}  // namespace
