/*
 * Checks the mash record together with the table of steps it owns. The mash holds the id of that
 * table in its Steps field, and the table holds the ids of step records, so the tests follow two
 * links to reach a step. FixMashAfterRead sorts the steps of foreign files by temperature and
 * corrects certain BIAB mashes, while records written by this program must keep the brewer's order
 * through XML, table files and the log. The remaining tests derive output from the steps: the
 * temperature graph, the report and the tip text.
 */
#include <gtest/gtest.h>

#include "ProfileTypes.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/MashSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace mash_test {
namespace M = MashField;
namespace S = MashStepField;
using testsupport::FieldRow;

// The helpers hide the links from mash to step table to step record. A step changed through one
// handle is seen through the others, as they refer to the same record by id.
class Mash : public ProfileTypesTest {
protected:
    // A fresh mash already has its table, so steps can be appended at once.
    BData Steps(const BData& mash) { return BData(&db, mash.GetInt(M::Steps)); }
    // Appends at the end, without sorting. Step and ramp time keep their defaults of 40 and 4
    // minutes unless a test sets them.
    void AddStep(BData& mash, double temp, int type = MashStepType::Infusion) {
        BData step = New(S::TypeId);
        step.SetDouble(S::StepTemp, temp);
        step.SetInt(S::StepType, type);
        Steps(mash).TableAppend(step.GetId());
    }
    // The database is a parameter because a record id means something only in the database that
    // holds the record; the reload test reads from a second one.
    std::vector<double> Temperatures(BDb& in, const BData& mash) {
        std::vector<double> temps;
        BData steps(&in, mash.GetInt(M::Steps));
        for (int i = 0; i < steps.TableSize(); ++i) temps.push_back(BData(&in, steps.TableGetAt(i)).GetDouble(S::StepTemp));
        return temps;
    }
};

