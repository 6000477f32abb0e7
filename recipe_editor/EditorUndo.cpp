/*
 * Reverses ingredient commands one at a time, newest first. A command pushes an UndoRecord with
 * its command id and what the reversal needs; OnUndo pops the last one and ApplyUndo picks the way
 * back by that id. Some steps put records or saved amounts back, while amount and time steps
 * replay the opposite command under a shared flag. A step's table either owns its records or only
 * refers to the recipe's, so a restore has to settle who owns them afterwards. Steps hold record
 * handles, which is why a whole-recipe copy goes through KeepUndoAcrossRecipeCopy.
 */
#include "recipe_editor/EditorUndo.h"

#include <memory>
#include <unordered_map>
#include <wx/window.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe_editor/IngredientCommands.h"
#include "recipe_editor/IngredientList.h"

namespace {
namespace list = ingredient_list;
constexpr int kUndoTable = 9122;
constexpr int kTableGrowth = 16;
constexpr int kDelete = 7450, kEdit = 7451, kAmountUp = 7453, kAmountDown = 7454, kTimeUp = 8465, kTimeDown = 8466;
constexpr int kAdd = 9120, kPaste = 9311, kGrainPercentages = 8071, kHopBitterness = 9392;
constexpr int kFirstTool = 7468, kLastTool = 7472;

// The step commands read this through UndoInProgress before they push. Without it, undoing an
// amount step would push its opposite, and the next undo would merely bring the change back.
bool g_undoInProgress = false;

using UndoStack = std::vector<std::unique_ptr<UndoRecord>>;

UndoStack* StackOf(const SPanel* pane) { return pane ? static_cast<UndoStack*>(pane->undoStack) : nullptr; }

// The stack goes with its pane: the pane itself never looks at the slot.
UndoStack* MakeStack(SPanel* pane) {
    auto* stack = new UndoStack;
    pane->undoStack = stack;
    pane->Bind(wxEVT_DESTROY, [pane, stack](wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows also travel up to the pane, so the stack is freed only
        // for the pane's own event; freeing it for a child's would leave the slot dangling while
        // the pane still lives.
        if (event.GetEventObject() == pane) delete stack;
    });
    return stack;
}

// Each of the steps runs once with UndoInProgress set, which is cleared whatever it answers.
bool Replay(bool (*command)(int, SPanel*, BData*), int opposite, SPanel* pane, BData* recipe) {
    g_undoInProgress = true;
    const bool done = command(opposite, pane, recipe);
    g_undoInProgress = false;
    return done;
}

// The entries that are items of the ingredient table now, last first: an entry a command of
// another page has removed meanwhile is not the recipe's to give back or to free.
std::vector<int> LiveEntriesLastFirst(const UndoRecord& step, const BData& recipe) {
    std::vector<int> live;
    const std::vector<int> entries = step.records.TableItems();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (list::IsIngredient(recipe, *it)) live.push_back(*it);
    return live;
}

// The deleted records never left the database: the step's table held them, and here they go back
// under their old handles, so older steps that refer to them work again. Both loops run from the
// end, which keeps the remaining indexes valid while the second one removes entries. An entry left
// in the step would be freed with it although the recipe lists it.
bool RestoreDeleted(UndoRecord& step, SPanel* pane, BData* recipe) {
    BData ingredients = RecipeIngredients(*recipe);
    SListCtrl* ingredientList = list::Of(pane);
    ingredientList->DeselectAll();
    const int count = step.records.TableSize();
    for (int i = count - 1; i >= 0; --i) ingredients.TableAddItem(step.records.TableGetAt(i));
    list::RefreshRecipePanel(pane, recipe);
    list::SelectionBatch batch(pane, recipe);
    for (int i = count - 1; i >= 0; --i) {
        ingredientList->SelectRecord(step.records.TableGetAt(i), false);
        step.records.TableRemoveAt(i);  // the recipe owns it again
    }
    list::Focus(pane);
    return true;
}

// The saved copy is written into the live record instead of replacing it, so the handle and its
// place in the table stay as they are. Answers false when the ingredient is gone or the step holds
// no copy.
bool RestoreEdited(UndoRecord& step, SPanel* pane, BData* recipe) {
    if (!list::IsIngredient(*recipe, step.record) || step.records.TableSize() == 0) return false;
    BData(recipe->GetDb(), step.record).CopyFrom(step.records.TableGetAt(0));
    list::RefreshRecipePanel(pane, recipe);
    list::SelectAlone(pane, step.record);
    return true;
}

// The added records are deleted for good, and their entries leave the step too, so it keeps no
// dead handles. The loop walks a separate list of handles, which these removals do not disturb.
bool RemoveAdded(UndoRecord& step, SPanel* pane, BData* recipe, bool selectFirst) {
    BData ingredients = RecipeIngredients(*recipe);
    SListCtrl* ingredientList = list::Of(pane);
    ingredientList->DeselectAll();
    for (int handle : LiveEntriesLastFirst(step, *recipe)) {
        ingredients.TableDeleteItem(handle);
        step.records.TableRemoveItem(handle);
    }
    list::RefreshRecipePanel(pane, recipe);
    const int rows = ingredientList->GetItemCount();
    // The row is held within what is left: a saved row 5 with 3 rows remaining selects row 2. An
    // emptied list gets no selection.
    if (rows > 0) ingredientList->SelectItem(selectFirst ? 0 : std::min(step.listRow, rows - 1), true);
    list::Focus(pane);
    return true;
}

// Entry i belongs to savedAmounts[i], so an entry that is no longer an ingredient is skipped in
// place rather than taken out, which would shift the later amounts. The type is compared because
// amountId is a field of that one type.
bool RestoreAmounts(UndoRecord& step, SPanel* pane, BData* recipe, int typeId, int amountId) {
    const std::vector<int> entries = step.records.TableItems();
    for (size_t i = 0; i < entries.size() && i < step.savedAmounts.size(); ++i) {
        BData item(recipe->GetDb(), entries[i]);
        if (list::IsIngredient(*recipe, entries[i]) && item.GetSchemaId() == typeId)
            item.SetDouble(amountId, step.savedAmounts[i]);
    }
    list::RefreshRecipePanel(pane, recipe);
    return true;
}

bool RestoreRecipe(UndoRecord& step, SPanel* pane, BData* recipe) {
    if (step.records.TableSize() != 1) return true;
    const int before = step.records.TableGetAt(0);
    // Older steps still on the stacks refer to ingredients that this copy replaces, so it runs
    // inside the renaming.
    KeepUndoAcrossRecipeCopy(pane, *recipe, [&] { recipe->CopyFrom(before); });
    list::RefreshRecipePanel(pane, recipe);
    return true;
}

// The pane that holds the recipe's window: the outermost pane on the same working copy.
wxWindow* WindowOf(SPanel* pane, const BData& recipe) {
    wxWindow* window = pane;
    for (wxWindow* up = pane; up; up = up->GetParent()) {
        auto* panel = dynamic_cast<SPanel*>(up);
        if (panel && panel->HasData() && panel->GetWorkingCopy().GetId() == recipe.GetId()) window = panel;
    }
    return window;
}

// Walks the window and all its descendants, since several panes of one window can keep stacks. A
// handle is looked up once, against the old handles only, so a new handle that equals some old one
// is not renamed a second time. Handles not in the map stay as they are.
void RenameInStacks(wxWindow* window, const std::unordered_map<int, int>& renamed) {
    if (auto* panel = dynamic_cast<SPanel*>(window); UndoStack* stack = StackOf(panel)) {
        for (auto& step : *stack) {
            if (step->record) step->record = renamed.count(step->record) ? renamed.at(step->record) : step->record;
            if (step->records.GetInt(Fid::OwnData) == 1) continue;  // its own copies keep their handles
            for (int i = 0; i < step->records.TableSize(); ++i)
                if (auto it = renamed.find(step->records.TableGetAt(i)); it != renamed.end())
                    step->records.TableSetAt(i, it->second);
        }
    }
    for (wxWindow* child : window->GetChildren()) RenameInStacks(child, renamed);
}
}  // namespace

