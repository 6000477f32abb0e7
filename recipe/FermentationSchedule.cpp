/*
 * Works out the dates and texts of a recipe's fermentation stages, and the volumes and weights of
 * fermentables and water by phase. The dates form a chain: each function calls the one for the
 * stage before and adds that stage's days, starting from the brew date, so a change early in the
 * chain moves all later dates. The stage texts show days counted by the same rounding as the
 * dates. The water figures build on one another in a similar way, from the phase sums through the
 * steep volume to the water added to the boil.
 */
#include "recipe/FermentationSchedule.h"

#include <algorithm>
#include <cmath>
#include <wx/datetime.h>

#include "brewing/GrainSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigureOptions.h"
#include "recipe/VolumeFigures.h"

namespace R = RecipeField;

namespace {
// The formats of the four stage lines: date, days, temperature, end temperature.
constexpr int kPrimaryStepFormat = 8443, kSecondaryStepFormat = 8444, kTertiaryStepFormat = 8445,
              kBulkAgeStepFormat = 10008;
constexpr int kOneDayFormat = 10990, kDaysFormat = 10991;
constexpr double kLongestScheduleDays = 100000;  // keeps a typo of days inside the calendar

// The field ids one stage line is made from. The callers fill it by position, so the order of the
// members must match their brace lists.
struct Stage {
    int format;
    int dateId, daysId, tempId, endTempId;
};

// The whole days the schedule counts for a stage of the given length.
int ScheduleDays(double days) {
    // Infinity and NaN cannot be converted to an int, so they count as no days.
    if (!std::isfinite(days)) return 0;
    // The 0.1 lifts values just under a whole number before the fraction is cut off: 6.95 becomes
    // 7, while 6.5 stays 6. The clamp also keeps the cast within the range of int.
    return static_cast<int>(std::clamp(days + 0.1, -kLongestScheduleDays, kLongestScheduleDays));
}

// The date the stage begins, the whole days it lasts (those its dates count) and its two
// temperatures as displayed.
void StageText(BData& recipe, const Stage& stage, wxString& out) {
    wxString date, temp, endTemp;
    recipe.ToString(stage.dateId, date, 0);
    const int whole = ScheduleDays(recipe.GetDouble(stage.daysId));
    // The text is chosen by the rounded count, so 0.95 days reads as one day in the singular form.
    const wxString days = wxString::Format(ResourceValue(whole == 1 ? kOneDayFormat : kDaysFormat), whole);
    recipe.ToString(stage.tempId, temp, TextWithUnits);
    recipe.ToString(stage.endTempId, endTemp, TextWithUnits);
    out = wxString::Format(ResourceValue(stage.format), date, days, temp, endTemp);
}

// The date the previous stage gives, plus this stage's days when the profile has this stage.
int64_t NextStageDate(BData& recipe, int64_t previous, int daysId, int stagesNeeded) {
    // A missing stage passes the date on unchanged. With two stages, TertiaryDate (needs more than
    // 1) adds the secondary days, but BulkAgeDate (needs more than 2) and BottlingDate (needs more
    // than 3) return the same date again.
    if (FermentationStages(recipe) <= stagesNeeded) return previous;
    return AddScheduleDays(previous, recipe.GetDouble(daysId));
}

int64_t BrewDate(BData& recipe) {
    // Starts at 0 so that the result is defined even if no date is written to it.
    int64_t ms = 0;
    recipe.GetDate(R::BrewDate, ms);
    return ms;
}

double PhaseSum(BData& recipe, int phase, int fieldId) { return SumGrainPhaseField(recipe, phase, fieldId); }
}  // namespace

double SumGrainPhaseField(BData& recipe, int phase, int fieldId) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    double sum = 0;
    for (int handle : ingredients.TableItems()) {
        const BData grain(recipe.GetDb(), handle);
        // The ingredient table holds other kinds of record as well, so the schema is checked
        // before a Grain field is read.
        if (grain.IsValid() && grain.GetSchemaId() == GrainField::TypeId && grain.GetInt(GrainField::GrainPhase) == phase)
            sum += grain.GetDouble(fieldId);
    }
    return sum;
}

int64_t AddScheduleDays(int64_t dateMs, double days) {
    if (!std::isfinite(days)) return dateMs;
    // The wxLongLong selects the constructor that takes milliseconds; a plain time_t would be read
    // as seconds.
    wxDateTime date{wxLongLong(dateMs)};
    date += wxDateSpan::Days(ScheduleDays(days));
    return date.GetValue().GetValue();
}

// The stored type counts from 0, so type 0 is a single stage and type 3 has all four.
int FermentationStages(BData& recipe) { return recipe.GetInt(R::FermentationType) + 1; }

void PrimaryStepText(BData& recipe, wxString& out) {
    StageText(recipe, {kPrimaryStepFormat, R::BrewDate, R::PrimaryAge, R::PrimaryTemp, R::PrimaryEndTemp}, out);
}

