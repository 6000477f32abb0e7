/*
 * Holds a hand-written table for each mash and water record type and compares the registered types
 * with it. Tables() builds the tables once; most are literal rows, while WaterProfile() assembles
 * its own in loops because its ions and salts repeat in groups of six. The first test passes each
 * table to tooltest::ExpectTypeAsDescribed with the fixture's database, and the second checks the
 * choice fields' texts by position. Ids and defaults are literals here, so a deliberate change to
 * a registration has to be made in these tables as well.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BSchema.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

// The mash and water calculators' record types against their description written out by hand:
// each field's id in registration order, kind, element name, default, internal unit and display
// option, the validator, and the fields the template lists.
namespace mash_water_types_test {
using testsupport::FieldRow;

// Result marks calculated fields that also carry the system flag. Two of the water profile's
// texts, 9207 and 9205, have FieldComputed alone and so do not use it.
constexpr BFieldFlags Result = FieldComputed | FieldSystem, Choice = FieldChoice;
constexpr int F = 2, FlOz = 39, Oz = 9;
// Ids of the options that choose the display unit, as opposed to the internal units above. A 0 in
// either column of a row means the field has none.
constexpr int Temp = 7516, Weight = 7517, Volume = 7518, MashVolume = 7519, SaltWeight = 7835;

struct TypeTable {
    int toolId;
    const char* typeName;
    std::vector<FieldRow> fields;
    std::vector<tooltest::Checked> validators;  // every field not listed has none
    // Written apart from fields because the order can differ: infusion has 6843 before 6837 here
    // and after it there.
    std::vector<int> templateFields;
};

const auto VT = Kettlewise::ValidateTemperature;
// Validators belong to some computed fields too, such as the decoction's 6927, where
// MashCalculatorsTest expects a negative volume to be flagged.
const auto VA = Kettlewise::ValidateAmount;
const auto VW = Kettlewise::ValidateWeight;
const auto VF = Kettlewise::ValidateFraction;
const auto VI = Kettlewise::ValidateWaterIon;

// Both ends are included: Range(7795, 7800) gives six ids. A first above last gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The water profile's many ion and salt fields, by their element names' prefixes.
TypeTable WaterProfile() {
    // Only the five leading fields are literal. What follows is appended in registration order, so
    // the calls below must not be sorted by id.
    TypeTable t{7820, "Tool.WaterProfile",
                {{7792, FieldDouble, "F_WP_SOURCE_VOLUME", "640", FlOz, Volume, 0},
                 {7793, FieldDouble, "F_WP_DILUTION_VOLUME", "0", FlOz, Volume, 0},
                 {7791, FieldString, "F_WP_TARGET_NAME", "", 0, 0, 0},
                 {7846, FieldString, "F_WP_DILUTION_NAME", "", 0, 0, 0},
                 {7801, FieldString, "F_WP_SOURCE_NAME", "", 0, 0, 0}},
                {{7792, VA}, {7793, VA}},
                {}};
    // A deque keeps its elements in place when it grows at the end, so earlier c_str() pointers
    // stay valid; a vector would move the strings when it reallocates. It is static because the
    // rows outlive this call inside Tables().
    static std::deque<std::string> keep;  // the names the rows point at
    const char* ions[] = {"CA", "MG", "NA", "SO4", "CL", "HCO3"};
    // Gives six consecutive ids in the order of ions: first 7795 with "SRC" and i = 3 makes 7798,
    // F_WP_SRC_SO4.
    auto addIons = [&](int first, const char* prefix, BFieldFlags flags) {
        for (int i = 0; i < 6; ++i) {
            keep.push_back(std::string("F_WP_") + prefix + "_" + ions[i]);
            t.fields.push_back({first + i, FieldDouble, keep.back().c_str(), "0", 0, 0, flags});
        }
    };
    addIons(7795, "SRC", 0);
    addIons(7785, "TGT", 0);
    addIons(7840, "DIL", 0);
    t.fields.push_back({9747, FieldInt, "F_WP_NO_CHALK", "0", 0, 0, FieldBoolean});
    const char* salts[] = {"GYPSUM", "SALT", "EPSOM", "CACL", "SODA", "CHALK"};
    for (int i = 0; i < 6; ++i) {
        keep.push_back(std::string("F_WP_") + salts[i]);
        t.fields.push_back({7779 + i, FieldDouble, keep.back().c_str(), "0", Oz, SaltWeight, 0});
    }
    // These two computed groups get the default "0" from addIons, unlike the other computed
    // fields, whose default is empty.
    addIons(7814, "RES", Result);
    addIons(7827, "DIF", Result);
    // The two ions each salt supplies, row for row in the order of salts; reordering one array
    // without the other pairs names with the wrong ids.
    const char* carried[6][2] = {{"CA", "SO4"}, {"NA", "CL"},   {"MG", "SO4"},
                                 {"CA", "CL"},  {"NA", "HCO3"}, {"CA", "HCO3"}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j) {
            keep.push_back(std::string("F_WP_") + salts[i] + "_" + carried[i][j]);
            // Two ids per salt: EPSOM is i = 2, so its SO4 at j = 1 is 7802 + 4 + 1 = 7807. The
            // last is 7813, just before the result ions at 7814.
            t.fields.push_back({7802 + 2 * i + j, FieldDouble, keep.back().c_str(), "", 0, 0, Result});
        }
    t.fields.push_back({9202, FieldDouble, "Alkalinity", "", 0, 0, Result});
    t.fields.push_back({9203, FieldDouble, "Hardness", "", 0, 0, Result});
    t.fields.push_back({9204, FieldDouble, "RA", "", 0, 0, Result});
    t.fields.push_back({9207, FieldString, "Balance", "", 0, 0, FieldComputed});
    t.fields.push_back({9206, FieldDouble, "Ratio", "", 0, 0, Result});
    t.fields.push_back({9205, FieldString, "Colour Range", "", 0, 0, FieldComputed});
    // Only the source and result ions have the ion validator; the target, dilution and difference
    // ions are expected to have none.
    for (int id : Range(7795, 7800)) t.validators.push_back({id, VI});
    for (int id : Range(7814, 7819)) t.validators.push_back({id, VI});
    // The first range spans two groups, the salts 7779 to 7784 and the target ions 7785 to 7790.
    for (auto range : {Range(7779, 7790), Range(7840, 7845), Range(7795, 7800), Range(7827, 7832)})
        t.templateFields.insert(t.templateFields.end(), range.begin(), range.end());
    for (int id : {7791, 7801, 7846, 7793, 7792}) t.templateFields.push_back(id);
    // 7802 to 7819 covers the twelve salt and ion pairs and the six result ions. With the flag
    // below, the template comes to 60 ids, one for each of the 60 fields; a new field needs adding
    // to both lists.
    for (auto range : {Range(7802, 7819), Range(9202, 9207)})
        t.templateFields.insert(t.templateFields.end(), range.begin(), range.end());
    t.templateFields.push_back(9747);
    return t;
}

// Defaults are text in internal units: the infusion's 320 fl oz and 144 oz are 10 qt and 9 lb, the
// 1.1111 qt/lb that MashCalculatorsTest expects from an untouched record. The water needed
// template is spelled out because 7760, in the middle of its ids, is the tool itself.
const std::vector<TypeTable>& Tables() {
    static const std::vector<TypeTable> tables = {
        {7389, "Tool.Infusion",
         {{6834, FieldInt, "Calc", "0", 0, 0, Choice},
          {6835, FieldDouble, "F_INF_TARGET", "152", F, Temp, 0},
          {6836, FieldDouble, "F_INF_WATER", "320", FlOz, MashVolume, 0},
          {6838, FieldDouble, "F_INF_MASH_WATER", "0", FlOz, MashVolume, 0},
          {6839, FieldDouble, "F_INF_GRAIN", "144", Oz, Weight, 0},
          {6840, FieldDouble, "F_INF_GRAIN_TEMP", "112", F, Temp, 0},
          {6841, FieldDouble, "F_INF_TUN", "144", Oz, Weight, 0},
          {6842, FieldDouble, "F_INF_TUN_HEAT", "0.3", 0, 0, 0},
          {6837, FieldDouble, "F_INF_TOTAL", "", FlOz, MashVolume, Result},
          {6843, FieldDouble, "F_INF_WATER_TEMP", "", F, Temp, Result},
          {6844, FieldDouble, "F_INF_THICKNESS", "", 0, 0, Result}},
         {{6835, VT}, {6836, VA}, {6838, VA}, {6839, VW}, {6840, VT}, {6841, VW}, {6842, VF}, {6837, VA}, {6843, VT}},
         {6834, 6835, 6836, 6838, 6839, 6840, 6841, 6842, 6843, 6837, 6844}},
        {7415, "Tool.MashAdjust",
         {{6930, FieldDouble, "F_MA_WATER", "320", FlOz, MashVolume, 0},
          {6931, FieldDouble, "F_MA_GRAIN", "144", Oz, Weight, 0},
          {6932, FieldDouble, "F_MA_MASH_TEMP", "152", F, Temp, 0},
          {6933, FieldDouble, "F_MA_TUN", "160", Oz, Weight, 0},
          {6934, FieldDouble, "F_MA_TUN_HEAT", "0.3", 0, 0, 0},
          {6935, FieldDouble, "F_MA_TARGET", "154", F, Temp, 0},
          {6936, FieldDouble, "F_MA_WATER_TEMP", "212", F, Temp, 0},
          {6937, FieldDouble, "F_MA_ADDED", "", FlOz, MashVolume, Result},
          {6938, FieldDouble, "F_MA_THICKNESS", "", 0, 0, Result}},
         {{6930, VA}, {6931, VW}, {6932, VT}, {6933, VW}, {6934, VF}, {6935, VT}, {6936, VT}, {6937, VA}},
         Range(6930, 6938)},
        {7414, "Tool.Decoction",
         {{6921, FieldDouble, "F_DEC_TARGET", "154", F, Temp, 0},
          {6922, FieldDouble, "F_DEC_WATER", "320", FlOz, MashVolume, 0},
          {6923, FieldDouble, "F_DEC_GRAIN", "144", Oz, Weight, 0},
          {6924, FieldDouble, "F_DEC_MASH_TEMP", "112", F, Temp, 0},
          {6925, FieldDouble, "F_DEC_TUN", "144", Oz, Weight, 0},
          {6929, FieldDouble, "F_DEC_TUN_HEAT", "0.18", 0, 0, 0},
          {6926, FieldDouble, "F_DEC_BOIL_TEMP", "212", F, Temp, 0},
          {6927, FieldDouble, "F_DEC_PULLED", "", FlOz, MashVolume, Result},
          {6928, FieldDouble, "F_DEC_THICKNESS", "", 0, 0, Result}},
         {{6921, VT}, {6922, VA}, {6923, VW}, {6924, VT}, {6925, VW}, {6929, VF}, {6926, VT}, {6927, VA}},
         {6921, 6922, 6923, 6924, 6925, 6929, 6926, 6927, 6928}},
        {7760, "Tool.WaterNeeded",
         {{7744, FieldDouble, "F_WN_MASH_WATER", "384", FlOz, Volume, 0},
          {7747, FieldDouble, "F_WN_TUN_LOSS", "32", FlOz, Volume, 0},
          {7748, FieldDouble, "F_WN_EXTRA_MASH", "0", FlOz, Volume, 0},
          {7751, FieldDouble, "F_WN_BOIL_OFF", "96", FlOz, Volume, 0},
          {7752, FieldDouble, "F_WN_KETTLE_LOSS", "64", FlOz, Volume, 0},
          {7755, FieldDouble, "F_WN_TOP_UP", "0", FlOz, Volume, 0},
          {7756, FieldDouble, "F_WN_BATCH", "640", FlOz, Volume, 0},
          {7757, FieldDouble, "F_WN_FERMENTER_LOSS", "64", FlOz, Volume, 0},
          {7745, FieldDouble, "F_WN_GRAIN", "128", Oz, Weight, 0},
          {7743, FieldInt, "F_WN_BREW_TYPE", "0", 0, 0, Choice},
          {7754, FieldDouble, "F_WN_SHRINK_PERCENT", "4", 0, 0, 0},
          {7746, FieldDouble, "F_WN_ABSORBED", "", FlOz, Volume, Result},
          {7749, FieldDouble, "F_WN_SPARGE", "", FlOz, Volume, Result},
          {7750, FieldDouble, "F_WN_PRE_BOIL", "", FlOz, Volume, Result},
          {7753, FieldDouble, "F_WN_SHRINKAGE", "", FlOz, Volume, Result},
          {7758, FieldDouble, "F_WN_AFTER_LOSS", "", FlOz, Volume, Result},
          {7759, FieldDouble, "F_WN_TOTAL", "", FlOz, Volume, Result},
          {7761, FieldDouble, "F_WN_BOIL_OFF_PERCENT", "", 0, 0, Result}},
         {{7744, VA}, {7747, VA}, {7748, VA}, {7751, VA}, {7752, VA}, {7755, VA}, {7756, VA}, {7757, VA}, {7745, VW}},
         {7743, 7744, 7745, 7746, 7747, 7748, 7749, 7750, 7751, 7752, 7753, 7755, 7756, 7757, 7758, 7759, 7754, 7761}},
        WaterProfile(),
        {9243, "Tool.MashPh",
         {{9230, FieldDouble, "F_PH_NO_ACID", "5.6", 0, 0, 0},
          {9240, FieldDouble, "F_PH_MASH_WATER", "384", FlOz, MashVolume, 0},
          {9261, FieldDouble, "F_PH_SPARGE_WATER", "384", FlOz, MashVolume, 0},
          {9251, FieldDouble, "F_PH_GRAIN", "160", Oz, Weight, 0},
          {9229, FieldDouble, "F_PH_BICARBONATE", "0", 0, 0, 0},
          {9437, FieldDouble, "F_PH_SPARGE_PH", "7.5", 0, 0, 0},
          {9233, FieldDouble, "F_PH_TARGET", "5.3", 0, 0, 0},
          {9234, FieldInt, "F_PH_ACID", "0", 0, 0, Choice},
          {10013, FieldInt, "F_PH_MODEL", "0", 0, 0, Choice},
          {9235, FieldDouble, "F_PH_STRENGTH", "88", 0, 0, 0},
          {9236, FieldString, "Mash Acid", "", 0, 0, Result},
          {9262, FieldString, "Sparge Acid", "", 0, 0, Result}},
         {{9229, VI}},
         {9230, 9229, 9437, 9233, 10013, 9234, 9235, 9236, 9240, 9251, 9262, 9261}},
    };
    return tables;
}

TEST_F(ConverterTest, EachMashAndWaterCalculatorIsRegisteredAsDescribed) {
    for (const TypeTable& t : Tables())
        tooltest::ExpectTypeAsDescribed(m_db, t.toolId, t.typeName, t.fields, t.templateFields, t.validators);
}

// The acid and model choices are the recipe's and the equipment's lists; the brew types the
// first three recipe types.
TEST_F(ConverterTest, MashAndWaterChoicesListTheirTextsInOrder) {
    struct Case {
        int toolId, fieldId;
        std::vector<int> texts;
    };
    for (const Case& c : {Case{7389, 6834, {6530, 6531}}, Case{7760, 7743, {6716, 6717, 6718}},
                          Case{9243, 9234, {9285, 9238, 9383, 9239}}, Case{9243, 10013, {10014, 10015}}}) {
        const BField* f = m_db.FindSchema(c.toolId)->FieldById(c.fieldId);
        // Stops the test on a different count, since the loop indexes choices by the length of
        // texts and could run past its end.
        ASSERT_EQ(f->choices.size(), c.texts.size()) << c.fieldId;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            // Two empty strings would compare equal below, so a text missing on both sides has to
            // fail here.
            EXPECT_FALSE(f->choices[i].empty());
            EXPECT_EQ(f->choices[i], ResourceValue(c.texts[i])) << c.fieldId << " choice " << i;
        }
    }
}
}  // namespace
