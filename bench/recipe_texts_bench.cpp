// The recipe texts: both brew-step texts of a 25-addition recipe, rebuilt every second while a
// stopwatch runs, and a report naming every recipe token expanded for a 40-ingredient recipe.
#include <benchmark/benchmark.h>

#include <string>
#include <wx/mstream.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BStream.h"
#include "recipe/RecipeListWriters.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace R = RecipeField;

using bench::AddIngredient;
using bench::SharedRecipeSetup;

// All grain, two mash steps; hops of every boil time and in the hot stand, late sugars, a
// first-wort hop, miscs in the boil: `additions` boil and stand additions, `others` more.
BData MakeRecipe(BDb& db, int additions, int others) {
    BData recipe(&db, db.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::AllGrain);
    BData steps(&db, BData(&db, recipe.GetInt(R::Mash)).GetInt(MashField::Steps));
    for (double temp : {148.0, 156.0}) {
        BData step(&db, db.NewRecordById(MashStepField::TypeId));
        step.SetDouble(MashStepField::StepTemp, temp);
        step.SetDouble(MashStepField::StepTime, 30);
        steps.TableAppend(step.GetId());
    }
    BData table(&db, recipe.GetInt(R::Ingredients));
    int n = 0;
    for (int i = 0; i < additions; ++i) {
        if (i % 5 == 4) {
            BData sugar = AddIngredient(db, table, GrainField::TypeId, n++);
            sugar.SetInt(GrainField::Type, GrainType::Sugar);
            sugar.SetInt(GrainField::GrainPhase, GrainPhase::Boil);
            sugar.SetDouble(GrainField::BoilTime, 5 * (i % 12));
            continue;
        }
        BData hop = AddIngredient(db, table, HopsField::TypeId, n++);
        hop.SetInt(HopsField::Use, i % 7 == 0 ? HopUse::Whirlpool : i % 11 == 0 ? HopUse::FirstWort : HopUse::Boil);
        hop.SetDouble(HopsField::BoilTime, 5 * (i % 13));
        hop.SetDouble(HopsField::Amount, 1);
    }
    for (int i = 0; i < others; ++i) {
        const int kinds[] = {GrainField::TypeId, MiscField::Type, WaterField::Type, YeastField::TypeId};
        BData item = AddIngredient(db, table, kinds[i % 4], n++);
        if (i % 4 == 0) item.SetDouble(GrainField::Amount, 32);
    }
    recipe.GetDouble(R::Recalc);
    return recipe;
}

void BM_BrewStepTexts(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = MakeRecipe(db, 25, 0);
    int second = 0;
    for (auto _ : state) {
        second = (second + 1) % 7200;
        recipe.SetInt(R::MashTimer, second);
        recipe.SetInt(R::BoilTimer, second);
        benchmark::DoNotOptimize(recipe.GetStringValue(R::MashStepsHtml));
        benchmark::DoNotOptimize(recipe.GetStringValue(R::BoilStepsHtml));
    }
    recipe.Delete();
}
BENCHMARK(BM_BrewStepTexts);

// The lists go to a writer of each item's name, as the document's writer goes over the items.
void NameWriter(BStream& stream, int, BData& table) {
    for (int handle : table.TableItems()) stream.WriteEscaped(BData(table.GetDb(), handle).GetName());
}

void BM_ReportWithEveryToken(benchmark::State& state) {
    BDb& db = SharedRecipeSetup().db;
    BData recipe = MakeRecipe(db, 26, 14);
    SetRecipeTableWriter(NameWriter);
    std::string report = "<html><body>";
    for (int i = 0; i < recipe.GetFieldCount(); ++i) {
        wxString name;
        recipe.GetFieldName(recipe.GetFieldIdAt(i), name);
        if (!name.empty() && name.Find(' ') == wxNOT_FOUND) report += "<p>$" + name.Lower().ToStdString() + "</p>\n";
    }
    report += "</body></html>";
    size_t written = 0;
    for (auto _ : state) {
        wxMemoryInputStream input(report.data(), report.size());
        BStream in;
        in.AttachInput(&input, BStream::FormatText);
        BStream out;
        out.OpenString(BStream::FormatHtml);
        recipe.ExpandTemplate(in, out, true);
        written = out.GetString().length();
    }
    state.counters["chars"] = static_cast<double>(written);
    SetRecipeTableWriter(nullptr);
    recipe.Delete();
}
BENCHMARK(BM_ReportWithEveryToken)->Unit(benchmark::kMillisecond);
}  // namespace