// Covers the declared fields as well as the lists that matching, comparing and the edit templates
// take from the schema.
TEST_F(Mash, FieldsAsDeclared) {
    constexpr int Computed = FieldComputed | FieldSystem;
    const std::vector<FieldRow> rows = {
        {7143, FieldText, "F_MH_NAME", "New Mash", 0, 0, 0},
        {7145, FieldDouble, "F_MH_GRAIN_WEIGHT", "160", 9, 7517, FieldHasAlias},
        {7146, FieldDouble, "F_MH_GRAIN_TEMP", "72", 2, 7516, FieldHasAlias},
        {7147, FieldDouble, "F_MH_DECOCT_TEMP", "212", 2, 7516, 0},
        {7148, FieldDouble, "F_MH_TUN_TEMP", "72", 2, 7516, FieldHasAlias},
        {7150, FieldDouble, "F_MH_PH", "5.2", 0, 0, 0},
        {7151, FieldDouble, "F_MH_SPARGE_TEMP", "168", 2, 7516, FieldHasAlias},
        {7152, FieldInt, "F_MH_BATCH_SPARGE", "0", 0, 0, FieldBoolean},
        {7153, FieldDouble, "F_MH_BATCH_PCT", "95", 0, 0, 0},
        {7154, FieldInt, "F_MH_EVEN_SPARGE", "1", 0, 0, FieldBoolean},
        {7155, FieldInt, "F_MH_DRAIN_FIRST", "0", 0, 0, FieldBoolean},
        {8581, FieldInt, "F_MH_FIXED", "0", 0, 0, FieldBoolean},
        {8433, FieldDouble, "F_MH_ADDITION", "0", 39, 7519, 0},
        {8193, FieldDouble, "F_MH_BIAB_WATER", "640", 39, 7518, 0},
        {8192, FieldInt, "F_MH_BIAB", "0", 0, 0, FieldBoolean},
        {7156, FieldText, "F_MH_NOTES", "", 0, 0, 0},
        {7149, FieldLink, "steps", "", 0, 0, FieldHasAlias},
        {7157, FieldInt, "F_MH_EQUIP_ADJUST", "1", 0, 0, FieldBoolean},
        {7144, FieldDouble, "F_MH_TUN_VOLUME", "640", 39, 7519, 0},
        {7159, FieldDouble, "F_MH_TUN_WEIGHT", "160", 9, 7517, FieldHasAlias},
        {7160, FieldDouble, "F_MH_TUN_SPEC_HEAT", "0.3", 0, 0, 0},
        {7158, FieldDouble, "F_MH_VOLUME", "", 39, 7518, Computed},
        {7271, FieldDouble, "F_MH_TOTAL_WATER", "", 39, 7518, Computed},
        {7161, FieldInt, "F_MH_NUM_STEPS", "", 0, 0, Computed},
        {7170, FieldDouble, "F_RECALC", "", 0, 0, Computed},
        {9372, FieldDouble, "F_MH_THICKNESS", "", 0, 0, Computed},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
        {7237, FieldString, "Ing Type", "", 0, 0, FieldComputed},
        {7239, FieldString, "Percent", "", 0, 0, FieldComputed},
        {7240, FieldString, "IBU", "", 0, 0, FieldComputed},
        {7236, FieldString, "Amount", "", 0, 0, FieldComputed},
        {7357, FieldString, "Price", "", 0, 0, FieldComputed},
        {7162, FieldDouble, "grain_temp", "72", 2, 0, FieldAlias},
        {7163, FieldDouble, "tun_temp", "72", 2, 0, FieldAlias},
        {7164, FieldDouble, "sparge_temp", "168", 2, 0, FieldAlias},
        {7165, FieldDouble, "tun_weight", "160", 9, 0, FieldAlias},
        {7166, FieldDouble, "display_grain_temp", "72", 2, 7516, FieldAlias | FieldWithUnits},
        {7167, FieldDouble, "display_tun_temp", "72", 2, 7516, FieldAlias | FieldWithUnits},
        {7168, FieldDouble, "display_sparge_temp", "168", 2, 7516, FieldAlias | FieldWithUnits},
        {7169, FieldDouble, "display_tun_weight", "160", 9, 7517, FieldAlias | FieldWithUnits},
        {7171, FieldDouble, "grain_weight", "160", 9, 7517, FieldAlias | FieldWithUnits},
        {7641, FieldLink, "mash_steps", "", 0, 0, FieldAlias},
    };
    const BSchema& s = *db.FindSchema(M::TypeId);
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(s, rows)), "");
    // The plain aliases read BeerXML values in Celsius and kilograms, although the fields they
    // stand for are kept in Fahrenheit and ounces. The display aliases in the table above go by
    // the unit options instead.
    for (auto [id, unit] : {std::pair{7162, Unit::C}, {7163, Unit::C}, {7164, Unit::C}, {7165, Unit::Kg}})
        EXPECT_EQ(s.FieldById(id)->unit, unit) << id;
    // Names that reach a field without an alias of their own. Two of them, batch_sparge_yesno and
    // batch_sparge, lead to the same field.
    const std::pair<const char*, int> names[] = {
        {"name", 7143}, {"ph", 7150}, {"batch_sparge_yesno", 7152}, {"batch_sparge", 7152},
        {"batch_sparge_pct", 7153}, {"even_batch_sparge", 7154}, {"batch_drain_first", 7155}, {"notes", 7156},
        {"equip_adjust", 7157}, {"tun_specific_heat", 7160}, {"num_steps", 7161}};
    for (auto [name, id] : names) EXPECT_EQ(s.FieldByName(name)->id, id) << name;
    // For the link field the default number is the type id of the records it leads to, here the
    // mash step.
    EXPECT_EQ(s.FieldById(M::Steps)->defaultInt, S::TypeId);
    EXPECT_EQ(db.FindSchemaByName("MASH"), &s);
    EXPECT_EQ(s.matchFields, (std::vector<int>{7143, 7161, 7152, 7145, 7146, 7147, 7148, 7150, 7153, 7154, 8192,
                                               7155, 7156, 7157, 7159, 7160, 7271}));
    EXPECT_EQ(s.matchWeights, (std::vector<int>{256000, 128000, 64000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                1000, 1000, 1000, 1000, 1000, 1000, 1000}));
    // 256000 + 128000 + 64000, the weights of name, step count and batch sparge. The other
    // fourteen weights total 14000, so in a sum of weights they cannot stand in for one of these
    // three.
    EXPECT_EQ(s.matchMinScore, 448000);
    std::vector<int> compare;
    s.GetCompareFields(compare);
    // The link 7149 is absent, since its value is a table id and says nothing about the steps
    // themselves; the step count 7161 is compared instead.
    EXPECT_EQ(compare, (std::vector<int>{7143, 7158, 7145, 7146, 7147, 7148, 7150, 7151, 7152, 7153, 7154, 7155,
                                         7156, 7157, 7144, 7159, 7160, 7161, 7271, 8192, 8193, 9372}));
    const std::vector<int> fields = {7143, 7158, 7145, 7146, 7147, 7148, 7149, 7150, 7151, 7152, 7153, 7154, 7155,
                                     7156, 7157, 7144, 7159, 7160, 7161, 7271, 9372, 8192, 8193, 8433, 8543};
    // Both templates show the same fields in the same order, so a field added to one is expected
    // in the other.
    for (int id : {7434, 7459}) EXPECT_EQ(TemplateFields(M::TypeId, id), fields) << id;
    BData mash = New(M::TypeId);
    EXPECT_EQ(mash.GetStringValue(GenericId::TypeText), "Mash");
    EXPECT_EQ(mash.GetStringValue(GenericId::Amount), "-");
}

