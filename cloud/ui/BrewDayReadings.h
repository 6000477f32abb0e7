#pragma once
class BData;
class SPanel;

// The brew-day page's readings actions that reach outside the recipe: export the readings list to
// a comma-separated file, import hydrometer logs and readings files, and edit a reading in place.
// Each is a handler of the page; it acts on the recipe working copy the page edits.
namespace brew_day_readings {

constexpr int kList = 9357;
constexpr int kExport = 9366;
constexpr int kImportLog = 10053;
constexpr int kImportFile = 10067;

// The selected reading edited in its dialog; OK keeps the change.
bool EditReading(int controlId, SPanel* pane, BData* recipe);

// After an import: warns (and answers false) when the earliest reading lies more than 10 days
// before or 60 days after the brew date, counting the months between them as 30 days each.
bool FinishReadingsImport(BData& recipe);

}  // namespace brew_day_readings

// Hangs the handlers on the brew-day page's template.
void AttachBrewDayReadings();
