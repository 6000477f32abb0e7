#pragma once
#include <optional>
#include <wx/string.h>

class BData;
class SPanel;
class wxSizer;

// The brew-steps page: a mash and a boil stopwatch, each with its buttons and a count-down to
// its next step, beside the step lists they colour. The page is never rebuilt while its window
// lives, so the watches run on while other pages are shown.
namespace brew_steps {

wxSizer* BrewStepsPaneLayout(SPanel* pane, BData* recipe, int flags);
// Each new second of a running watch and every change of the page: the watches' seconds go into
// the recipe and the step lists are shown again, which sets the next targets and sounds the alarm.
void BrewStepsPaneUpdate(SPanel* pane, BData* recipe, int fieldId);

// The buttons of either watch: each acts on the watch whose button was pressed.
bool OnStartTimer(int controlId, SPanel* pane, BData* recipe);
bool OnPauseTimer(int controlId, SPanel* pane, BData* recipe);
bool OnResetTimer(int controlId, SPanel* pane, BData* recipe);
// Asks for the watch's time, as ParseWatchTime reads it.
bool OnSetTimer(int controlId, SPanel* pane, BData* recipe);

// Seconds of a typed watch time: "h:m:s", "m:s" or "s", each piece its leading number (none: 0)
// without limits, so "90:00" is 90 minutes. Nothing for an empty entry or more than three pieces.
std::optional<long> ParseWatchTime(const wxString& text);

// The page's template and its commands, for the editor's attacher.
constexpr int kTemplate = 8811;
constexpr int kStartMash = 8807, kPauseMash = 8808, kResetMash = 8809, kSetMash = 8848;
constexpr int kStartBoil = 8821, kPauseBoil = 8822, kResetBoil = 8823, kSetBoil = 8847;

}  // namespace brew_steps