// The metric values are converted on the way in: 22 C is 71.6 F, 75.6 C is 168.08 F, and 4.5 kg is
// about 158.7 oz. The word FALSE becomes 0, which differs from the default of 1 and so proves that
// it was read.
TEST_F(Mash, BeerXmlMashWithSteps) {
    BData mash = ReadForeign(M::TypeId,
                             "<MASH><NAME>Step mash</NAME><VERSION>1</VERSION><GRAIN_TEMP>22</GRAIN_TEMP>"
                             "<TUN_TEMP>20</TUN_TEMP><SPARGE_TEMP>75.6</SPARGE_TEMP><PH>5.4</PH>"
                             "<TUN_WEIGHT>4.5</TUN_WEIGHT><TUN_SPECIFIC_HEAT>0.12</TUN_SPECIFIC_HEAT>"
                             "<EQUIP_ADJUST>FALSE</EQUIP_ADJUST><NOTES>Three rests</NOTES><MASH_STEPS>"
                             "<MASH_STEP><NAME>Sacch</NAME><TYPE>Infusion</TYPE><STEP_TEMP>66.7</STEP_TEMP>"
                             "<INFUSE_AMOUNT>12</INFUSE_AMOUNT></MASH_STEP>"
                             "<MASH_STEP><NAME>Protein</NAME><TYPE>Infusion</TYPE><STEP_TEMP>50</STEP_TEMP></MASH_STEP>"
                             "<MASH_STEP><NAME>Out</NAME><TYPE>Temperature</TYPE><STEP_TEMP>75.6</STEP_TEMP></MASH_STEP>"
                             "</MASH_STEPS></MASH>");
    EXPECT_EQ(mash.GetStringValue(M::Name), "Step mash");
    EXPECT_NEAR(mash.GetDouble(M::GrainTemp), 71.6, 1e-9);
    EXPECT_NEAR(mash.GetDouble(M::TunTemp), 68, 1e-9);
    EXPECT_NEAR(mash.GetDouble(M::SpargeTemp), 168.08, 1e-9);
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::Ph), 5.4);
    EXPECT_NEAR(mash.GetDouble(M::TunWeight), 158.7, 0.05);
    EXPECT_DOUBLE_EQ(mash.GetDouble(M::TunSpecificHeat), 0.12);
    EXPECT_EQ(mash.GetInt(M::EquipAdjust), 0);
    EXPECT_EQ(mash.GetStringValue(M::Notes), "Three rests");
    // A file from another program gets its steps in temperature order.
    ASSERT_EQ(mash.GetInt(M::StepCount), 3);
    BData first(&db, Steps(mash).TableGetAt(0));
    EXPECT_EQ(first.GetStringValue(S::Name), "Protein");
    // Sacch came first in the text and is now second. Its 12 l, about 405.8 fl oz, moved with it,
    // so whole records are sorted and not just their temperatures.
    EXPECT_NEAR(BData(&db, Steps(mash).TableGetAt(1)).GetDouble(S::InfuseAmount), 12 * 33.814022701843, 0.01);
}

// Two steps share 122 F, and the names tell them apart. Equal temperatures must keep their order
// from the file, so a sort that is not stable could fail here.
TEST_F(Mash, StepsOfFilesNotWrittenHereAreSortedStably) {
    BData mash = New(M::TypeId);
    for (double temp : {152.0, 122.0, 168.0, 122.0}) AddStep(mash, temp);
    BData(&db, Steps(mash).TableGetAt(1)).SetString(S::Name, "first 122");
    BData(&db, Steps(mash).TableGetAt(3)).SetString(S::Name, "second 122");
    FixMashAfterRead(mash);
    EXPECT_EQ(Temperatures(db, mash), (std::vector<double>{122, 122, 152, 168}));
    EXPECT_EQ(BData(&db, Steps(mash).TableGetAt(0)).GetStringValue(S::Name), "first 122");
    EXPECT_EQ(BData(&db, Steps(mash).TableGetAt(1)).GetStringValue(S::Name), "second 122");
}

