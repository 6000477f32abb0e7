#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "corekit/data/BData.h"

class SPanel;
class wxSizer;
struct UndoRecord;

// What the grain percentage and hop bitterness dialogs share: a scratch record of up to 40 rows
// (a name, the row's share, its computed amount) and a total line, run on some of the recipe's
// ingredients with one undo step for the amounts they change.
namespace amount_shares {

constexpr int kMaxRows = 40;

// The three column headings and the label of the total line (resource texts).
struct GridTexts {
    int nameHeading, shareHeading, amountHeading, totalLabel;
};
// A vertical box holding one untitled grid of three columns: the headings, a line per row in
// use (name read-only, share editable, amount with amountParameter), the total line.
wxSizer* RowsLayout(SPanel* pane, BData* record, const GridTexts& texts, int rowsInUseId, int amountParameter,
                    std::initializer_list<int> totalIds);

// The sum of the share fields of the rows in use.
double ShareTotal(const BData& record, int rowsInUseId);

// The recipe's ingredients of the type that pass the rule, in table order, at most kMaxRows.
std::vector<BData> ListedIngredients(const BData& recipe, int typeId, const std::function<bool(const BData&)>& listed);

// A step of the command that refers to the ingredients (it does not own them) and keeps their
// amounts as they are now.
std::unique_ptr<UndoRecord> SavedAmountsStep(int commandId, const BData& recipe, const std::vector<BData>& ingredients,
                                             int amountId);

// Shows the scratch record in its type's template under the type's Short Name. On OK the pane
// takes the step, each ingredient's amountId takes its row's computed amount and the recipe is
// recalculated and shown again; on Cancel the step is dropped. The scratch record is freed either
// way and the list has the focus.
void RunShareDialog(SPanel* pane, BData* recipe, BData& scratch, std::unique_ptr<UndoRecord> step,
                    std::vector<BData>& ingredients, int amountId);

}  // namespace amount_shares
