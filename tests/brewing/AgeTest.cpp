/*
 * Checks the field table of an ageing profile, the temperature graph made from it, the step that
 * runs after a profile is read, and its tip text. The fixture registers the schema, and the tests
 * then change single fields of a new profile and look at what the functions make of them. The
 * graph tests fill one AgeGraph more than once, so they also show that a new fill replaces the
 * earlier points. The save test imitates separate program runs, each with its own database, so
 * that only the files in two scratch folders carry data from one run to the next.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "brewing/AgeSchema.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "RecordTypeFixture.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace age_test {
using namespace AgeField;
using testsupport::FieldRow;

class AgeTest : public RecordTypeTest {
protected:
    // The schema has to be in m_db before a test calls New(Type), so it is registered here, after
    // the base class has done its own set-up.
    void SetUp() override {
        RecordTypeTest::SetUp();
        CreateAgeSchema(&m_db);
    }
};

TEST_F(AgeTest, FieldsAsDeclared) {
    constexpr int T = FieldHasAlias;  // a temperature with its display copy
    constexpr int D = FieldWithUnits | FieldAlias;
    // The columns are id, field type, name, default as text, unit, option id and flags. Option
    // 7516 is the one the graph test below switches to Celsius.
    const std::vector<FieldRow> rows = {
        {7306, FieldText, "F_AG_NAME", "New Aging Profile", 0, 0, 0},
        {7307, FieldInt, "F_AG_STAGES", "1", 0, 0, FieldChoice},
        {7308, FieldDouble, "F_AG_PRIMARY_DAYS", "10", 0, 0, 0},
        {7309, FieldDouble, "F_AG_PRIMARY_TEMP", "65", Unit::F, 7516, T},
        {8366, FieldDouble, "display_primary_temp", "65", Unit::F, 7516, D},
        {8485, FieldDouble, "F_AG_PRIMARY_END", "65", Unit::F, 7516, T},
        {8495, FieldDouble, "display_primary_end_temp", "65", Unit::F, 7516, D},
        {7310, FieldDouble, "F_AG_SECONDARY_DAYS", "10", 0, 0, 0},
        {7311, FieldDouble, "F_AG_SECONDARY_TEMP", "65", Unit::F, 7516, T},
        {8367, FieldDouble, "display_secondary_temp", "65", Unit::F, 7516, D},
        {8486, FieldDouble, "F_AG_SECONDARY_END", "65", Unit::F, 7516, T},
        {8496, FieldDouble, "display_secondary_end_temp", "65", Unit::F, 7516, D},
        {7312, FieldDouble, "F_AG_TERTIARY_DAYS", "7", 0, 0, 0},
        {7313, FieldDouble, "F_AG_TERTIARY_TEMP", "65", Unit::F, 7516, T},
        {8368, FieldDouble, "display_tertiary_temp", "65", Unit::F, 7516, D},
        {8487, FieldDouble, "F_AG_TERTIARY_END", "65", Unit::F, 7516, T},
        {8497, FieldDouble, "display_tertiary_end_temp", "65", Unit::F, 7516, D},
        {9565, FieldDouble, "F_AG_FOURTH_DAYS", "30", 0, 0, 0},
        {9566, FieldDouble, "F_AG_FOURTH_TEMP", "65", Unit::F, 7516, 0},
        {9567, FieldDouble, "F_AG_FOURTH_END", "65", Unit::F, 7516, 0},
        {7314, FieldDouble, "F_AG_AGE_DAYS", "7", 0, 0, 0},
        {7315, FieldDouble, "F_AG_AGE_TEMP", "65", Unit::F, 7516, T},
        {8369, FieldDouble, "display_age_start_temp", "65", Unit::F, 7516, D},
        {7316, FieldDouble, "F_AG_AGE_END", "65", Unit::F, 7516, T},
        {8370, FieldDouble, "display_age_end_temp", "65", Unit::F, 7516, D},
        {7317, FieldText, "F_AG_NOTES", "", 0, 0, 0},
        {8494, FieldInt, "F_AG_END_TEMPS_SET", "0", 0, 0, FieldBoolean},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
    };
    // The joined text is empty only when the comparison finds no difference, so a failure prints
    // the differences themselves.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(Type), rows)), "");
}

TEST_F(AgeTest, GraphOfTheDefaultProfileWithOneStage) {
    BData age = New(Type);
    // The stage count starts at 0: a value of n draws n + 1 stages and then the ageing period,
    // with two points for each. So 0 gives 4 points, 1 gives 6 and 3 gives 10.
    age.SetInt(StageCount, 0);
    AgeGraph graph;
    FillAgeGraph(age, graph);
    ASSERT_EQ(graph.points.size(), 4u);
    // Ten primary days are followed by seven ageing days, which end on day 10 + 7 = 17. Day 10
    // appears twice, as the end of one period and the start of the next.
    const double expected[][2] = {{0, 65}, {10, 65}, {10, 65}, {17, 65}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(graph.points[i].days, expected[i][0]) << i;
        EXPECT_NEAR(graph.points[i].temperature, expected[i][1], 1e-9) << i;
        EXPECT_EQ(graph.points[i].red, 170);
        EXPECT_EQ(graph.points[i].green, 238);
        EXPECT_EQ(graph.points[i].blue, 255);
    }
    EXPECT_EQ(graph.xGridStep, 15);
    EXPECT_EQ(graph.yGridStep, 25);
    EXPECT_EQ(graph.yLabel, "F");
    EXPECT_EQ(graph.xLabel, "days");
    wxString title;
    GetResourceText(8140, Fid::ResValue, title);
    EXPECT_EQ(graph.title, title);

    // The profile itself is not touched. The option alone changes the label, the grid step and the
    // plotted values: (65 - 32) * 5 / 9 = 18.33.
    Corekit::GetOptions().SetInt(7516, Unit::C);
    FillAgeGraph(age, graph);
    EXPECT_EQ(graph.yGridStep, 10);
    EXPECT_EQ(graph.yLabel, "C");
    EXPECT_NEAR(graph.points[3].temperature, 18.33, 0.01);
}

TEST_F(AgeTest, GraphStagesMeetOnTheirDays) {
    BData age = New(Type);
    age.SetInt(StageCount, 3);
    age.SetDouble(PrimaryEndTemp, 70);
    age.SetDouble(SecondaryTemp, 60);
    age.SetDouble(FourthEndTemp, 50);
    AgeGraph graph;
    FillAgeGraph(age, graph);
    ASSERT_EQ(graph.points.size(), 10u);
    // These are running sums of the default lengths 10, 10, 7, 30 and 7 days, each inner sum
    // listed twice.
    const double days[] = {0, 10, 10, 20, 20, 27, 27, 57, 57, 64};
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(graph.points[i].days, days[i]) << i;
    // Points 1 and 2 share day 10, so an end of 70 and a start of 60 make a vertical step there,
    // not a slope.
    EXPECT_EQ(graph.points[1].temperature, 70);
    EXPECT_EQ(graph.points[2].temperature, 60);
    EXPECT_EQ(graph.points[7].temperature, 50);
    age.SetInt(StageCount, 1);
    FillAgeGraph(age, graph);
    EXPECT_EQ(graph.points.size(), 6u);  // hidden stages keep their values but are not drawn
    EXPECT_EQ(age.GetDouble(FourthEndTemp), 50);
}

TEST_F(AgeTest, EndTemperaturesTakeTheStartOnceOnly) {
    BData age = New(Type);
    // With the ids 7309, 7311 and 7313 from the table above, the starts become 61, 63 and 65.
    // Primary and secondary differ, so copying from the wrong stage would show.
    for (int id : {PrimaryTemp, SecondaryTemp, TertiaryTemp}) age.SetDouble(id, 60 + id % 7);
    age.SetDouble(FourthTemp, 40);
    AgeAfterRead(age);  // a profile from a file without the flag
    EXPECT_EQ(age.GetInt(EndTempsSet), 1);
    EXPECT_EQ(age.GetDouble(PrimaryEndTemp), age.GetDouble(PrimaryTemp));
    EXPECT_EQ(age.GetDouble(SecondaryEndTemp), age.GetDouble(SecondaryTemp));
    EXPECT_EQ(age.GetDouble(TertiaryEndTemp), age.GetDouble(TertiaryTemp));
    EXPECT_EQ(age.GetDouble(FourthEndTemp), 65);  // the fourth stage is left alone
    age.SetDouble(PrimaryEndTemp, 50);
    // The flag is 1 by now, so this second call must leave the 50 alone. Without the flag it would
    // be overwritten with the start temperature.
    AgeAfterRead(age);
    EXPECT_EQ(age.GetDouble(PrimaryEndTemp), 50);
}

TEST_F(AgeTest, EndTemperaturesSurviveSaveLogAndReload) {
    testsupport::ScratchFolder data, backups;
    // Each Library stands for one run of the program. The schema must exist before the table is
    // made from its type.
    struct Library {
        BDb db;
        BData table;
        Library() {
            CreateAgeSchema(&db);
            table = BData(&db, db.NewTable(Type, Type, L"Age", true, 16));
            db.RegisterTable(table.GetId(), true);
        }
        BData Item(int index) { return BData(&db, table.TableGetAt(index)); }
    };
    auto save = [&](Library& lib) { return lib.table.SaveTableFile(data.Path(), backups.Path(), ".kwmx", 3); };
    auto load = [&](Library& lib) { return lib.table.LoadTableWithBackup(data.Path(), backups.Path(), ".kwmx", 3); };
    {
        Library lib;
        BData age(&lib.db, lib.db.NewRecordById(Type));  // created in the program: flag still 0
        age.SetDouble(PrimaryEndTemp, 58);
        age.SetDouble(SecondaryEndTemp, 56);
        lib.table.TableAppend(age.GetId());
        ASSERT_TRUE(save(lib));
    }
    {
        Library lib;
        ASSERT_TRUE(load(lib));
        ASSERT_EQ(lib.table.TableSize(), 1);
        EXPECT_EQ(lib.Item(0).GetDouble(PrimaryEndTemp), 58);
        ASSERT_TRUE(save(lib));  // permanent ids for the log
    }
    {
        Library lib;
        ASSERT_TRUE(load(lib));
        BData edited(&lib.db, lib.Item(0).Duplicate());
        edited.SetDouble(TertiaryEndTemp, 54);
        edited.SetInt(EndTempsSet, 0);  // as a profile made before the flag existed
        // No save follows this edit, so the next load can get the 54 only from the log.
        ASSERT_TRUE(lib.table.EditItem(lib.table.TableGetAt(0), edited.GetId()));
    }
    Library lib;
    ASSERT_TRUE(load(lib));
    BData age = lib.Item(0);
    // The start temperatures are still at their default of 65, so an end temperature replaced
    // during loading would read 65 here. The edited record was logged with the flag at 0 and must
    // keep its values too.
    EXPECT_EQ(age.GetDouble(PrimaryEndTemp), 58);
    EXPECT_EQ(age.GetDouble(SecondaryEndTemp), 56);
    EXPECT_EQ(age.GetDouble(TertiaryEndTemp), 54);
}

TEST_F(AgeTest, NewProfileAndTip) {
    BData age = New(Type);
    age.SetString(Notes, "Cold crash before kegging");
    wxString tip;
    age.GetTipText(tip);
    wxString choice;
    GetResourceText(6769, Fid::ResValue, choice);
    EXPECT_EQ(tip, "New Aging Profile (" + choice + ")\nCold crash before kegging");
    // One choice for each stage count from 0 to 3.
    EXPECT_EQ(AgeStageChoices().size(), 4u);
    EXPECT_EQ(age.GetStringValue(GenericId::Name), "New Aging Profile");
}
}  // namespace
