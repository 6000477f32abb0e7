// Command execution on a library of 2,000 ingredients and 100 recipes: the edit commit of a
// recipe of 40 ingredients with its undo, and the delete of 200 selected hops with its undo.
// Both are logged to the table files at once. Run by hand:
// xvfb-run -a build/bench/bench_documents_commands_bench
#include <benchmark/benchmark.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kArchiveOnEditOption = 9083;
constexpr int kArchiveOnDeleteOption = 9093;

wxString MakeFolder(const char* prefix) {
    wxString path = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path + "/";
}

const wxString& DataFolder() {
    static const wxString folder = MakeFolder("kwcmdbench");
    return folder;
}

void FillTable(BDb& db, int tableId, int count) {
    BData table(&db, db.GetTable(tableId));
    const std::vector<int> starters = table.TableItems();
    for (int n = table.TableSize(); n < count; ++n) {
        BData copy(&db, BData(&db, starters[n % starters.size()]).Duplicate());
        copy.SetName(wxString::Format("%s %d", copy.GetName(), n));
        table.TableAppend(copy.GetId());
    }
    table.SetDirty(true);
}

// The first recipe gets 40 ingredients, ten of each kind.
void FillRecipe(BDb& db) {
    BData recipe(&db, BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0));
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    for (int type : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type}) {
        BData library(&db, db.GetTable(type));
        for (int i = 0; i < 10; ++i) ingredients.TableAppend(BData(&db, library.TableGetAt(i)).Duplicate());
    }
    BData(&db, db.GetTable(RecipeField::TypeId)).SetDirty(true);
}

bool BuildLibrary() {
    wxString appData;
    GetAppDataDir(appData, false);
    wxFileName::Mkdir(appData, 0700, wxPATH_MKDIR_FULL);
    SetProgressDialogsShown(false);
    KWDocument doc(DocumentBuilders{}, DataFolder());
    doc.LoadData();
    BDb& db = doc.GetDb();
    for (int id : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type}) FillTable(db, id, 500);
    FillTable(db, RecipeField::TypeId, 100);
    FillRecipe(db);
    doc.SaveAll();
    SetProgressDialogsShown(true);
    return true;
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
    state.SetLabel("undo (add 200) + redo (delete 200)");
    Corekit::GetOptions().SetInt(kArchiveOnDeleteOption, 1);
}
BENCHMARK(BM_DeleteTwoHundredAndUndo)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    const int result = RunGuiBenchmarks(argc, argv, [] {
        wxInitAllImageHandlers();
        InitShippedResources();
        return BuildLibrary();
    });
    wxFileName::Rmdir(DataFolder(), wxPATH_RMDIR_RECURSIVE);
    return result;
}
