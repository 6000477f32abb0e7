// The fermentation schedule and the fermentables by phase. Stage dates add whole calendar days
// ((days + 0.1) truncated) and keep the time of day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <wx/datetime.h>

#include "BrewDayFixture.h"
#include "corekit/services/Corekit.h"
#include "recipe/FermentationSchedule.h"
#include "support/TestSupport.h"

namespace fermentation_schedule_test {
namespace R = RecipeField;

int64_t LocalMs(int day, wxDateTime::Month month, int year, int hour = 10) {
    return wxDateTime(day, month, year, hour).GetValue().GetValue();
}

// Day of month, month and local hour of a date.
struct Day {
    int day;
    wxDateTime::Month month;
    int hour;
    bool operator==(const Day&) const = default;
};
Day DayOf(int64_t ms) {
    const wxDateTime::Tm tm = wxDateTime(wxLongLong(ms)).GetTm();
    return {tm.mday, tm.mon, tm.hour};
}
std::ostream& operator<<(std::ostream& os, const Day& d) { return os << d.day << "/" << d.month + 1 << " " << d.hour << "h"; }

class FermentationSchedule : public BrewDayTest {
protected:
    void TearDown() override {
        Corekit::GetOptions().SetDefault(9531);
        BrewDayTest::TearDown();
    }
    // A profile of 1 to 4 stages of the given days, brewed at the given time.
    BData Scheduled(int64_t brewedMs, std::initializer_list<double> stageDays, double agingDays = 0) {
        BData recipe = NewRecipe();
        recipe.SetDate(R::BrewDate, brewedMs);
        const int ids[] = {R::PrimaryAge, R::SecondaryAge, R::TertiaryAge, R::BulkAge};
        int stage = 0;
        for (double days : stageDays) recipe.SetDouble(ids[stage++], days);
        recipe.SetInt(R::FermentationType, stage - 1);
        recipe.SetDouble(R::AgeDays, agingDays);
        return recipe;
    }
    Day DateOf(const BData& recipe, int fieldId) {
        int64_t ms = 0;
        recipe.GetDate(fieldId, ms);
        return DayOf(ms);
    }
};

using M = wxDateTime::Month;

TEST_F(FermentationSchedule, OneStageProfileBottlesAfterItsDaysAndLeavesTheOtherLinesEmpty) {
    BData recipe = Scheduled(LocalMs(1, M::Mar, 2025), {10}, 14);
    EXPECT_EQ(recipe.GetInt(R::FermentationStages), 1);
    for (int id : {R::SecondaryDate, R::TertiaryDate, R::BulkAgeDate, R::BottlingDate})
        EXPECT_EQ(DateOf(recipe, id), (Day{11, M::Mar, 10})) << id;
    EXPECT_EQ(DateOf(recipe, R::EndDate), (Day{25, M::Mar, 10}));
    EXPECT_FALSE(recipe.GetStringValue(R::PrimaryStep).empty());
    for (int id : {R::SecondaryStep, R::TertiaryStep, R::BulkAgeStep}) EXPECT_EQ(recipe.GetStringValue(id), "") << id;
}

// Each stage line shows its start date, its days with their unit and its temperatures as displayed.
TEST_F(FermentationSchedule, StageLinesShowDateDaysAndTemperatures) {
    BData recipe = Scheduled(LocalMs(1, M::Mar, 2025), {10, 14, 30, 60});
    const struct {
        int lineId, dateId, daysId, tempId, endId;
    } lines[] = {
        {R::PrimaryStep, R::BrewDate, R::PrimaryAge, R::PrimaryTemp, R::PrimaryEndTemp},
        {R::SecondaryStep, R::SecondaryDate, R::SecondaryAge, R::SecondaryTemp, R::SecondaryEndTemp},
        {R::TertiaryStep, R::TertiaryDate, R::TertiaryAge, R::TertiaryTemp, R::TertiaryEndTemp},
        {R::BulkAgeStep, R::BulkAgeDate, R::BulkAge, R::BulkAgeTemp, R::BulkAgeEndTemp},
    };
    for (const auto& l : lines) {
        wxString date, days, temp, end;
        recipe.ToString(l.dateId, date, 0);
        days = wxString::Format("for %g days", recipe.GetDouble(l.daysId));
        recipe.ToString(l.tempId, temp, TextWithUnits);
        recipe.ToString(l.endId, end, TextWithUnits);
        const wxString line = recipe.GetStringValue(l.lineId);
        for (const wxString& part : {date, days, temp, end}) EXPECT_TRUE(line.Contains(part)) << line << " / " << part;
    }
}

// 7, 14 and 30 days from 1 March: day 7, day 21, day 51; the fourth stage is not counted.
// 2.9 days count as 3 and 2.85 as 2.
TEST_F(FermentationSchedule, StagesChainWholeDays) {
    const struct {
        std::initializer_list<double> stages;
        Day secondary, tertiary, bulk, bottling;
    } cases[] = {
        {{7, 14, 30}, {8, M::Mar, 10}, {22, M::Mar, 10}, {21, M::Apr, 10}, {21, M::Apr, 10}},
        {{2.9, 2.85}, {4, M::Mar, 10}, {6, M::Mar, 10}, {6, M::Mar, 10}, {6, M::Mar, 10}},
        {{1, 1, 1, 1}, {2, M::Mar, 10}, {3, M::Mar, 10}, {4, M::Mar, 10}, {5, M::Mar, 10}},
    };
    for (const auto& c : cases) {
        BData recipe = Scheduled(LocalMs(1, M::Mar, 2025), c.stages);
        EXPECT_EQ(DateOf(recipe, R::SecondaryDate), c.secondary);
        EXPECT_EQ(DateOf(recipe, R::TertiaryDate), c.tertiary);
        EXPECT_EQ(DateOf(recipe, R::BulkAgeDate), c.bulk);
        EXPECT_EQ(DateOf(recipe, R::BottlingDate), c.bottling);
    }
}

// Across the change to summer time (29 March 2026 in Berlin) the dates keep their calendar
// days and hour, as they do in June.
TEST_F(FermentationSchedule, DaylightSavingChangeDoesNotMoveADate) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const struct {
        int64_t brewed;
        Day secondary, tertiary, bulk;
    } cases[] = {
        {LocalMs(20, M::Mar, 2026, 10), {27, M::Mar, 10}, {10, M::Apr, 10}, {10, M::May, 10}},
        {LocalMs(20, M::Jun, 2026, 10), {27, M::Jun, 10}, {11, M::Jul, 10}, {10, M::Aug, 10}},
    };
    for (const auto& c : cases) {
        BData recipe = Scheduled(c.brewed, {7, 14, 30});
        EXPECT_EQ(DateOf(recipe, R::SecondaryDate), c.secondary);
        EXPECT_EQ(DateOf(recipe, R::TertiaryDate), c.tertiary);
        EXPECT_EQ(DateOf(recipe, R::BulkAgeDate), c.bulk);
    }
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A brew date stored as none reads as now: the schedule starts at the clock's time.
TEST_F(FermentationSchedule, BrewDateOfNoneStartsToday) {
    BData recipe = Scheduled(0, {5});
    recipe.SetDate(R::BrewDate, nullptr);
    int64_t secondary = 0;
    recipe.GetDate(R::SecondaryDate, secondary);
    EXPECT_EQ(secondary, AddScheduleDays(testsupport::kTestNowMs, 5));
}

// Without an age profile the recipe reads one stage of 0 days: every date is the brew date.
TEST_F(FermentationSchedule, MissingAgeProfileIsOneStageOfNoDays) {
    BData recipe = Scheduled(LocalMs(1, M::Mar, 2025), {10, 14}, 7);
    recipe.SetInt(R::AgeProfile, 0);
    EXPECT_EQ(recipe.GetInt(R::FermentationStages), 1);
    for (int id : {R::SecondaryDate, R::BottlingDate, R::EndDate}) EXPECT_EQ(DateOf(recipe, id), (Day{1, M::Mar, 10})) << id;
    EXPECT_EQ(recipe.GetStringValue(R::SecondaryStep), "");
}

// Batch 640 less 40 fermenter loss = 600; with the starter counted, 600 + 64, and + 128 more
// when the second step is made.
TEST_F(FermentationSchedule, BottlingVolumeCountsTheStarterOnlyWhenTheRecipeSaysSo) {
    const struct {
        bool counted, secondStep;
        double volume;
    } cases[] = {{false, true, 600}, {true, false, 664}, {true, true, 792}};
    for (const auto& c : cases) {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {.fermenterLoss = 40});
        recipe.SetDouble(R::StarterSize, 64);
        recipe.SetDouble(R::StarterSize2, 128);
        recipe.SetInt(R::StarterInBottlingVolume, c.counted);
        recipe.SetInt(R::SecondStarterStep, c.secondStep);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::BottlingVolume), c.volume);
    }
}