void SecondaryStepText(BData& recipe, wxString& out) {
    // Cleared first, so that a recipe without this stage gives an empty text and not what the
    // caller's string held before.
    out.clear();
    if (FermentationStages(recipe) > 1)
        StageText(recipe, {kSecondaryStepFormat, R::SecondaryDate, R::SecondaryAge, R::SecondaryTemp, R::SecondaryEndTemp},
                  out);
}

void TertiaryStepText(BData& recipe, wxString& out) {
    out.clear();
    if (FermentationStages(recipe) > 2)
        StageText(recipe, {kTertiaryStepFormat, R::TertiaryDate, R::TertiaryAge, R::TertiaryTemp, R::TertiaryEndTemp},
                  out);
}

void BulkAgeStepText(BData& recipe, wxString& out) {
    out.clear();
    if (FermentationStages(recipe) > 3)
        StageText(recipe, {kBulkAgeStepFormat, R::BulkAgeDate, R::BulkAge, R::BulkAgeTemp, R::BulkAgeEndTemp}, out);
}

// Each link rounds its own days: two stages of 2.5 days move the date by 2 + 2 = 4 days, not 5.
// Brewed on 1 March with 4 primary and 10 secondary days in two stages, the beer is bottled on 15
// March, and 30 days of ageing end on 14 April.
int64_t SecondaryDate(BData& recipe) { return AddScheduleDays(BrewDate(recipe), recipe.GetDouble(R::PrimaryAge)); }
int64_t TertiaryDate(BData& recipe) { return NextStageDate(recipe, SecondaryDate(recipe), R::SecondaryAge, 1); }
int64_t BulkAgeDate(BData& recipe) { return NextStageDate(recipe, TertiaryDate(recipe), R::TertiaryAge, 2); }
int64_t BottlingDate(BData& recipe) { return NextStageDate(recipe, BulkAgeDate(recipe), R::BulkAge, 3); }
int64_t EndDate(BData& recipe) { return AddScheduleDays(BottlingDate(recipe), recipe.GetDouble(R::AgeDays)); }

double BottlingVolume(BData& recipe) {
    double flOz = recipe.GetDouble(R::BatchSize) - recipe.GetDouble(R::FermenterLoss);
    // The second starter step counts only when the starter as a whole does. A batch of 640 fl oz
    // with 32 lost and a starter of 64 gives 672.
    if (recipe.GetInt(R::StarterInBottlingVolume)) {
        flOz += recipe.GetDouble(R::StarterSize);
        if (recipe.GetInt(R::SecondStarterStep)) flOz += recipe.GetDouble(R::StarterSize2);
    }
    return flOz;
}

double SteepGrainWeight(BData& recipe) { return PhaseSum(recipe, GrainPhase::Steep, GrainField::Amount); }
double SteepGrainVolume(BData& recipe) { return PhaseSum(recipe, GrainPhase::Steep, GrainField::Volume); }
double BoilFermWeight(BData& recipe) { return PhaseSum(recipe, GrainPhase::Boil, GrainField::Amount); }
double BoilFermVolume(BData& recipe) { return PhaseSum(recipe, GrainPhase::Boil, GrainField::Volume); }
double PrimaryFermWeight(BData& recipe) { return PhaseSum(recipe, GrainPhase::Primary, GrainField::Amount); }
double PrimaryFermVolume(BData& recipe) { return PhaseSum(recipe, GrainPhase::Primary, GrainField::Volume); }
double SecondaryFermWeight(BData& recipe) { return PhaseSum(recipe, GrainPhase::Secondary, GrainField::Amount); }
double SecondaryFermVolume(BData& recipe) { return PhaseSum(recipe, GrainPhase::Secondary, GrainField::Volume); }

double SteepVolume(BData& recipe) {
    // Quarts per pound: x 32 fl oz per quart for each 16 oz of grain.
    const double byGrain =
        SteepGrainWeight(recipe) / 16 * Corekit::GetOptions().GetDouble(VolumeOption::SteepingWater) * 32;
    // The steep cannot take more than the boil has room for beside its fermentables. At 1.5 quarts
    // per pound, 32 oz of grain asks for 2 x 1.5 x 32 = 96 fl oz.
    return std::min(byGrain, recipe.GetDouble(R::BoilSize) - BoilFermVolume(recipe));
}

double BoilWaterAdd(BData& recipe) {
    // With a boil of 384 fl oz, 96 of steep and 24 of fermentables, 264 remain. When the cap in
    // SteepVolume applies, this comes to zero.
    return recipe.GetDouble(R::BoilSize) - SteepVolume(recipe) - BoilFermVolume(recipe);
}

double PrimaryWaterAdd(BData& recipe) {
    const bool boiled = recipe.GetInt(R::Type) < RecipeType::Cider || HasBoilIngredients(recipe);
    // Types from Cider upwards may have no boil at all; nothing is then taken off for it and the
    // water has to fill that share of the batch.
    const double afterBoil = boiled ? PostBoilVolume(recipe) : 0;
    return recipe.GetDouble(R::BatchSize) - afterBoil - PrimaryFermVolume(recipe) - recipe.GetDouble(R::TopUp);
}
