#pragma once

class BDb;

// The Notes record type: short dated texts of the library, shown in the brew calendar. The
// folder chooser shows its tree on a temporary note.
namespace NotesField {
constexpr int Type = 7391;  // record type, root table and icon
constexpr int Name = 6852;
constexpr int Description = 6853;
constexpr int Kind = 6854;      // 0 no date, 1 start and end date, 2 and 3 end date only
constexpr int Priority = 6855;  // the folder chooser passes a table handle here
constexpr int StartDate = 6856;
constexpr int EndDate = 6857;
constexpr int Notes = 6858;
}  // namespace NotesField

void CreateNotesSchema(BDb* db);

// The folder chosen in the last folder chooser (process-wide); the chooser's tree sets it.
int GetChosenFolder();
void SetChosenFolder(int folder);
