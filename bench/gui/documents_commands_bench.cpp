// Command execution on a library of 2,000 ingredients and 100 recipes: the edit commit of a
// recipe of 40 ingredients with its undo, and the delete of 200 selected hops with its undo.
// Both are logged to the table files at once. Run by hand:
// xvfb-run -a build/bench/bench_documents_commands_bench
#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/BenchLibrary.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kArchiveOnEditOption = 9083;
constexpr int kArchiveOnDeleteOption = 9093;

const wxString& DataFolder() {
    static const wxString folder = bench::MakeTemporaryFolder("kwcmdbench");
    return folder;
}

std::unique_ptr<KWDocument> LoadedDocument() {
    auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder());
    doc->LoadData();
    return doc;
}

// The archive option is the shipped one (on) and off, which leaves the logged edit alone.
void BM_EditCommitAndUndo(benchmark::State& state) {
    Corekit::GetOptions().SetInt(kArchiveOnEditOption, static_cast<int>(state.range(0)));
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData recipes(&db, db.GetTable(RecipeField::TypeId));
    BData recipe(&db, recipes.TableGetAt(0));
    auto* cmd = new BCommand;
    cmd->commandId = 5030;
    cmd->opKind = 3;
    cmd->db = &db;
    cmd->itemTable = recipes.GetId();
    cmd->currentItem = recipe.GetId();
    BData edited(&db, recipe.Duplicate());
    edited.SetString(RecipeField::Name, wxString("Edited"));
    cmd->value = edited.GetId();
    if (!doc->Submit(cmd)) {
        state.SkipWithError("the edit was refused");
        delete cmd;
        return;
    }
    for (auto _ : state) {
        doc->Undo();
        doc->Redo();
    }
    state.SetLabel("undo + redo");
    Corekit::GetOptions().SetInt(kArchiveOnEditOption, 1);
}
BENCHMARK(BM_EditCommitAndUndo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DeleteTwoHundredAndUndo(benchmark::State& state) {
    Corekit::GetOptions().SetInt(kArchiveOnDeleteOption, 0);
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData hops(&db, db.GetTable(HopsField::TypeId));
    BData selection(&db, db.NewTable(1, HopsField::TypeId, L"Selections", false, 16));
    for (int i = 0; i < 200; ++i) selection.TableAppend(hops.TableGetAt(i * 2));
    auto* cmd = new BCommand;
    cmd->commandId = 7370;
    cmd->opKind = 4;
    cmd->db = &db;
    cmd->itemTable = hops.GetId();
    cmd->selectionTable = selection.GetId();
    cmd->selectionCount = 200;
    cmd->currentItem = selection.TableGetAt(0);
    if (!doc->Submit(cmd)) {
        state.SkipWithError("the delete was refused");
        delete cmd;
        return;
    }
    for (auto _ : state) {
        doc->Undo();
        doc->Redo();
    }
    // The delete is logged in the library's files: undone, the next run finds all 500 hops.
    doc->Undo();
    state.SetLabel("undo (add 200) + redo (delete 200)");
    Corekit::GetOptions().SetInt(kArchiveOnDeleteOption, 1);
}
BENCHMARK(BM_DeleteTwoHundredAndUndo)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    return bench::RunLibraryBenchmarks(argc, argv, DataFolder(),
                                       bench::FillFirstRecipe);
}