// The brewer's order (set with Move up and down) is the order of a record this program wrote.
class MashStepOrder : public Mash {
protected:
    // 168, 122, 152 is neither rising nor falling, so a sort in either direction would show.
    BData Reordered() {
        BData mash = New(M::TypeId);
        for (double temp : {168.0, 122.0, 152.0}) AddStep(mash, temp);
        return mash;
    }
    const std::vector<double> order = {168, 122, 152};
    testsupport::ScratchFolder folder;
};

// Goes through the program's own record XML, unlike the foreign BeerXML above, so the steps must
// come back unsorted.
TEST_F(MashStepOrder, SurvivesRecordXml) {
    BData mash = Reordered();
    BData copy = WrittenAndRead(mash);
    EXPECT_EQ(Temperatures(db, copy), order);
}

// Runs in three stages: save one mash, reload it and add a second that goes to the log, then load
// both into a separate database. The blocks end the life of each table handle before the next
// stage loads the files again.
TEST_F(MashStepOrder, SurvivesSaveReloadAndLogReplay) {
    {
        BData table(&db, db.NewTable(M::TypeId, M::TypeId, L"Mash", true, 16));
        table.TableAppend(Reordered().GetId());
        ASSERT_TRUE(table.SaveTableFile(folder.Path(), folder.Path(), ".kwmx", 1));
    }
    {
        BData table(&db, db.NewTable(M::TypeId, M::TypeId, L"Mash", true, 16));
        // The table is registered before it is loaded, and the same is done for the second
        // database below; the mash added later is expected in this table's log.
        db.RegisterTable(table.GetId(), true);
        ASSERT_TRUE(table.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1));
        ASSERT_EQ(table.TableSize(), 1);
        EXPECT_EQ(Temperatures(db, BData(&db, table.TableGetAt(0))), order);
        table.TableAddItem(Reordered().GetId());  // goes into the log
    }
    // An empty database has none of the records made so far, so whatever it shows must have come
    // from disk. It needs both schemas, because a mash contains steps.
    BDb other;
    CreateMashStepSchema(&other);
    CreateMashSchema(&other);
    BData table(&other, other.NewTable(M::TypeId, M::TypeId, L"Mash", true, 16));
    other.RegisterTable(table.GetId(), true);
    ASSERT_TRUE(table.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1));
    // One mash comes from the saved file and one from the log, since the table was not saved again
    // after the second was added.
    ASSERT_EQ(table.TableSize(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Temperatures(other, BData(&other, table.TableGetAt(i))), order) << i;
}

// Changes the first step of a BIAB mash from decoction to infusion under two conditions: the name
// has the comma after BIAB, and FixedUp is still 0. With FixedUp at 1 a decoction stays as it is.
TEST_F(Mash, BiabFirstStepBecomesAnInfusionOnce) {
    struct Case {
        const char* name;
        int fixedUp;
        int firstType;
    };
    const Case cases[] = {
        {"BIAB, full volume", 0, MashStepType::Infusion},
        {"BIAB, full volume", 1, MashStepType::Decoction},
        {"BIAB full volume", 0, MashStepType::Decoction},
    };
    for (const Case& c : cases) {
        BData mash = New(M::TypeId);
        mash.SetString(M::Name, c.name);
        mash.SetInt(M::Biab, 1);
        mash.SetInt(M::FixedUp, c.fixedUp);
        AddStep(mash, 152, MashStepType::Decoction);
        FixMashAfterRead(mash);
        EXPECT_EQ(BData(&db, Steps(mash).TableGetAt(0)).GetInt(S::StepType), c.firstType) << c.name << c.fixedUp;
    }
    // Meets the conditions on name and flags but has no first step; the correction has to cope
    // with the empty table and add nothing to it.
    BData empty = New(M::TypeId);
    empty.SetString(M::Name, "BIAB, nothing");
    empty.SetInt(M::Biab, 1);
    FixMashAfterRead(empty);
    EXPECT_EQ(empty.GetInt(M::StepCount), 0);
}

