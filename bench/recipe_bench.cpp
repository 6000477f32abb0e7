// Loading a recipe folder of 2,000 recipes, each with its own equipment, style, mash with two
// steps, carbonation and age profiles and seven ingredients, as the document loads its recipes.
#include <benchmark/benchmark.h>

#include <memory>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "bench/ShippedResources.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "recipe/RecipeSchema.h"
#include "tests/recipe/RegisterRecipeTypes.h"

namespace {
constexpr int kRecipes = 2000;

// Used for both writing and loading, so the file is read back into a table created with the same
// arguments as the one that was saved.
BData NewTable(BDb& db) { return BData(&db, db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", true, 16)); }

// The caller passes the field id of the name because each ingredient type defines its own. The new
// record's id is appended to the table that the recipe's Ingredients field links to.
void AddIngredient(BDb& db, BData& recipe, int type, const wxString& name, int nameField) {
    BData item(&db, db.NewRecordById(type));
    item.SetString(nameField, name);
    BData(&db, recipe.GetLink(RecipeField::Ingredients)).TableAppend(item.GetId());
}

// The record types take their field names from the shipped resources. Settings go to a
// scratch folder, never the real home; the folder file is written once and removed at exit.
struct Folder {
    Folder() {
        InitShippedResources();
        // This call also creates the empty file, which reserves the name until SaveTable fills it.
        path = wxFileName::CreateTempFileName("kwrecipes");
        // This database lives only as long as the constructor; the benchmark later sees nothing
        // but the saved file.
        BDb db;
        RegisterRecipeTypes(db);
        BData table = NewTable(db);
        for (int i = 0; i < kRecipes; ++i) {
            BData r(&db, db.NewRecordById(RecipeField::TypeId));
            r.SetString(RecipeField::Name, wxString::Format("Pale Ale %d", i));
            r.SetString(RecipeField::Notes, "Mash at 67 C for an hour, then sparge slowly.");
            // Sizes repeat every hundred recipes, from 640 to 739: recipe 250 gets 690.
            r.SetDouble(RecipeField::BatchSize, 640 + i % 100);
            BData steps(&db, r.GetInt(RecipeField::MashSteps));
            for (int s = 0; s < 2; ++s) steps.TableAppend(db.NewRecordById(MashStepField::TypeId));
            AddIngredient(db, r, GrainField::TypeId, "Pale Malt", GrainField::Name);
            AddIngredient(db, r, GrainField::TypeId, "Crystal 40", GrainField::Name);
            AddIngredient(db, r, HopsField::TypeId, "Cascade", HopsField::Name);
            AddIngredient(db, r, HopsField::TypeId, "Centennial", HopsField::Name);
            AddIngredient(db, r, MiscField::Type, "Gypsum", MiscField::Name);
            AddIngredient(db, r, YeastField::TypeId, "American Ale", YeastField::Name);
            AddIngredient(db, r, WaterField::Type, "Soft Water", WaterField::Name);
            table.TableAppend(r.GetId());
        }
        table.SaveTable(path);
    }
    ~Folder() { wxRemoveFile(path); }
    wxString path;
};

const wxString& FolderFile() {
    // The folder is built on the first call only, and the returned reference stays valid until the
    // static is destroyed at exit, which also removes the file.
    static const Folder folder;
    return folder.path;
}

void BM_LoadRecipeFolder(benchmark::State& state) {
    // Fetched ahead of the loop, since the first call writes all the recipes and the timer starts
    // only with the loop.
    const wxString& file = FolderFile();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh database for each pass, so every load starts from an empty table and none meets
        // the records of the one before.
        auto db = std::make_unique<BDb>();
        RegisterRecipeTypes(*db);
        BData table = NewTable(*db);
        db->RegisterTable(table.GetId(), false);
        state.ResumeTiming();
        table.LoadTable(file);
        benchmark::DoNotOptimize(table.TableSize());
        state.PauseTiming();
        // Freeing the loaded records happens with the timer stopped, so the figure covers the load
        // alone.
        db.reset();
        // The timer must be running again when the loop ends, because the library stops it there
        // itself.
        state.ResumeTiming();
    }
    // Counts recipes rather than passes, so three passes report 6,000 items and the rate reads as
    // recipes per second.
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(BM_LoadRecipeFolder)->Unit(benchmark::kMillisecond);
}  // namespace
