// The inventory on a library of 2,000 ingredients: the inventory list rebuilt (its view does it
// at every update) and a recipe of 40 ingredients taken out of stock and given back, each change
// a logged edit of a library record. Run by hand:
// xvfb-run -a build/bench/bench_documents_inventory_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/MessageBoxHook.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kInventoryTable = 7488;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwinvbench");
    return folder;
}

// Every ingredient has plenty in stock; the first recipe takes one unit of 40 of them.
void StockAndFillRecipe(BDb& db) {
    const int kinds[] = {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type};
    for (int kind : kinds)
        for (int item : BData(&db, db.GetTable(kind)).TableItems())
            BData(&db, item).SetDouble(GenericId::Inventory, 1e6);
    BData recipe(&db, BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0));
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    ingredients.ClearTable(false);
    for (int n = 0; n < 40; ++n) {
        BData library(&db, db.GetTable(kinds[n % 4]));
        BData line(&db, BData(&db, library.TableGetAt(n * 7)).Duplicate());
        line.SetDouble(GenericId::Amount, 1);
        ingredients.TableAppend(line.GetId());
    }
}

std::unique_ptr<KWDocument> LoadedDocument() {
    auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder());
    doc->LoadData();
    return doc;
}

void BM_RefillInventoryList(benchmark::State& state) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    for (auto _ : state) KWDocument::RefillInventoryList(&db);
    state.SetLabel(wxString::Format("%d rows", BData(&db, db.GetTable(kInventoryTable)).TableSize()).ToStdString());
}
BENCHMARK(BM_RefillInventoryList)->Unit(benchmark::kMicrosecond);

void BM_TakeRecipeFromInventoryAndUndo(benchmark::State& state) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData recipes(&db, db.GetTable(RecipeField::TypeId));
    // The 30-day question after the first run is answered OK.
    SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
    BCommand cmd;
    cmd.commandId = 7498;
    cmd.db = &db;
    cmd.itemTable = recipes.GetId();
    cmd.currentItem = recipes.TableGetAt(0);
    cmd.selectionCount = 1;
    for (auto _ : state) {
        doc->ExecuteCommand(&cmd);
        doc->ExecuteCommand(&cmd);
    }
    SetMessageBoxHook(nullptr);
    state.SetLabel("perform + undo, 40 lines");
}
BENCHMARK(BM_TakeRecipeFromInventoryAndUndo)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(), StockAndFillRecipe);
}
