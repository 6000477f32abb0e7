#pragma once
// The library the document benchmarks run on: the starter library grown to 2,000 ingredients
// (500 hops, grains, yeasts and misc each) and 100 recipes, saved in a temporary data folder.
#include <cstdlib>
#include <functional>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "bench/gui/GuiBenchmarkMain.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Folders.h"
#include "documents/DocumentHelpers.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace bench {
inline wxString MakeTemporaryFolder(const char* prefix) {
    wxString path = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path + "/";
}

// Copies of the starter records until the table holds count items.
// Points the program's data, documents and temporary folders into folder, as a user's earlier
// start would have laid them out, and forgets the folders looked up before.
inline void UseDataFolder(const wxString& folder) {
    wxFileName::Mkdir(folder + "tmp", 0700, wxPATH_MKDIR_FULL);
    setenv("KW_APPDATA_DIR", folder.utf8_str(), 1);
    setenv("KW_DOCUMENTS_DIR", (folder + "Documents").utf8_str(), 1);
    setenv("KW_TEMP_DIR", (folder + "tmp").utf8_str(), 1);
    ResetFolders();
}

inline void FillTable(BDb& db, int tableId, int count) {
    BData table(&db, db.GetTable(tableId));
    const std::vector<int> starters = table.TableItems();
    for (int n = table.TableSize(); n < count; ++n) {
        BData copy(&db, BData(&db, starters[n % starters.size()]).Duplicate());
        copy.SetName(wxString::Format("%s %d", copy.GetName(), n));
        table.TableAppend(copy.GetId());
    }
    table.SetDirty(true);
}

// The first recipe is filled up to 40 ingredients from the library, the four kinds in turn.
inline void FillFirstRecipe(BDb& db) {
    BData recipe(&db, BData(&db, db.GetTable(RecipeField::TypeId)).TableGetAt(0));
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    const int kinds[] = {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type};
    for (int n = ingredients.TableSize(); n < 40; ++n) {
        BData library(&db, db.GetTable(kinds[n % 4]));
        ingredients.TableAppend(BData(&db, library.TableGetAt(n)).Duplicate());
    }
}

// Builds and saves the library; more is called on the loaded document before the save.
inline bool BuildLibrary(const wxString& dataFolder, const std::function<void(BDb&)>& more = {}) {
    wxString appData;
    GetAppDataDir(appData, false);
    wxFileName::Mkdir(appData, 0700, wxPATH_MKDIR_FULL);
    SetProgressDialogsShown(false);
    KWDocument doc(DocumentBuilders{}, dataFolder);
    doc.LoadData();
    BDb& db = doc.GetDb();
    for (int id : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type}) FillTable(db, id, 500);
    FillTable(db, RecipeField::TypeId, 100);
    if (more) more(db);
    doc.SaveAll();
    SetProgressDialogsShown(true);
    return true;
}
// The main of a benchmark over the grown library: the toolkit and the shipped resources
// started, the library built in the folder (more adds to it), the folder removed at the end.
inline int RunLibraryBenchmarks(int argc, char** argv, const wxString& dataFolder,
                                const std::function<void(BDb&)>& more = {}) {
    const int result = RunGuiBenchmarks(argc, argv, [&] {
        wxInitAllImageHandlers();
        InitShippedResources();
        return BuildLibrary(dataFolder, more);
    });
    wxFileName::Rmdir(dataFolder, wxPATH_RMDIR_RECURSIVE);
    return result;
}
}  // namespace bench
