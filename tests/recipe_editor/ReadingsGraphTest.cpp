// The readings series drawn over the ageing profile, on a fixed clock in a fixed time zone.
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "brewing/AgeSchema.h"
#include "brewing/OptionIds.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/ReadingsGraph.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"
#include "tests/documents/DocumentFixture.h"

namespace readings_graph_test {
namespace R = RecipeField;
namespace A = AgeDataField;
namespace G = AgeField;
// Compared with EXPECT_NEAR below, which works only while it is an ordinary number and not NaN.
constexpr double kMissing = ReadingsSeries::kMissing;

// Local time of New York, where the brew day's calendar starts five hours after UTC's.
int64_t Local(int day, int hour, int minute = 0) {
    // The date is built in the process's time zone, so it relies on the fixture's m_zone. The
    // first GetValue gives milliseconds as a wxLongLong, the second the plain 64-bit integer.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Nov, 2023, hour, minute).GetValue().GetValue();
}

// Holds one recipe brewed at 18:00 on 10 November and one ageing profile; the tests vary these and
// the options, then compute the series from them.
class ReadingsGraphTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_doc = MakeDocument();
        m_recipe = BData(&Db(), Db().NewRecordById(R::TypeId));
        m_recipe.SetDate(R::BrewDate, Local(10, 18));
        m_age = BData(&Db(), Db().NewRecordById(G::Type));
        // Five days: three of primary, two of ageing; the secondary's days do not count with one stage.
        m_age.SetInt(G::StageCount, 0);
        m_age.SetDouble(G::PrimaryDays, 3);
        m_age.SetDouble(G::SecondaryDays, 7);
        m_age.SetDouble(G::AgeDays, 2);
        // Fixes the unit so that the temperatures below are expected just as they were stored.
        Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, Unit::F);
    }
    void TearDown() override {
        // The records go while their database still exists; the document that owns it is released
        // only afterwards.
        m_recipe.Delete();
        m_age.Delete();
        m_doc.reset();
        DocumentTest::TearDown();
    }
    BDb& Db() { return m_doc->GetDb(); }
    // Writes both values whatever the kind, so the series itself has to leave out the one the kind
    // lacks.
    void AddReading(int64_t when, int kind, double gravity, double temperature) {
        BData reading(&Db(), Db().NewRecordById(A::TypeId));
        reading.SetDate(A::Date, when);
        reading.SetInt(A::Kind, kind);
        reading.SetDouble(A::Gravity, gravity);
        reading.SetDouble(A::Temperature, temperature);
        BData(&Db(), m_recipe.GetInt(R::Readings)).TableAppend(reading.GetId());
    }

    // As a member it is set up before SetUp runs, so the brew date is already computed in this
    // zone.
    testsupport::ZoneScope m_zone{"America/New_York"};
    std::unique_ptr<KWDocument> m_doc;
    BData m_recipe, m_age;
};

TEST_F(ReadingsGraphTest, ReadingsFromTheBrewDayToTheProfilesLastDayWithTheirMissingValues) {
    struct Case {
        const char* what;
        int64_t when;
        int kind;
        bool drawn;
        double days, gravity, temperature;
    };
    // Whole local days count, from the brew day to 15 November, five days on. Times are in days
    // from 18:00: 9:30 is 510 minutes earlier, hence -510/1440, and 6:00 on the 12th is 36 hours
    // later, hence 1.5. Days taken in UTC would go wrong at both ends: 23:59 on the 9th is already
    // the 10th there, and 23:00 on the 15th is already the 16th.
    const Case cases[] = {
        {"the day before the brew", Local(9, 23, 59), 0, false, 0, 0, 0},
        {"the brew day before the brew time", Local(10, 9, 30), 0, true, -510.0 / 1440, 1.050, 68},
        {"at the brew time", Local(10, 18), 0, true, 0, 1.048, 66},
        {"temperature only", Local(12, 6), 1, true, 1.5, kMissing, 64},
        {"gravity only", Local(13, 18, 1), 2, true, 3 + 1.0 / 1440, 1.012, kMissing},
        {"the profile's last day after its end", Local(15, 23), 0, true, 5 + 5.0 / 24, 1.010, 60},
        {"the day after the profile", Local(16, 0, 30), 0, false, 0, 0, 0},
    };
    // Kinds 1 and 2 are given a real 1.030 or 70 in place of the missing value, so kMissing cannot
    // simply be a stored number passed through.
    for (const Case& c : cases) AddReading(c.when, c.kind, c.kind == 1 ? 1.030 : c.gravity, c.kind == 2 ? 70 : c.temperature);

    const ReadingsSeries series = ReadingsSeriesOf(m_recipe, m_age, testsupport::kTestNowMs);
    // Counts the drawn cases only, since the series has no entry for a skipped one; at the end it
    // must equal the series' length, which rules out extra points.
    size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.drawn) continue;
        ASSERT_LT(at, series.days.size());
        EXPECT_NEAR(series.days[at], c.days, 1e-9);
        EXPECT_NEAR(series.gravities[at], c.gravity, 1e-9);
        EXPECT_NEAR(series.temperatures[at], c.temperature, 1e-9);
        ++at;
    }
    EXPECT_EQ(series.days.size(), at);
    EXPECT_EQ(Corekit::GetOptions().GetInt(RecipeOption::GravityUnit), Unit::SG) << "the shipped gravity unit";
    EXPECT_EQ(series.gravityUnits, "SG");
    EXPECT_DOUBLE_EQ(series.gravityStep, 0.02);
    EXPECT_EQ(series.gravityDecimals, 3);
}