// Steeping water: 16 oz at 1.5 qt per lb = 1 x 1.5 x 32 = 48 fl oz, unless the boil less the
// boiled fermentables' volume is smaller.
TEST_F(FermentationSchedule, SteepingAndKettleWater) {
    const struct {
        double boil;
        double steepVolume;
    } cases[] = {{768, 48}, {40, 40}};
    for (const auto& c : cases) {
        BData recipe = MakeRecipe(RecipeType::Extract, {.boil = c.boil});
        AddGrain(recipe, "Crystal", 16, GrainPhase::Steep);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::SteepGrainWt), 16);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::BoilFermVol), 0);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::SteepVol), c.steepVolume);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::BoilWaterAdd), c.boil - c.steepVolume);
    }
}

// Fermentables by phase: weights, the Grain record type's volumes and the water to add.
TEST_F(FermentationSchedule, FermentablesByPhaseAndPrimaryWater) {
    BData recipe = MakeRecipe(RecipeType::Extract, {.topUp = 32});
    BData lme = AddGrain(recipe, "LME", 48, GrainPhase::Boil, GrainType::Extract);
    BData honey = AddGrain(recipe, "Honey", 32, GrainPhase::Primary, GrainType::Sugar);
    BData fruit = AddGrain(recipe, "Cherries", 64, GrainPhase::Secondary, GrainType::Fruit);
    AddGrain(recipe, "More cherries", 16, GrainPhase::Secondary, GrainType::Fruit);
    const double lmeVol = lme.GetDouble(GrainField::Volume), honeyVol = honey.GetDouble(GrainField::Volume);
    EXPECT_GT(lmeVol, 0);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::BoilFermWt), 48);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::BoilFermVol), lmeVol);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PrimaryFermWt), 32);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PrimaryFermVol), honeyVol);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::SecondaryFermWt), 80);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::SecondaryFermVol), fruit.GetDouble(GrainField::Volume) * 1.25);
    // 640 batch - (768 - 128) after the boil - honey - 32 top-up.
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PrimaryWaterAdd), 640 - 640 - honeyVol - 32);
}

// A cider without boil ingredients takes the whole batch less its primary fermentables and
// the top-up as water in the primary; once a fermentable boils, the volume after the boil
// is taken off too.
TEST_F(FermentationSchedule, CiderPrimaryWaterCountsTheBoilOnlyWhenSomethingBoils) {
    BData recipe = MakeRecipe(RecipeType::Cider, {.boil = 200, .boilOff = 40, .topUp = 32});
    BData juice = AddGrain(recipe, "Juice", 320, GrainPhase::Primary, GrainType::Juice);
    const double juiceVol = juice.GetDouble(GrainField::Volume);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PrimaryWaterAdd), 640 - juiceVol - 32);
    AddGrain(recipe, "Sugar", 16, GrainPhase::Boil, GrainType::Sugar);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PrimaryWaterAdd), 640 - 160 - juiceVol - 32);
}
}  // namespace
