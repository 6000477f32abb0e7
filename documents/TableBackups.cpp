// The backup copies of a library table and the name the present table is put aside under.
#include "documents/TableBackups.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Folders.h"
#include "documents/DocumentSchemas.h"
#include "documents/RootTables.h"

namespace {
// The fields of one listed copy.
constexpr int kCopyFolder = 9413;
constexpr int kCopyName = 9414;
constexpr int kCopyDate = 9415;

// Files of the data folder besides the table files that a save name must never replace.
constexpr const char* kLibraryFiles[] = {"opts.xml", "DefRecipe.kwopt", "KWCols.BX2", "KWCols.BXX",
                                         "Clipboard.kwmx", "InUse.lck", "fav.txt", "Archive.kwmx"};

// Empty without a database or for an unknown type; ListTableBackups relies on that to stop.
wxString TypeName(BDb* db, int tableType) {
    BSchema* type = db ? db->FindSchema(tableType) : nullptr;
    return type ? type->GetName() : wxString();
}

// The length test keeps name and extension from overlapping in a short entry. Case counts here,
// and whatever lies between the two is accepted: for "Hops", "Hops3.kwmx" passes and "Hops.kwmx"
// does not.
bool IsCopyOf(const wxString& entry, const wxString& name) {
    const wxString ext = ".kwmx";
    return entry.length() >= name.length() + ext.length() && entry.StartsWith(name) && entry.EndsWith(ext) &&
           entry != name + ext;
}

// The table's file or one of its numbered backup copies ("Hops.kwmx", "Hops3.kwmx").
bool IsTableFileOrCopy(const wxString& entry, const wxString& tableName) {
    const wxString ext = ".kwmx";
    // Letter case is ignored, unlike in IsCopyOf, because on a file system that ignores case
    // "hops.KWMX" would replace "Hops.kwmx".
    if (entry.length() < tableName.length() + ext.length() || !entry.Lower().StartsWith(tableName.Lower()) ||
        !entry.Lower().EndsWith(ext))
        return false;
    const wxString number = entry.Mid(tableName.length(), entry.length() - tableName.length() - ext.length());
    // An empty middle part also passes, which is how the table's own file matches.
    // "Hops2024-05-01.kwmx" does not match, because of its dashes.
    return number.find_first_not_of("0123456789") == wxString::npos;
}

int64_t ModifiedMs(const wxString& path) {
    wxDateTime modified;
    if (wxFileName(path).GetTimes(nullptr, &modified, nullptr) && modified.IsValid())
        return modified.GetValue().GetValue();
    // A file whose time cannot be read is listed with the present time instead of being left out.
    return NowMs();
}
}  // namespace

int RecoverableTable(int index) {
    if (index < 0 || index >= static_cast<int>(kRecoverableTables.size())) return 0;
    return kRecoverableTables[index];
}

bool ListTableBackups(BData& recover, int index) {
    BDb* db = recover.GetDb();
    const wxString name = TypeName(db, RecoverableTable(index));
    const wxString today = wxDateTime(wxLongLong(NowMs())).Format("%Y-%m-%d");
    // Set before anything can fail, so a save name is proposed even when the function returns
    // false.
    recover.SetString(RecoverField::Text, name + today + ".kwmx");
    BData files(db, recover.GetLink(RecoverField::Files));
    if (!files.IsTable()) return false;
    // Emptied before the folder is opened, so a failed listing shows no copies left from the table
    // chosen before.
    files.ClearTable(false);
    wxString folder;
    GetAppDataDir(folder, false);
    wxDir dir(folder);
    // An empty name must stop here: each entry starts with the empty text, so the .kwmx files of
    // other tables would be listed too.
    if (name.empty() || !dir.IsOpened()) return false;
    wxString entry;
    for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&entry)) {
        if (!IsCopyOf(entry, name)) continue;
        BData copy(db, db->NewRecordById(RecoverField::FileTypeId));
        copy.SetString(kCopyFolder, folder);
        copy.SetString(kCopyName, entry);
        // Folder and entry are joined as they are, so the folder text has to end in a separator.
        copy.SetDate(kCopyDate, ModifiedMs(folder + entry));
        files.TableAppend(copy.GetId());
    }
    return true;
}

bool IsAllowedSaveName(BDb& db, const wxString& name, const wxString& backupName) {
    // Trim changes the string it is called on, hence the copy. A name with blanks at either end is
    // refused, not corrected.
    const wxString trimmed = wxString(name).Trim(true).Trim(false);
    if (trimmed.empty() || trimmed != name || name == "." || name == ".." || name.find_first_of("/\\") != wxString::npos)
        return false;
    // Saving under this name would overwrite the very copy that is about to be restored.
    if (name.CmpNoCase(backupName) == 0) return false;
    for (const char* file : kLibraryFiles)
        if (name.CmpNoCase(file) == 0) return false;
    // With a table file name of "Hops", "Hops.kwmx" and "hops12.kwmx" are refused, while
    // "Hops-old.kwmx" is allowed.
    for (const RootTableRow& row : RootTableRows()) {
        const BData table(&db, db.GetTable(row.id));
        if (table.IsTable() && IsTableFileOrCopy(name, table.TableFileName())) return false;
    }
    return true;
}
