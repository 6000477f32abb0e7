#pragma once
#include <functional>
#include <vector>

#include "corekit/data/BData.h"

class BDb;
class SPanel;

// The recipe editor's own undo: every pane with an ingredient list keeps a stack of steps, one
// per ingredient command; the design page pops them. Each step reverses itself on the window's
// working copy.
struct UndoRecord {
    UndoRecord() = default;
    // Frees the step's table, with the copies it owns.
    ~UndoRecord();
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;

    int commandId = 0;
    BData records;  // a temporary "Undo" table: copies it owns, or references to the recipe's records
    int listRow = 0;
    int record = 0;
    std::vector<double> savedAmounts;
};

// The command, no row, record or amounts, and a new "Undo" table (owning its items) in db.
void InitUndoRecord(UndoRecord& step, int commandId, BDb* db);
// The pane's stack takes the step; the stack is made at the first push and freed with the pane.
void PushUndo(SPanel* pane, UndoRecord* step);
// The steps the pane holds, oldest first; 0 without a stack.
int UndoStepCount(const SPanel* pane);
// An ingredient's edit as one step: before is its copy from before the change, which the step
// now owns; listRow the first selected row.
void PushEditStep(SPanel* pane, BDb* db, int record, int before, int listRow);
// Button 9122 and Command-Z in the list: reverses the pane's last step; false when none.
bool OnUndo(int controlId, SPanel* pane, BData* recipe);
// Reverses one step on the recipe; true when it was applied.
bool ApplyUndo(UndoRecord& step, SPanel* pane, BData* recipe);
// Set while a step command is replayed, so the replay records nothing.
bool UndoInProgress();

// A whole-recipe copy gives every ingredient a new record, in the same order. Runs copy and
// then points the steps of every stack of the recipe's window at the new records by their place
// in the ingredient table; a step's reference past the new table's end is dropped.
void KeepUndoAcrossRecipeCopy(SPanel* pane, BData& recipe, const std::function<void()>& copy);
