#pragma once
class BData;
class SPanel;

// The brew-day page's readings actions that reach outside the recipe: export the readings list to
// a comma-separated file, import hydrometer logs and readings files, and edit a reading in place.
// Each is a handler of the page (its buttons and list are in recipe_editor/ReadingsCommands.h);
// it acts on the recipe working copy the page edits and answers true.
namespace brew_day_readings {

// The list as shown, to a comma-separated file the user chooses.
bool ExportReadings(int controlId, SPanel* pane, BData* recipe);
// A hydrometer's readings from its web spreadsheet or from its log file, as the user chooses.
bool ImportReadings(int controlId, SPanel* pane, BData* recipe);
// A readings file in the user's display units, such as the export writes.
bool ImportReadingsFile(int controlId, SPanel* pane, BData* recipe);
// The selected reading edited in its dialog; OK keeps the change.
bool EditReading(int controlId, SPanel* pane, BData* recipe);

// After an import: warns (and answers false) when the earliest reading lies more than 10 days
// before or 60 days after the brew date, counting the months between them as 30 days each.
bool FinishReadingsImport(BData& recipe);

}  // namespace brew_day_readings

// Hangs the handlers on the brew-day page's template.
void AttachBrewDayReadings();
