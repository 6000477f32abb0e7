/*
 * Adds, deletes and clears a recipe's fermentation readings and keeps the list on the page in
 * step. Each handler opens the readings table through the handle stored in the recipe, changes it
 * there, then has the list reload from it.
 */
#include "recipe_editor/ReadingsCommands.h"

#include "corekit/data/BDb.h"
#include "corekit/services/Clock.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/ReadingDialog.h"

namespace readings {
namespace {
namespace A = AgeDataField;
namespace R = RecipeField;

BData Readings(const BData& recipe) { return BData(recipe.GetDb(), recipe.GetInt(R::Readings)); }

// The values a new reading starts from: the last reading's, else the recipe's at pitching.
void StartFrom(BData& reading, const BData& recipe, const BData& table) {
    // This runs before the new reading joins the table, so the last row is still the previous
    // reading: with 3 rows, index 2. Last means last in table order, whatever the dates say.
    const int count = table.TableSize();
    if (count == 0) {
        reading.SetDouble(A::Temperature, recipe.GetDouble(R::PrimaryTemp));
        reading.SetDouble(A::Gravity, recipe.GetDouble(R::Og));
        return;
    }
    const BData last(recipe.GetDb(), table.TableGetAt(count - 1));
    reading.SetDouble(A::Temperature, last.GetDouble(A::Temperature));
    reading.SetDouble(A::Gravity, last.GetDouble(A::Gravity));
}
}  // namespace

SListCtrl* List(SPanel* pane) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, kList)); }

bool OnAddReading(int, SPanel* pane, BData* recipe) {
    SListCtrl* list = List(pane);
    BData table = Readings(*recipe);
    if (!list || !table.IsTable()) return true;
    BData reading(recipe->GetDb(), recipe->GetDb()->NewRecordById(A::TypeId));
    reading.SetDate(A::Date, NowMs());
    StartFrom(reading, *recipe, table);
    const double originalGravity = reading_dialog::OriginalGravityFor(*recipe, table.TableSize());
    if (!reading_dialog::EditReading(pane, reading, originalGravity)) {
        // The record has to exist before the dialog can edit it, so a cancelled dialog must delete
        // it again; otherwise it would stay in the database with no table holding it.
        reading.Delete();
        return true;
    }
    table.TableAddItem(reading.GetId());
    list->Reload();
    list->SelectRecord(reading.GetId(), true);
    return true;
}

bool OnDeleteReading(int, SPanel* pane, BData* recipe) {
    SListCtrl* list = List(pane);
    BData table = Readings(*recipe);
    // A missing list counts as selection 0, so the one test below ends both cases.
    const int selected = list ? list->GetSelectedRecord() : 0;
    if (!selected || !table.IsTable()) return true;
    table.TableDeleteItem(selected);
    list->ReloadKeepSelection();
    return true;
}

bool OnClearReadings(int, SPanel* pane, BData* recipe) {
    BData table = Readings(*recipe);
    table.ClearTable(false);
    if (SListCtrl* list = List(pane)) list->Reload();
    return true;
}

}  // namespace readings