UndoRecord::~UndoRecord() {
    if (records.IsValid()) records.Delete();
}

void InitUndoRecord(UndoRecord& step, int commandId, BDb* db) {
    step.commandId = commandId;
    step.listRow = 0;
    step.record = 0;
    step.savedAmounts.clear();
    if (step.records.IsValid()) step.records.Delete();
    step.records = BData(db, db->NewTable(kUndoTable, kUndoTable, L"Undo", true, kTableGrowth));
}

void PushUndo(SPanel* pane, UndoRecord* step) {
    // Ownership is taken before the checks, so a step pushed without a pane is freed, not leaked.
    std::unique_ptr<UndoRecord> owned(step);
    if (!pane || !step) return;
    UndoStack* stack = StackOf(pane);
    if (!stack) stack = MakeStack(pane);
    stack->push_back(std::move(owned));
}

void PushEditStep(SPanel* pane, BDb* db, int record, int before, int listRow) {
    auto* step = new UndoRecord;
    InitUndoRecord(*step, kEdit, db);
    step->records.TableAppend(before);
    step->record = record;
    step->listRow = listRow;
    PushUndo(pane, step);
}

int UndoStepCount(const SPanel* pane) {
    const UndoStack* stack = StackOf(pane);
    return stack ? static_cast<int>(stack->size()) : 0;
}

