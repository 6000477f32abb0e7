#pragma once
// Recipes as the cloud tests make and read them: hops in a recipe's ingredient list, the
// recipe's table file as the record store writes it, and the count of live temporary tables.
#include <string>
#include <vector>

#include "brewing/HopsSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"
#include "support/ScratchFolder.h"

namespace cloudrecipes {

inline void AddHops(const BData& recipe, const std::vector<const char*>& names) {
    BDb* db = recipe.GetDb();
    BData ingredients(db, recipe.GetLink(RecipeField::Ingredients));
    for (const char* name : names) {
        BData hop(db, db->NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString(name));
        ingredients.TableAppend(hop.GetId());
    }
}

inline std::vector<std::string> HopNames(const BData& recipe) {
    std::vector<std::string> names;
    for (int item : BData(recipe.GetDb(), recipe.GetLink(RecipeField::Ingredients)).TableItems())
        names.push_back(BData(recipe.GetDb(), item).GetStringValue(HopsField::Name).ToStdString());
    return names;
}

// The recipe alone in a table file, written to the path; the file's bytes.
inline std::string RecipeTableFile(const BData& recipe, const wxString& path) {
    BDb* db = recipe.GetDb();
    BData table(db, db->NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", false, 16));
    table.TableAppend(recipe.GetId());
    const bool written = table.WriteTableFile(path);
    table.Delete();
    return written ? testsupport::ReadBytes(path) : std::string();
}

// Live tables of that table id: temporary tables must go once used.
inline int LiveTables(BDb& db, int tableId) {
    int count = 0;
    for (int handle = 1; handle <= db.GetRecordCounter(); ++handle) {
        if (!db.Exists(handle)) continue;
        const BData record(&db, handle);
        if (record.IsTable() && record.GetInt(Fid::TID) == tableId) ++count;
    }
    return count;
}

}  // namespace cloudrecipes
