#pragma once
#include <array>
#include <wx/string.h>

class BData;
class BDb;

// The library tables whose backup copies the recovery dialog offers, in the order of its choice.
constexpr std::array<int, 12> kRecoverableTables = {7372, 7403, 7406, 7426, 7421, 7423,
                                                    7428, 7430, 7434, 7478, 7482, 7391};
// The table type at that index of the choice; 0 outside it.
int RecoverableTable(int index);

// Fills the recover record's file list with the backup copies of the table at that index in the
// application data folder (the table's name, anything, ".kwmx"; never the table file itself) and
// proposes the table's name with today's date as the save name. False when the folder cannot
// be read or the record has no file list.
bool ListTableBackups(BData& recover, int index);

// Whether the present table may be put aside in the data folder under that name: a bare file
// name that is no file of the library (a root table's, the options', ...) and not the backup
// being restored.
bool IsAllowedSaveName(BDb& db, const wxString& name, const wxString& backupName);
