/*
 * Compares what the calculator tools register with a table typed in by hand. The fixture's SetUp
 * runs the tool builders on m_db before each test body, so both tests look at finished
 * registrations and calculate no results. One test hands each table entry to a shared helper; the
 * other looks up the fields that offer choices and compares their texts with the resources. Ids,
 * units and defaults are written as literals instead of being taken from the program's constants,
 * so changing one in a builder fails here until the table is changed too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

// The nine calculators' record types against their description written out by hand: each
// field's id in registration order, kind, element name, default, internal unit and display
// option, the validator, and the fields the template lists.
namespace calculator_types_test {
using testsupport::FieldRow;

// Rows flagged Result have an empty default, because their value is computed; the other rows carry
// a default text. Choice marks the FieldInt rows, whose default is "0".
constexpr BFieldFlags Result = FieldComputed | FieldSystem, Choice = FieldChoice;
// Unit codes for the internal-unit column, which sits beside the display option. SG goes with
// 7515, F with 7516, FlOz with 7518, PSI with 7522 and Brix with 7531. Oz has two: 7517 for
// ordinary weights and 7523 for the priming amounts of Tool.Carbonation, so those rows must not be
// made alike. Where the unit is 0 the option is 0 too.
constexpr int SG = 3, F = 2, FlOz = 39, Oz = 9, PSI = 5, Brix = 31;

// The expected registration of one tool. A row such as {6958, FieldDouble, "F_DIL_VOLUME", "640",
// FlOz, 7518, 0} reads: a number stored in fluid ounces, 640 (5 US gallons) by default, shown by
// option 7518, with no flags.
struct TypeTable {
    int toolId;
    const char* typeName;
    // Keeps the order of registration, which need not follow the ids: Tool.Dilution registers 6959
    // before 6958 and 6957, and Tool.BoilOff 6945 before 6943.
    std::vector<FieldRow> fields;
    // Pairs of field id and function. Fields sharing a unit can differ here: 6827 and 6829 are
    // both in F, yet 6829 has ValidateHydrometerTemp. An alias needs its own pair, as 9501 has
    // beside 6973.
    std::vector<tooltest::Checked> validators;  // every field not listed has none
    // Written separately from the registration order because the two differ: 9501 is registered
    // fourth in Tool.Refractometer but stands last in its template.
    std::vector<int> templateFields;
};

// Short names that keep the rows readable. Each one refers to the program's own function, so the
// table fixes which validator a field has and not which values that validator accepts. Validators
// needed for a single field are spelled out in their row.
const auto VG = Kettlewise::ValidateGravity;
const auto VT = Kettlewise::ValidateTemperature;
const auto VA = Kettlewise::ValidateAmount;
const auto VW = Kettlewise::ValidateWeight;
const auto VP = Kettlewise::ValidatePercent;

// ConverterTypesTest.cpp defines a function of the same name and parameters, so the separate
// namespaces are what keep the two apart if both are linked into one program.
const std::vector<TypeTable>& Tables() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TypeTable> tables = {
        {7377, "Tool.Hydrometer",
         {{6826, FieldDouble, "F_HYD_GRAVITY", "1.04", SG, 7515, 0},
          {6827, FieldDouble, "F_HYD_SAMPLE_TEMP", "150", F, 7516, 0},
          {6828, FieldDouble, "F_HYD_CORRECTED", "", SG, 7515, Result},
          {6829, FieldDouble, "F_HYD_CALIBRATION", "60", F, 7516, 0}},
         {{6826, VG}, {6827, VT}, {6828, VG}, {6829, Kettlewise::ValidateHydrometerTemp}},
         {6826, 6827, 6828, 6829}},
        {8866, "Tool.GravityAdj",
         {{8867, FieldDouble, "F_GA_GRAVITY", "1.04", SG, 7515, 0},
          {8868, FieldDouble, "F_GA_VOLUME", "640", FlOz, 7518, 0},
          {8869, FieldDouble, "F_GA_TARGET", "1.05", SG, 7515, 0},
          {8870, FieldInt, "Type", "0", 0, 0, Choice},
          {8871, FieldDouble, "F_GA_EXTRACT", "", Oz, 7517, Result},
          {8872, FieldDouble, "F_GA_WATER", "", FlOz, 7518, Result}},
         {{8867, VG}, {8868, VA}, {8869, VG}, {8871, VW}, {8872, VA}},
         {8867, 8868, 8869, 8870, 8871, 8872}},
        {7420, "Tool.Refractometer",
         {{6971, FieldInt, "Calculation", "0", 0, 0, Choice},
          {6972, FieldDouble, "brix_reading", "10", Brix, 7531, 0},
          {6973, FieldDouble, "og_reading", "1.02", SG, 7515, FieldHasAlias},
          {9501, FieldDouble, "F_REF_CURRENT", "1.02", SG, 7515, FieldAlias},
          {6974, FieldDouble, "corrected_gravity", "", SG, 7515, Result},
          {7776, FieldDouble, "F_REF_ABV", "", 0, 0, Result},
          {7777, FieldDouble, "F_REF_ABW", "", 0, 0, Result}},
         {{6972, Kettlewise::ValidateBrix}, {6973, VG}, {9501, VG}, {6974, VG}},
         {6971, 6972, 6973, 6974, 7776, 7777, 9501}},
        {7418, "Tool.Dilution",
         {{6959, FieldInt, "Types", "0", 0, 0, Choice},
          {6958, FieldDouble, "F_DIL_VOLUME", "640", FlOz, 7518, 0},
          {6957, FieldDouble, "F_DIL_GRAVITY", "1.012", SG, 7515, 0},
          {6960, FieldDouble, "F_DIL_ADDED", "256", FlOz, 7518, 0},
          {6961, FieldDouble, "F_DIL_ADDED_GRAVITY", "1.008", SG, 7515, 0},
          {6962, FieldDouble, "F_DIL_TOTAL", "", FlOz, 7518, Result},
          {6963, FieldDouble, "F_DIL_RESULT", "", SG, 7515, Result}},
         {{6958, VA}, {6957, VG}, {6960, VA}, {6961, VG}, {6962, VA}, {6963, VG}},
         {6958, 6957, 6959, 6960, 6961, 6962, 6963}},
        {7416, "Tool.BoilOff",
         {{6939, FieldDouble, "F_BO_VOLUME", "768", FlOz, 7518, 0},
          {6940, FieldDouble, "F_BO_GRAVITY", "1.05", SG, 7515, 0},
          {6941, FieldDouble, "F_BO_RATE", "10", 0, 0, 0},
          {6942, FieldDouble, "F_BO_MINUTES", "60", 0, 0, 0},
          {6945, FieldDouble, "F_BO_SHRINK", "4", 0, 0, 0},
          {6943, FieldDouble, "F_BO_PER_HOUR", "", FlOz, 7518, Result},
          {6944, FieldDouble, "F_BO_TOTAL", "", FlOz, 7518, Result},
          {6946, FieldDouble, "F_BO_COOLING", "", FlOz, 7518, Result},
          {6947, FieldDouble, "F_BO_FINAL", "", FlOz, 7518, Result},
          {6948, FieldDouble, "F_BO_FINAL_GRAVITY", "", SG, 7515, Result}},
         {{6939, VA}, {6940, VG}, {6941, VP}, {6945, VP}, {6943, VA}, {6944, VA}, {6946, VA}, {6947, VA}, {6948, VG}},
         {6939, 6940, 6941, 6942, 6943, 6944, 6945, 6946, 6947, 6948}},
        {7381, "Tool.WeightVol",
         {{6830, FieldDouble, "F_WV_FULL", "112", Oz, 7517, 0},
          {6831, FieldDouble, "F_WV_EMPTY", "112", Oz, 7517, 0},
          {6832, FieldDouble, "F_WV_GRAVITY", "1", SG, 7515, 0},
          {6833, FieldDouble, "F_WV_VOLUME", "", FlOz, 7518, Result}},
         {{6830, VW}, {6831, VW}, {6832, VG}, {6833, VA}},
         {6830, 6831, 6832, 6833}},
        {7419, "Tool.HopAge",
         {{6969, FieldInt, "Storage", "0", 0, 0, Choice},
          {6964, FieldString, "F_HA_NAME", "Hops", 0, 0, 0},
          {6965, FieldDouble, "F_HA_ALPHA", "6", 0, 0, 0},
          {6966, FieldDouble, "F_HA_HSI", "25", 0, 0, 0},
          {6967, FieldDouble, "F_HA_MONTHS", "6", 0, 0, 0},
          {6968, FieldDouble, "F_HA_TEMP", "28", F, 7516, 0},
          {6970, FieldDouble, "F_HA_ALPHA_LEFT", "", 0, 0, Result}},
         {{6965, VP}, {6970, VP}},
         {6964, 6965, 6966, 6967, 6968, 6969, 6970}},
        {7417, "Tool.Attenuation",
         {{6949, FieldDouble, "F_AT_OG", "1.048", SG, 7515, 0},
          {6950, FieldDouble, "F_AT_FG", "1.01", SG, 7515, 0},
          {6951, FieldDouble, "F_AT_ABV", "", 0, 0, Result},
          {6952, FieldDouble, "F_AT_ABW", "", 0, 0, Result},
          {6953, FieldDouble, "F_AT_APPARENT", "", 0, 0, Result},
          {6954, FieldDouble, "F_AT_REAL", "", 0, 0, Result},
          {6955, FieldDouble, "F_AT_CALORIES", "", 0, 0, Result},
          {6956, FieldDouble, "F_AT_ALCOHOL_CALORIES", "", 0, 0, Result},
          {8225, FieldDouble, "F_AT_OE", "", 0, 0, Result},
          {8226, FieldDouble, "F_AT_RE", "", 0, 0, Result},
          {8227, FieldDouble, "F_AT_AE", "", 0, 0, Result}},
         {{6949, VG}, {6950, VG}},
         {6949, 6950, 6951, 6952, 6953, 6954, 6955, 6956, 8225, 8226, 8227}},
        {7390, "Tool.Carbonation",
         {{6845, FieldDouble, "F_CB_VOLUMES", "2.3", 0, 0, 0},
          {6846, FieldDouble, "F_CB_TEMP", "68", F, 7516, 0},
          {6847, FieldDouble, "F_CB_VOLUME", "640", FlOz, 7518, 0},
          {6848, FieldDouble, "F_CB_PRESSURE", "", PSI, 7522, Result},
          {6851, FieldDouble, "F_CB_KRAEUSEN", "", Oz, 7523, Result},
          {6850, FieldDouble, "F_CB_DME", "", Oz, 7523, Result},
          {6849, FieldDouble, "F_CB_CORN_SUGAR", "", Oz, 7523, Result},
          {9494, FieldDouble, "F_CB_TABLE_SUGAR", "", Oz, 7523, Result}},
         {{6845, Kettlewise::ValidateCarbVolumes}, {6846, VT}, {6847, VA}, {6848, Kettlewise::ValidatePressure},
          {6851, VW}, {6850, VW}, {6849, VW}, {9494, VW}},
         {6845, 6846, 6847, 6848, 6851, 6849, 6850, 9494}},
    };
    return tables;
}

TEST_F(ConverterTest, EachCalculatorIsRegisteredAsDescribed) {
    // The helper takes the template fields before the validators, the reverse of their order in
    // TypeTable.
    for (const TypeTable& t : Tables())
        tooltest::ExpectTypeAsDescribed(m_db, t.toolId, t.typeName, t.fields, t.templateFields, t.validators);
}

// The choices list their texts in order, from the shipped resources.
TEST_F(ConverterTest, ChoicesListTheirTextsInOrder) {
    // The texts are resource ids, placed at the index of the choice they belong to: for field
    // 8870, choice 0 is resource 8873 and choice 1 is 8874.
    struct Case {
        int toolId, fieldId;
        std::vector<int> texts;
    };
    // These four are the fields flagged Choice in the tables above. Nothing links the two lists,
    // so a new choice field needs a case here as well as its row.
    for (const Case& c : {Case{8866, 8870, {8873, 8874}}, Case{7420, 6971, {6604, 6605, 6606}},
                          Case{7418, 6959, {6593, 6594}}, Case{7419, 6969, {6598, 6599, 6600}}}) {
        const BField* f = m_db.FindSchema(c.toolId)->FieldById(c.fieldId);
        // A fatal check, since the loop below indexes both lists by the same i; a shorter choices
        // list would otherwise be read past its end.
        ASSERT_EQ(f->choices.size(), c.texts.size()) << c.fieldId;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            // Two empty texts would compare equal in the next check, so a text missing on both
            // sides would pass without this one.
            EXPECT_FALSE(f->choices[i].empty());
            EXPECT_EQ(f->choices[i], ResourceValue(c.texts[i])) << c.fieldId << " choice " << i;
        }
    }
}
}  // namespace
