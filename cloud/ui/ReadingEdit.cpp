#include <wx/string.h>

#include "cloud/ui/BrewDayReadings.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/ReadingDialog.h"
#include "recipe_editor/ReadingsCommands.h"

namespace brew_day_readings {
namespace {
namespace A = AgeDataField;

// How many readings were taken before this one: the refractometer treats the first as unfermented.
int ReadingsBefore(const BData& table, const BData& reading) {
    int64_t when = 0, other = 0;
    reading.GetDate(A::Date, when);
    int before = 0;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData(table.GetDb(), table.TableGetAt(i)).GetDate(A::Date, other);
        if (other < when) ++before;
    }
    return before;
}
}  // namespace

bool EditReading(int, SPanel* pane, BData* recipe) {
    SListCtrl* list = readings::List(pane);
    const int selected = list ? list->GetSelectedRecord() : 0;
    const BData table(recipe->GetDb(), recipe->GetInt(RecipeField::Readings));
    if (selected <= 0 || !table.IsTable()) return true;
    BData reading(recipe->GetDb(), selected);
    // The dialog edits a copy, so Cancel leaves the reading as it was.
    BData copy(recipe->GetDb(), reading.Duplicate());
    const double originalGravity = reading_dialog::OriginalGravityFor(*recipe, ReadingsBefore(table, reading));
    if (reading_dialog::EditReading(pane, copy, originalGravity)) {
        reading.CopyFrom(copy.GetId());
        list->ReloadKeepSelection();
        brew_day::BrewDayPaneUpdate(pane, recipe, 0);
    }
    copy.Delete();
    return true;
}

}  // namespace brew_day_readings
