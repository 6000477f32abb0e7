/*
 * Builds and runs a dialog that edits ingredient amounts as shares of a whole. A caller lists the
 * ingredients, saves their present amounts in an undo step and fills a scratch record, which
 * RunShareDialog then shows and copies back. Rows and ingredients are matched by position alone,
 * so row n of the scratch record must belong to the nth listed ingredient from start to end. The
 * layout and the total both take the row count from the scratch record.
 */
#include "recipe_editor/AmountShares.h"

#include <algorithm>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/IngredientList.h"

namespace amount_shares {
namespace {
namespace Row = GrainAdjField;  // both dialogs number their rows alike
constexpr int kColumns = 3;
constexpr int kNamePadding = 16;

void AddField(SGroup& grid, int fieldId, int parameter) {
    grid.AddItem(fieldId, L"", 0, SGroup::DataField, FieldNoLabel | parameter, nullptr, 0, 0);
}

int RowsInUse(const BData& record, int rowsInUseId) {
    // The count comes from a record field, so it is held to 0 to 40 before it is used to form row
    // field ids.
    return std::clamp(record.GetInt(rowsInUseId), 0, kMaxRows);
}

// Names are shown whole (a hop's long name carries its alpha acid): the name controls are
// made as wide as the text they show.
void FitNames(SPanel* pane, const BData& record, int rows) {
    for (int row = 0; row < rows; ++row) {
        wxWindow* name = SPanel::FindControl(pane, Row::Ing(row));
        if (!name) continue;
        const int width = name->GetTextExtent(record.GetStringValue(Row::Ing(row))).x + kNamePadding;
        // Only widens: a control that already asks for more than the text and its padding keeps
        // its width.
        name->SetMinSize(wxSize(std::max(width, name->GetMinSize().x), name->GetMinSize().y));
    }
}
}  // namespace

wxSizer* RowsLayout(SPanel* pane, BData* record, const GridTexts& texts, int rowsInUseId, int amountParameter,
                    std::initializer_list<int> totalIds) {
    const int rows = RowsInUse(*record, rowsInUseId);
    // The two extra lines are the headings and the total, so 5 rows make a grid of 7.
    SGroup grid(rows + 2, kColumns, nullptr, 0);
    for (int heading : {texts.nameHeading, texts.shareHeading, texts.amountHeading}) pages::AddLabel(grid, heading);
    for (int row = 0; row < rows; ++row) {
        AddField(grid, Row::Ing(row), pages::kReadOnly);
        AddField(grid, Row::Pct(row), 0);
        AddField(grid, Row::Amt(row), amountParameter);
    }
    pages::AddLabel(grid, texts.totalLabel);
    // The label fills the first of three columns, which leaves two cells for totalIds.
    for (int id : totalIds) AddField(grid, id, pages::kReadOnly);
    auto* box = new wxBoxSizer(wxVERTICAL);
    pages::Place(box, grid, pane, record);
    // Must follow Place, which puts the grid on the pane; before that there are no name controls
    // to find.
    FitNames(pane, *record, rows);
    return box;
}

double ShareTotal(const BData& record, int rowsInUseId) {
    double total = 0;
    const int rows = RowsInUse(record, rowsInUseId);
    for (int row = 0; row < rows; ++row) total += record.GetDouble(Row::Pct(row));
    return total;
}

std::vector<BData> ListedIngredients(const BData& recipe, int typeId, const std::function<bool(const BData&)>& listed) {
    std::vector<BData> found;
    BDb* db = recipe.GetDb();
    for (int handle : RecipeIngredients(recipe).TableItems()) {
        // Stops at the limit, so no ingredient is listed that would lack a row in the dialog.
        if (static_cast<int>(found.size()) == kMaxRows) break;
        BData item(db, handle);
        if (item.GetSchemaId() == typeId && listed(item)) found.push_back(item);
    }
    return found;
}

std::unique_ptr<UndoRecord> SavedAmountsStep(int commandId, const BData& recipe, const std::vector<BData>& ingredients,
                                             int amountId) {
    auto step = std::make_unique<UndoRecord>();
    InitUndoRecord(*step, commandId, recipe.GetDb());
    step->records.SetOwnData(false);
    for (const BData& item : ingredients) {
        step->records.TableAppend(item.GetId());
        // Kept in step with records: the amount at index n belongs to the record appended nth.
        step->savedAmounts.push_back(item.GetDouble(amountId));
    }
    return step;
}

void RunShareDialog(SPanel* pane, BData* recipe, BData& scratch, std::unique_ptr<UndoRecord> step,
                    std::vector<BData>& ingredients, int amountId) {
    const int typeId = scratch.GetSchemaId();
    if (scratch.EditInDialog(pane, typeId, ResourceShortName(typeId), false)) {
        // The step already holds the old amounts, so it must have been made before this call.
        // Ownership goes to the undo list here; on Cancel the unique_ptr frees it.
        PushUndo(pane, step.release());
        for (int row = 0; row < static_cast<int>(ingredients.size()); ++row)
            ingredients[row].SetDouble(amountId, scratch.GetDouble(Row::Amt(row)));
        ingredient_list::RefreshRecipePanel(pane, recipe);
    }
    // Only after the loop, which still reads the computed amounts from the scratch record.
    scratch.Delete();
    ingredient_list::Focus(pane);
}

}  // namespace amount_shares
