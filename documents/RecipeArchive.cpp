#include "documents/RecipeArchive.h"

#include <vector>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"
#include "corekit/services/Random.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace A = ArchiveField;
constexpr const char* kIndexFile = "Archive.kwmx";
constexpr const char* kArchiveFolder = "Archive/";
constexpr const char* kCopyTag = "Recipe";
constexpr int kReasonText = 9079;
constexpr int kRetentionOption = 9086;
constexpr int kNameDraws = 20;
constexpr int kDrawRange = 50000;
constexpr int kMaxRunningNumber = 100000;

const int kArchiveFields[] = {A::Name, A::Date, A::Reason, A::Location, A::File, 0};

wxString DataFolderOf(BDb* db) {
    if (auto* document = db ? dynamic_cast<KWDocument*>(db->document) : nullptr) return document->GetDataFolder();
    wxString folder;
    GetDataDir(folder, false);
    return folder;
}

wxString IndexPath(BDb* db) { return DataFolderOf(db) + kIndexFile; }

// The run could not read the index: rewriting it from the table would drop what it lists.
bool IndexHeldBack(BDb* db) {
    auto* document = db ? dynamic_cast<KWDocument*>(db->document) : nullptr;
    return document && document->IsTableHeldBack(A::TypeId);
}

bool IsBareFileName(const wxString& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(L"/\\") == wxString::npos &&
           name.find(L'\0') == wxString::npos;
}

// A temporary "Recipes" table (id and item type 7372) that never owns what it holds.
BData NewRecipesTable(BDb* db) {
    return BData(db, db->NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipes", false, 16));
}

void DeleteRecipesTable(BData& table) {
    table.ClearTable(true);  // the recipes stay, whatever the file said about ownership
    table.Delete();
}

// Milliseconds to whole days: truncated to whole minutes first, then to whole days.
int64_t AgeInDays(int64_t now, int64_t then) { return (now - then) / 60000 / 1440; }

bool WriteIndex(BData& table, const wxString& path) {
    return WriteFileAtomically(path, [&](const wxString& temporary) {
        BStream stream;
        if (!stream.Open(temporary, BStream::ModeWrite, BStream::FormatXml)) return false;
        table.WriteItemsXml(stream, false);
        stream.Close();
        return !stream.WriteFailed();
    });
}

// Reads the "Archive" elements; a last element that never closes (an append cut short) is
// dropped. Answers whether the file ended cleanly.
bool ReadIndex(BData& table, BStream& stream) {
    BDb* db = table.GetDb();
    wxString name, value;
    for (;;) {
        const int token = stream.ReadToken(name, value);
        if (token == BStream::TokenEnd) return true;
        if (token != BStream::TokenOpen) continue;
        if (name != "Archive") {
            if (!stream.SkipElement()) return false;
            continue;
        }
        BData entry(db, db->NewRecordById(A::TypeId));
        bool closed = false;
        entry.ReadRecordXml(stream, name, closed);
        if (!closed) {
            entry.Delete();
            return false;
        }
        if (BSchema* type = entry.GetSchema(); type->afterReadHook) type->afterReadHook(entry);
        table.TableAppend(entry.GetId());
    }
}

// Copies of deleted entries, removed once the index no longer lists them: a kill in between
// leaves a copy without an entry, never an entry without its copy.
std::vector<wxString>& CopiesToRemove() {
    static std::vector<wxString> paths;
    return paths;
}

bool ClaimFile(const wxString& path, bool& taken) {
    taken = wxFileExists(path);
    return !taken && CreatePrivateFile(path, true);
}
}  // namespace

void CreateArchiveSchema(BDb* db) {
    if (!db || db->HasSchema(A::TypeId)) return;
    auto* s = new BSchema(db, A::TypeId, "Archive");
    s->SetCompareFields(kArchiveFields);
    s->AddTextRid(A::Name, "");
    s->AddDate(A::Date, "Date", 0, FieldShowTime);  // a new entry carries the moment of archiving
    s->AddStringRid(A::Reason, A::ReasonWidth, "");
    s->AddTextRid(A::Location, "");
    s->AddTextRid(A::File, "");
}

wxString ArchiveCopyPath(const wxString& dataFolder, const wxString& file) {
    if (file.StartsWith(kArchiveFolder)) {
        const wxString name = file.Mid(wxStrlen(kArchiveFolder));
        return IsBareFileName(name) ? dataFolder + kArchiveFolder + name : wxString();
    }
    // Only copies lie beside the library itself: a table file named here is never touched.
    if (IsBareFileName(file) && file.StartsWith("Ar-") && file.EndsWith(".kwmx")) return dataFolder + file;
    return wxString();
}