bool OnUndo(int, SPanel* pane, BData* recipe) {
    UndoStack* stack = StackOf(pane);
    if (!stack || stack->empty()) return false;
    // The step leaves the stack before it is applied and is freed on return, so one that can't be
    // applied is dropped and the next undo goes on to the step before it.
    std::unique_ptr<UndoRecord> step = std::move(stack->back());
    stack->pop_back();
    return ApplyUndo(*step, pane, recipe);
}

bool ApplyUndo(UndoRecord& step, SPanel* pane, BData* recipe) {
    if (!recipe || !list::Of(pane) || !RecipeIngredients(*recipe).IsTable()) return false;
    switch (step.commandId) {
        case kDelete: return RestoreDeleted(step, pane, recipe);
        case kEdit: return RestoreEdited(step, pane, recipe);
        case kAmountUp:
        case kAmountDown:
            if (!list::IsIngredient(*recipe, step.record)) return false;
            // The step commands work on the selected ingredient and know nothing of the step, so
            // its record has to be selected first. An amount raised with 7453 is then lowered with
            // 7454.
            list::SelectAlone(pane, step.record);
            return Replay(OnStepIngredientAmount, step.commandId == kAmountUp ? kAmountDown : kAmountUp, pane, recipe);
        case kTimeUp:
        case kTimeDown:
            if (!list::IsIngredient(*recipe, step.record)) return false;
            list::SelectAlone(pane, step.record);
            return Replay(OnStepIngredientTime, step.commandId == kTimeUp ? kTimeDown : kTimeUp, pane, recipe);
        case kAdd: return RemoveAdded(step, pane, recipe, false);
        case kPaste: return RemoveAdded(step, pane, recipe, true);
        case kGrainPercentages: return RestoreAmounts(step, pane, recipe, GrainField::TypeId, GrainField::Amount);
        case kHopBitterness: return RestoreAmounts(step, pane, recipe, HopsField::TypeId, HopsField::Amount);
        default:
            if (step.commandId >= kFirstTool && step.commandId <= kLastTool) return RestoreRecipe(step, pane, recipe);
            return false;
    }
}

bool UndoInProgress() { return g_undoInProgress; }

void KeepUndoAcrossRecipeCopy(SPanel* pane, BData& recipe, const std::function<void()>& copy) {
    // The old handles must be read before copy runs, as afterwards the table lists only the new
    // ones. With 11, 12, 13 before and 21, 22 after, 11 becomes 21, 12 becomes 22 and 13 becomes
    // 0.
    const std::vector<int> before = RecipeIngredients(recipe).TableItems();
    copy();
    const std::vector<int> after = RecipeIngredients(recipe).TableItems();
    std::unordered_map<int, int> renamed;
    for (size_t place = 0; place < before.size(); ++place)
        renamed[before[place]] = place < after.size() ? after[place] : 0;
    if (pane) RenameInStacks(WindowOf(pane, recipe), renamed);
}
