/*
 * Judges, after an import of readings, whether the earliest reading lies near enough to the
 * recipe's brew date. FinishReadingsImport scans the readings table for its smallest date, and
 * DaysFromBrewDate turns the gap to the brew date into signed days. A gap outside the window
 * brings up a message and the answer false.
 */
#include <cstdlib>
#include <wx/datetime.h>

#include "cloud/ui/BrewDayReadings.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/HtmlDialog.h"
#include "recipe/RecipeSchema.h"

namespace brew_day_readings {
namespace {
constexpr int kFarFromBrewDate = 10124;
constexpr int kMostDaysBefore = 10, kMostDaysAfter = 60;
constexpr int kDaysPerMonth = 30;

// Days from the brew date to the reading by calendar: whole months count 30 days; negative
// when the reading lies before the brew date.
int DaysFromBrewDate(const wxDateTime& brewDate, const wxDateTime& reading) {
    const wxDateSpan span = brewDate.DiffAsDateSpan(reading);
    // A reading one month and 14 days from the brew date counts 30 + 14 = 44; abs drops the span's
    // sign, which the comparison below restores.
    const int days = std::abs(12 * span.GetYears() + span.GetMonths()) * kDaysPerMonth +
                     std::abs(7 * span.GetWeeks() + span.GetDays());
    return reading < brewDate ? -days : days;
}
}  // namespace

bool FinishReadingsImport(BData& recipe) {
    const BData table(recipe.GetDb(), recipe.GetInt(RecipeField::Readings));
    if (!table.IsTable() || table.TableSize() == 0) return true;
    int64_t earliest = 0, when = 0;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData(recipe.GetDb(), table.TableGetAt(i)).GetDate(AgeDataField::Date, when);
        // The first row seeds the minimum, because the initial 0 would beat later dates.
        if (i == 0 || when < earliest) earliest = when;
    }
    int64_t brewDate = 0;
    recipe.GetDate(RecipeField::BrewDate, brewDate);
    const int days = DaysFromBrewDate(wxDateTime(wxLongLong(brewDate)), wxDateTime(wxLongLong(earliest)));
    // Both ends belong to the window: 60 days passes, 61 does not.
    if (days >= -kMostDaysBefore && days <= kMostDaysAfter) return true;
    ShowHtmlDialog(ResourceText(kFarFromBrewDate), "Kettlewise", nullptr);
    return false;
}

}  // namespace brew_day_readings
