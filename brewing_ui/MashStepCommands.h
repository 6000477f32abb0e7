#pragma once
#include <functional>

class BData;
class SPanel;

// The commands of a mash profile's step list, shared by the mash editor and the recipe's mash
// page: each works on the profile's step table as the pane's list of that id shows it (in the
// table's order), selects the row it changed and then runs the page's update.
namespace mash_steps {

struct StepList {
    SPanel* pane;
    BData* mash;  // the profile whose step table the list shows
    int listId;
    // Fills a new step before its dialog opens.
    std::function<void(BData& step)> preset;
    // Runs after every command that reached the table: with the list's id, or with the profile's
    // step field after a move.
    std::function<void(int changedField)> update;
};

// What a new step needs to know of the profile before it is edited, so that its dialog shows the
// infusion it will have at the end of the list: the tun, the grain's temperature, the last step's
// temperature and, for the first step, the profile's mash addition. Grain weight and water
// already in the mash come from the caller.
void PresetFromMash(const BData& mash, BData& step);

// Each answers false when the pane holds no such list or the profile no step table, true when it
// handled the command (also when nothing was selected).
// The new step in its dialog: OK appends it and selects it, Cancel frees it.
bool Add(const StepList& steps);
// The selected step in its dialog, in place; the list follows whatever the outcome.
bool Edit(const StepList& steps);
// Frees the selected step; the row before it is selected (none after the first).
bool Delete(const StepList& steps);
// One place towards the start (up) or the end; nothing at either end.
bool Move(const StepList& steps, bool up);

}  // namespace mash_steps