bool LoadArchive(BData& table, bool save) {
    const wxString path = IndexPath(table.GetDb());
    if (save) {
        const bool written = !IndexHeldBack(table.GetDb()) && WriteIndex(table, path);
        // Copies still listed by an index that was not rewritten stay.
        if (written)
            for (const wxString& copy : CopiesToRemove())
                if (wxFileExists(copy)) wxRemoveFile(copy);
        CopiesToRemove().clear();
        return written;
    }
    BStream stream;
    if (!wxFileExists(path) || !stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    const bool clean = ReadIndex(table, stream);
    stream.Close();
    if (!clean) {
        // New entries must never be appended after a broken one.
        SLog(L"LoadArchive: the last entry of %ls was incomplete; the index is rewritten",
             static_cast<const wchar_t*>(path.wc_str()));
        WriteIndex(table, path);
    }
    PurgeArchive(table);
    return true;
}

void PurgeArchive(BData& table) {
    const int64_t now = NowMs();
    if (table.TableSize() <= 0) return;
    const int64_t maxDays = 30LL * Corekit::GetOptions().GetInt(kRetentionOption);
    bool deleted = false;
    for (int i = table.TableSize() - 1; i >= 0; --i) {
        BData entry(table.GetDb(), table.TableGetAt(i));
        int64_t date = 0;
        entry.GetDate(A::Date, date);
        if (AgeInDays(now, date) > maxDays) {
            DeleteArchiveEntry(entry);
            deleted = true;
        }
    }
    if (deleted) LoadArchive(table, true);
}

bool MakeArchiveFileName(const wxString& dataFolder, wxString& fullPath, wxString& relativeName) {
    wxLogNull quiet;  // a folder that cannot be made sends the copies beside the library
    wxString folder = dataFolder + kArchiveFolder;
    wxString prefix = kArchiveFolder;
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL)) {
        folder = dataFolder;
        prefix.clear();
    }
    const wxDateTime now{wxLongLong(NowMs())};
    const wxString stamp = wxString::Format("Ar-%d-%d-%d_%d-%d_", static_cast<int>(now.GetMonth()), now.GetDay(),
                                            now.GetHour(), now.GetMinute(), now.GetSecond());
    wxString name;
    bool taken = false;
    int draw = 0;
    for (int n = 0; n < kNameDraws && name.empty(); ++n) {
        draw = RandomDraw() % kDrawRange;
        const wxString candidate = wxString::Format("%s%d.kwmx", stamp, draw);
        if (ClaimFile(folder + candidate, taken)) name = candidate;
        else if (!taken) return false;  // the folder takes no file
    }
    // All 20 drawn names are in use: a running number after the last draw keeps names apart.
    for (int k = 1; name.empty() && k < kMaxRunningNumber; ++k) {
        const wxString candidate = wxString::Format("%s%d-%d.kwmx", stamp, draw, k);
        if (ClaimFile(folder + candidate, taken)) name = candidate;
        else if (!taken) return false;
    }
    if (name.empty()) return false;
    fullPath = folder + name;
    relativeName = prefix + name;
    return true;
}

bool ArchiveRecipe(const BData& recipe, const wxString& reason, const wxString& location) {
    wxLogNull quiet;  // failures go to the program's log
    BDb* db = recipe.GetDb();
    if (!recipe.IsValid()) return false;
    BData table(db, db->GetTable(A::TypeId));
    if (!table.IsTable()) return false;
    const wxString dataFolder = DataFolderOf(db);
    wxString fullPath, relativeName;
    if (!MakeArchiveFileName(dataFolder, fullPath, relativeName)) {
        SLog(L"ArchiveRecipe: no archive file could be created in %ls", static_cast<const wchar_t*>(dataFolder.wc_str()));
        return false;
    }
    // The copy first: an entry is only ever made for a copy that is on the disk.
    BData recipes = NewRecipesTable(db);
    {
        BDb::CoveredChange scratch(db);  // a temporary table is nothing the next save must write
        recipes.TableAppend(recipe.GetId());
    }
    const bool written = WriteFileAtomically(
        fullPath, [&](const wxString& temporary) { return recipes.SaveXmlFile(temporary, kCopyTag); });
    DeleteRecipesTable(recipes);
    if (!written) {
        wxRemoveFile(fullPath);
        SLog(L"ArchiveRecipe: could not write %ls; no entry made", static_cast<const wchar_t*>(fullPath.wc_str()));
        return false;
    }
    BData entry(db, db->NewRecordById(A::TypeId));
    entry.SetString(A::Name, recipe.GetStringValue(RecipeField::Name));
    entry.SetString(A::Reason, reason);
    entry.SetString(A::Location, location);
    entry.SetString(A::File, relativeName);
    table.TableAddItem(entry.GetId());
    if (!entry.AppendXmlFile(dataFolder + kIndexFile, "Archive"))
        SLog(L"ArchiveRecipe: could not append to the archive index");
    return true;
}

int LoadArchivedRecipe(const BData& entry) {
    BDb* db = entry.GetDb();
    if (!entry.IsValid()) return 0;
    const wxString path = ArchiveCopyPath(DataFolderOf(db), entry.GetStringValue(A::File));
    if (path.empty() || !wxFileExists(path)) return 0;
    BData recipes = NewRecipesTable(db);
    const bool loaded = recipes.LoadXmlFile(path, kCopyTag);
    const std::vector<int> items = recipes.TableItems();
    DeleteRecipesTable(recipes);
    int answer = 0;
    for (int handle : items) {
        BData item(db, handle);
        if (loaded && !answer && item.GetSchemaId() == RecipeField::TypeId)
            answer = handle;
        else
            item.Delete();  // nothing else read from the copy is wanted
    }
    return answer;
}

void DeleteArchiveEntry(BData& entry) {
    BDb* db = entry.GetDb();
    if (!entry.IsValid()) return;
    const wxString path = ArchiveCopyPath(DataFolderOf(db), entry.GetStringValue(A::File));
    if (!path.empty()) CopiesToRemove().push_back(path);
    BData table(db, db->GetTable(A::TypeId));
    table.TableDeleteItem(entry.GetId());
}

void ArchiveFolderTree(const BData& folder, const wxString& path) {
    if (!folder.IsTable() || folder.TableSize() <= 0) return;
    const wxString reason = GetResourceString(Corekit::GetResource(), kReasonText);
    for (int i = 0; i < folder.TableSize(); ++i) {
        BData item(folder.GetDb(), folder.TableGetAt(i));
        if (item.IsTable())
            ArchiveFolderTree(item, path + item.GetStringValue(Fid::TableName) + "/");
        else
            ArchiveRecipe(item, reason, path);
    }
}
