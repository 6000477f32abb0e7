#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The archive of earlier recipe versions: one copy file per entry in the data folder's
// "Archive/", and the index "Archive.kwmx" in the data folder, a plain sequence of "Archive"
// elements that grows by appending and is rewritten whole (through a temporary file) only
// after deletions. The functions find the data folder through the database's document.

namespace ArchiveField {
constexpr int TypeId = 9057;
constexpr int Name = 9058;
constexpr int Date = 9059;
constexpr int File = 9060;  // "Archive/" and the copy's name, or the bare name
constexpr int Reason = 9061;
constexpr int Location = 9062;
constexpr int ReasonWidth = 80;  // characters, 79 kept
}  // namespace ArchiveField

void CreateArchiveSchema(BDb* db);

// save false: reads the index into the table and purges it; false (table unchanged) without
// an index. An index whose last entry an interrupted append cut short keeps every complete
// entry and is rewritten at once. save true: rewrites the index from the table, then removes
// the copies of the entries deleted since.
bool LoadArchive(BData& table, bool save);
// Deletes every entry older than 30 days times option 9086 in whole days, with its copy, and
// rewrites the index once when anything went.
void PurgeArchive(BData& table);
// Writes the copy of the recipe first, then adds the entry to the archive table and appends it
// to the index. False, with no entry and the failure logged, when the copy was not written.
bool ArchiveRecipe(const BData& recipe, const wxString& reason, const wxString& location);
// Claims a new copy file (created empty and exclusively, so no entry's file is ever
// overwritten): "Ar-<month from 0>-<day>-<hour>_<minute>-<second>_<draw>.kwmx" in
// dataFolder + "Archive/", else in the data folder itself. At most 20 draws; when all 20 names
// are taken a running number follows the last draw. False when no file could be created.
bool MakeArchiveFileName(const wxString& dataFolder, wxString& fullPath, wxString& relativeName);
// The first recipe of the entry's copy, read into the database as a record of no table; 0 when
// the copy is missing, unreadable, holds no recipe or the entry names a file outside the archive.
int LoadArchivedRecipe(const BData& entry);
// Removes the entry; its copy (only ever a file of the archive) goes when the caller rewrites
// the index (LoadArchive with save true, once), so that the index never lists a removed copy.
void DeleteArchiveEntry(BData& entry);
// Archives every recipe of the folder and its sub-folders with text 9079 as the reason and the
// folder path ("/", "/Lagers/") as the location.
void ArchiveFolderTree(const BData& folder, const wxString& path);

// The copy file an entry's 9060 names, checked: "Archive/" and a bare file name, or a bare
// copy name ("Ar-...kwmx") in the data folder. Empty for anything else.
wxString ArchiveCopyPath(const wxString& dataFolder, const wxString& file);
