#pragma once
// A library on disk for the table file tests: a data folder, a backup folder and two logged
// root tables, Hops and the recipe root whose sub-folders log through it.
#include <sys/stat.h>

#include <memory>
#include <string>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "support/ScratchFolder.h"

namespace library {
constexpr int kHops = 9000;
constexpr int kHopName = 9001;
constexpr int kAlpha = 9002;
constexpr int kRecipe = 7372;
constexpr int kRecipeName = 7373;

using TempDir = testsupport::ScratchFolder;

// One run of the program: a database with the two root tables, nothing loaded yet.
struct Library {
    BDb db;
    BData hops;
    BData recipes;

    Library() {
        auto* hop = new BSchema(&db, kHops, "Hops");
        hop->AddString(kHopName, "name", 64, "");
        hop->AddDouble(kAlpha, "alpha", 0, 5.0);
        auto* recipe = new BSchema(&db, kRecipe, "Recipe");
        recipe->AddString(kRecipeName, "name", 64, "");
        hops = BData(&db, db.NewTable(kHops, kHops, L"Hops", true, 16));
        recipes = BData(&db, db.NewTable(kRecipe, kRecipe, L"Recipes", true, 16));
        db.RegisterTable(hops.GetId(), true);
        db.RegisterTable(recipes.GetId(), true);
    }

    int NewHop(const wxString& name, double alpha = 5.0) {
        BData hop(&db, db.NewRecordById(kHops));
        hop.SetString(kHopName, name);
        hop.SetDouble(kAlpha, alpha);
        return hop.GetId();
    }
    int NewRecipe(const wxString& name) {
        BData recipe(&db, db.NewRecordById(kRecipe));
        recipe.SetString(kRecipeName, name);
        return recipe.GetId();
    }
    int NewFolder(int itemType, const wxString& name) {
        return db.NewTable(1, itemType, name.wc_str(), true, 16);
    }

    // Every item of a table tree as text: folders in brackets, records by their fields.
    std::string Dump(const BData& table) {
        std::string text;
        for (int i = 0; i < table.TableSize(); ++i) {
            BData item(&db, table.TableGetAt(i));
            if (item.IsTable()) {
                text += "[" + std::string(item.TGetName().utf8_str()) + ":" + std::to_string(item.GetInt(Fid::TableType)) +
                        " " + Dump(item) + "]";
            } else {
                wxString name, alpha;
                item.ToString(item.GetNameFieldId(), name, TextStored);
                if (item.HasField(kAlpha)) item.ToString(kAlpha, alpha, TextStored);
                text += std::string(name.utf8_str()) + "@" + std::string(alpha.utf8_str()) + ";";
            }
        }
        return text;
    }
};

inline bool Load(Library& lib, BData& table, const TempDir& data, const TempDir& backups, int count = 3) {
    return table.LoadTableWithBackup(data.Path(), backups.Path(), ".kwmx", count);
}

using testsupport::ReadBytes;
using testsupport::WriteBytes;

inline ino_t Inode(const wxString& path) {
    struct stat info {};
    ::stat(path.fn_str(), &info);
    return info.st_ino;
}

inline void SetModified(const wxString& path, int64_t seconds) {
    wxDateTime when(static_cast<time_t>(seconds));
    wxFileName(path).SetTimes(&when, &when, nullptr);
}

inline size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
}  // namespace library
