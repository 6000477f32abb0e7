/*
 * Turns a recipe's fermentation readings into plot points and hands them to the age graph.
 * ShowReadingsOnAgeGraph sorts the table by date first, because ReadingsSeriesOf keeps table
 * order, and then passes on the axis settings, the marker and the points. The three vectors of the
 * series grow together, so one index means the same reading in all of them.
 */
#include "recipe_editor/ReadingsGraph.h"

#include <cmath>

#include "brewing/AgeSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SGraph.h"
#include "documents/CalendarDays.h"
#include "recipe/RecipeSchema.h"

namespace {
namespace R = RecipeField;
namespace A = AgeDataField;
namespace G = AgeField;
constexpr int64_t kMsPerMinute = 60000, kMsPerHour = 3600000;
constexpr double kMinutesPerDay = 1440;
const wxColour kReadingColour(170, 32, 32);

// The profile's length in days: primary, the later stages it has, then the ageing.
double ProfileDays(const BData& age) {
    // A later stage counts only from its own threshold: a stage count of 2 adds the secondary and
    // tertiary days but not the fourth.
    const int stages = age.GetInt(G::StageCount);
    double days = age.GetDouble(G::PrimaryDays);
    if (stages > 0) days += age.GetDouble(G::SecondaryDays);
    if (stages > 1) days += age.GetDouble(G::TertiaryDays);
    if (stages > 2) days += age.GetDouble(G::FourthDays);
    return days + age.GetDouble(G::AgeDays);
}

double DaysBetween(int64_t fromMs, int64_t toMs) {
    // The first division is between integers and drops part minutes: 90 minutes 30 seconds become
    // 90 / 1440 = 0.0625 days. A reading before the brew gives a negative result.
    return static_cast<double>((toMs - fromMs) / kMsPerMinute) / kMinutesPerDay;
}

// A reading a little before the brew on the brew day, or on the last day after the profile's
// last hour, still belongs to the batch.
bool IsDrawn(int64_t readMs, int64_t startMs, int64_t endMs) {
    if (readMs < startMs && LocalDayOf(readMs) != LocalDayOf(startMs)) return false;
    if (readMs > endMs && LocalDayOf(readMs) != LocalDayOf(endMs)) return false;
    return true;
}
}  // namespace

ReadingsSeries ReadingsSeriesOf(const BData& recipe, const BData& age, int64_t nowMs) {
    ReadingsSeries series;
    if (Corekit::GetOptions().GetInt(RecipeOption::GravityUnit) == Unit::Plato) {
        series.gravityStep = 5;
        series.gravityDecimals = 1;
    }
    const BData readings(recipe.GetDb(), recipe.GetInt(R::Readings));
    if (!readings.IsTable()) return series;
    int64_t startMs = 0;
    recipe.GetDate(R::BrewDate, startMs);
    // The profile's end is cut to whole hours: 10.3 days are 247.2 hours, so the end lies 247
    // hours after the start.
    const int64_t endMs = startMs + static_cast<int64_t>(std::trunc(ProfileDays(age) * 24)) * kMsPerHour;
    if (nowMs >= startMs && nowMs <= endMs) series.marker = DaysBetween(startMs, nowMs);
    for (int handle : readings.TableItems()) {
        const BData reading(recipe.GetDb(), handle);
        int64_t readMs = 0;
        reading.GetDate(A::Date, readMs);
        if (!IsDrawn(readMs, startMs, endMs)) continue;
        const int kind = reading.GetInt(A::Kind);
        series.days.push_back(DaysBetween(startMs, readMs));
        // Kind 1 carries no gravity and kind 2 no temperature. The missing mark still takes a
        // place, which keeps the vectors equally long.
        series.gravities.push_back(kind == 1 ? ReadingsSeries::kMissing : reading.GetDisplayValue(A::Gravity));
        series.temperatures.push_back(kind == 2 ? ReadingsSeries::kMissing : reading.GetDisplayValue(A::Temperature));
        // Size 1 after the push means this is the first reading drawn, which need not be the first
        // in the table.
        if (series.days.size() == 1) reading.GetUnitsText(A::Gravity, series.gravityUnits);
    }
    return series;
}

void ShowReadingsOnAgeGraph(BData& recipe, const BData& age, SGraph& graph) {
    BData readings(recipe.GetDb(), recipe.GetInt(R::Readings));
    if (!readings.IsTable()) return;
    readings.SortTable({A::Date});
    const ReadingsSeries series = ReadingsSeriesOf(recipe, age, NowMs());
    graph.rightStep = series.gravityStep;
    graph.rightDecimals = series.gravityDecimals;
    graph.rightUnits = series.gravityUnits;
    graph.SetMarker(series.marker);
    graph.SetSecondData(series.days, series.gravities, series.temperatures, kReadingColour);
}