TEST_F(ReadingsGraphTest, InPlatoTheGravitiesAndTheirAxisFollowTheUnit) {
    Corekit::GetOptions().SetInt(RecipeOption::GravityUnit, Unit::Plato);
    // The gravity is stored as 1.040 whatever the display unit; only the series converts it.
    AddReading(Local(11, 8), 0, 1.040, 65);
    const ReadingsSeries series = ReadingsSeriesOf(m_recipe, m_age, testsupport::kTestNowMs);
    ASSERT_EQ(series.gravities.size(), 1u);
    EXPECT_NEAR(series.gravities[0], 10.0, 0.05) << "1.040 is about 10 degrees Plato";
    EXPECT_NE(series.gravityUnits, "SG");
    EXPECT_DOUBLE_EQ(series.gravityStep, 5);
    EXPECT_EQ(series.gravityDecimals, 1);
}

// The span counts the stages the profile has and ends on a whole hour; the marker shows only
// from the brew to the end.
TEST_F(ReadingsGraphTest, TheMarkerStandsOnNowOnlyWithinTheProfilesStages) {
    // Each length is twice the one before, so every set of stages has its own sum: 1+16 = 17 days
    // with stage count 0, then 19, 23 and 31 as 2, 4 and 8 join in.
    m_age.SetDouble(G::PrimaryDays, 1);
    m_age.SetDouble(G::SecondaryDays, 2);
    m_age.SetDouble(G::TertiaryDays, 4);
    m_age.SetDouble(G::FourthDays, 8);
    m_age.SetDouble(G::AgeDays, 16);
    struct Case {
        int stages;
        double ageDays;
        int64_t now;
        double marker;
    };
    const int64_t brew = Local(10, 18);
    const int64_t hour = 3600000;
    // A marker of -1 means none is shown. Both ends belong to the span: at the brew it is 0 and at
    // the end the full length, while a minute outside gives -1. In the last row 36 hours and 10
    // minutes is still short of 36.24 hours, yet past the whole hour, so there is no marker.
    const Case cases[] = {
        {0, 16, brew - 60000, -1},
        {0, 16, brew, 0},
        {0, 16, brew + 17 * 24 * hour, 17},
        {0, 16, brew + 17 * 24 * hour + 60000, -1},
        {1, 16, brew + 19 * 24 * hour, 19},
        {2, 16, brew + 23 * 24 * hour, 23},
        {3, 16, brew + 31 * 24 * hour, 31},
        {3, 16, brew + 31 * 24 * hour + 60000, -1},
        // 1.51 days are 36.24 hours: the profile ends at the 36th.
        {0, 0.51, brew + 36 * hour, 1.5},
        {0, 0.51, brew + 36 * hour + 600000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stages << " stages, now at " << (c.now - brew) / 60000 << " minutes");
        m_age.SetInt(G::StageCount, c.stages);
        m_age.SetDouble(G::AgeDays, c.ageDays);
        // The current time is passed in, so each case picks its own moment without touching a
        // clock.
        EXPECT_NEAR(ReadingsSeriesOf(m_recipe, m_age, c.now).marker, c.marker, 1e-9);
    }
}
}  // namespace