// The graph is a list of points at running minutes. A step adds a ramp point when its temperature
// differs from the last one, then a point at the end of its rest.
TEST_F(Mash, GraphOfTheSteps) {
    BData mash = New(M::TypeId);
    MashGraphData none = FillMashGraph(mash);
    EXPECT_TRUE(none.minutes.empty());
    EXPECT_EQ(none.xLabel, "min");
    EXPECT_EQ(none.yLabel, "F");
    AddStep(mash, 152);
    BData first(&db, Steps(mash).TableGetAt(0));
    first.SetDouble(S::StepTime, 60);
    first.SetDouble(S::RampTime, 4);
    MashGraphData one = FillMashGraph(mash);
    // Starts at the default 72 F, reaches 152 F after the 4 minute ramp and holds it for 60
    // minutes, ending at 64.
    EXPECT_EQ(one.minutes, (std::vector<double>{0, 4, 64}));
    EXPECT_EQ(one.temperatures, (std::vector<double>{72, 152, 152}));
    // A colour belongs to the stretch that begins at its point: first the ramp, then the infusion
    // rest. The last point begins nothing and is white.
    EXPECT_EQ(one.colours, (std::vector<MashRgb>{{170, 238, 255}, {213, 246, 255}, {255, 255, 255}}));
    EXPECT_EQ(one.xGridStep, 30);
    EXPECT_EQ(one.yGridStep, 25);
    EXPECT_EQ(one.xLabel, "min");
    // A step at the same temperature adds no ramp; a warmer one ramps from the last point.
    AddStep(mash, 152, MashStepType::Temperature);
    AddStep(mash, 168, MashStepType::Decoction);
    // Starts at 1 so that the first step keeps its 60 and 4 minutes.
    for (int i = 1; i < 3; ++i) {
        BData step(&db, Steps(mash).TableGetAt(i));
        step.SetDouble(S::StepTime, 10);
        step.SetDouble(S::RampTime, 5);
    }
    MashGraphData three = FillMashGraph(mash);
    // The second step rests from 64 to 74, its 5 ramp minutes unused because the temperature stays
    // at 152 F. The third ramps from 74 to 79 and rests until 89.
    EXPECT_EQ(three.minutes, (std::vector<double>{0, 4, 64, 74, 79, 89}));
    EXPECT_EQ(three.temperatures, (std::vector<double>{72, 152, 152, 152, 168, 168}));
    // Index 2 is the temperature step's rest from minute 64, index 3 the ramp from 74, and index 4
    // the decoction's rest from 79.
    EXPECT_EQ(three.colours[2], (MashRgb{85, 221, 255}));
    EXPECT_EQ(three.colours[3], (MashRgb{170, 238, 255}));
    EXPECT_EQ(three.colours[4], (MashRgb{128, 229, 255}));
    // Temperatures in the display unit.
    SetOption(7516, Unit::C);
    MashGraphData celsius = FillMashGraph(mash);
    EXPECT_NEAR(celsius.temperatures[0], 22.22, 0.01);
    EXPECT_NEAR(celsius.temperatures[1], 66.67, 0.01);
    EXPECT_EQ(celsius.yLabel, "C");
}

// Records what the table writer was given: the field id, the id of the table and the number of
// calls.
struct WrittenTable {
    int fieldId = 0;
    int table = 0;
    int calls = 0;
};
// Global because the writer below captures nothing and has no other way to hand back what it saw;
// the test clears it before use.
WrittenTable g_written;

// Tests the route from the schema's report field to the attached writer. The writer receives the
// Steps field and the step table, not the report field and the mash it was called with.
TEST_F(Mash, StepsReportGoesThroughTheAttachedTableWriter) {
    BData mash = New(M::TypeId);
    AddStep(mash, 152);
    BStream out;
    out.OpenString(BStream::FormatXml);
    g_written = {};
    SetMashStepsTableWriter(nullptr);
    // With no writer attached the call must simply do nothing.
    WriteMashStepsField(out, mash, M::StepsReport);
    EXPECT_EQ(g_written.calls, 0);
    SetMashStepsTableWriter([](BStream&, int fieldId, BData& table) {
        g_written.fieldId = fieldId;
        g_written.table = table.GetId();
        ++g_written.calls;
    });
    BField* field = db.FindSchema(M::TypeId)->FieldById(M::StepsReport);
    ASSERT_NE(field->reportWriter, nullptr);
    field->reportWriter(out, mash, M::StepsReport);
    // The attached writer outlasts the test's own objects, so it is detached before the checks and
    // later tests do not run into it.
    SetMashStepsTableWriter(nullptr);
    EXPECT_EQ(g_written.calls, 1);
    EXPECT_EQ(g_written.fieldId, M::Steps);
    EXPECT_EQ(g_written.table, mash.GetInt(M::Steps));
}

// The number in brackets is the step count, and the notes follow on a new line.
TEST_F(Mash, TipShowsNameStepsAndNotes) {
    BData mash = New(M::TypeId);
    mash.SetString(M::Name, "Single");
    mash.SetString(M::Notes, "Rest one hour");
    AddStep(mash, 152);
    EXPECT_EQ(mash.GetStringValue(GenericId::TipText), "Single (1)\nRest one hour");
}
}  // namespace
