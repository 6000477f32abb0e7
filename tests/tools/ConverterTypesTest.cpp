/*
 * Checks the unit converters' registered types against hand-written tables, then the list of
 * builders that registers them. A converter stores one value, in its first field, and its other
 * fields are aliases that show that value in other units; the tables and checks rest on this
 * pattern. The fixture has already run the builders on m_db, so a test that needs to see one
 * builder's effect alone, or a second document, makes its own BDb. The last test takes a snapshot,
 * registers everything again and compares pointers as well as counts.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "brewing/Kettlewise.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"
#include "tools/ToolIds.h"

// The converters' record types against their description written out by hand: type ids and
// names, each field's id, name, default, internal unit and class, the unit an alias shows, the
// validator, and the fields the template lists in order.
namespace converter_types_test {
using testsupport::FieldRow;
using testsupport::JoinedLines;

// In each table the first row is HasAlias and the rest are Alias.
constexpr BFieldFlags HasAlias = FieldHasAlias, Alias = FieldAlias;

// Kept apart from FieldRow because an alias has two units: its row gives the internal one, shared
// with the stored field, and this gives the one it shows. Field 6893 has 2 in its row and 1 here.
struct ShownUnit {
    int fieldId;
    int unit;  // what the field shows: the stored unit for the stored field
};

// The unit class and validator stand once per converter, since the stored field and its aliases
// must agree on both.
struct ConverterTable {
    int toolId;
    const char* typeName;
    int unitClass;
    BFieldValidator validator;
    std::vector<FieldRow> fields;  // registration order
    // The test walks this list, not the rows, to check units, class, validator and alias source. A
    // field added to the rows alone would miss those checks.
    std::vector<ShownUnit> units;
    std::vector<int> templateFields;
};

// An alias row repeats the stored field's default in the stored unit, not converted: the gallons
// field has "32", meaning 32 fluid ounces, which is 0.25 gallon.
const std::vector<ConverterTable>& Tables() {
    static const std::vector<ConverterTable> tables = {
        {7408, "Tool.Temperature", 1, Kettlewise::ValidateTemperature,
         {{6894, FieldDouble, "F_CONV_FAHRENHEIT", "70", 2, 0, HasAlias},
          {6893, FieldDouble, "F_CONV_CELSIUS", "70", 2, 0, Alias},
          {6895, FieldDouble, "F_CONV_KELVIN", "70", 2, 0, Alias}},
         {{6894, 2}, {6893, 1}, {6895, 40}},
         {6894, 6893, 6895}},
        {7409, "Tool.SpecificGravity", 4, Kettlewise::ValidateGravity,
         {{6896, FieldDouble, "F_CONV_SG", "1.04", 3, 0, HasAlias},
          {6897, FieldDouble, "F_CONV_PLATO", "1.04", 3, 0, Alias}},
         {{6896, 3}, {6897, 4}},
         {6896, 6897}},
        {7410, "Tool.Pressure", 2, Kettlewise::ValidatePressure,
         {{6898, FieldDouble, "F_CONV_PSI", "12", 5, 0, HasAlias},
          {6899, FieldDouble, "F_CONV_KPA", "12", 5, 0, Alias},
          {6900, FieldDouble, "F_CONV_BAR", "12", 5, 0, Alias},
          {6901, FieldDouble, "F_CONV_ATM", "12", 5, 0, Alias}},
         {{6898, 5}, {6899, 6}, {6900, 37}, {6901, 38}},
         {6898, 6899, 6900, 6901}},
        {7411, "Tool.Weight", 16, Kettlewise::ValidateWeight,
         {{6902, FieldDouble, "F_CONV_OZ", "10", 9, 0, HasAlias},
          {6903, FieldDouble, "F_CONV_LB", "10", 9, 0, Alias},
          {6904, FieldDouble, "F_CONV_G", "10", 9, 0, Alias},
          {6905, FieldDouble, "F_CONV_KG", "10", 9, 0, Alias}},
         {{6902, 9}, {6903, 8}, {6904, 10}, {6905, 7}},
         {6902, 6903, 6904, 6905}},
        {7412, "Tool.Volume", 32, Kettlewise::ValidateAmount,
         {{6906, FieldDouble, "F_CONV_FL_OZ", "32", 39, 0, HasAlias},
          {6907, FieldDouble, "F_CONV_CUP", "32", 39, 0, Alias},
          {6908, FieldDouble, "F_CONV_12OZ", "32", 39, 0, Alias},
          {6909, FieldDouble, "F_CONV_PT", "32", 39, 0, Alias},
          {6919, FieldDouble, "F_CONV_22OZ", "32", 39, 0, Alias},
          {6910, FieldDouble, "F_CONV_QT", "32", 39, 0, Alias},
          {6911, FieldDouble, "F_CONV_GAL", "32", 39, 0, Alias},
          {6912, FieldDouble, "F_CONV_BARREL", "32", 39, 0, Alias},
          {6913, FieldDouble, "F_CONV_ML", "32", 39, 0, Alias},
          {6914, FieldDouble, "F_CONV_L", "32", 39, 0, Alias},
          {9489, FieldDouble, "F_CONV_TSP", "32", 39, 0, Alias},
          {9490, FieldDouble, "F_CONV_TBSP", "32", 39, 0, Alias},
          {9491, FieldDouble, "F_CONV_375ML", "32", 39, 0, Alias},
          {9492, FieldDouble, "F_CONV_750ML", "32", 39, 0, Alias},
          {6915, FieldDouble, "F_CONV_IMP_OZ", "32", 39, 0, Alias},
          {6920, FieldDouble, "F_CONV_IMP_PT", "32", 39, 0, Alias},
          {6916, FieldDouble, "F_CONV_IMP_QT", "32", 39, 0, Alias},
          {6917, FieldDouble, "F_CONV_IMP_GAL", "32", 39, 0, Alias},
          {6918, FieldDouble, "F_CONV_IMP_BARREL", "32", 39, 0, Alias}},
         {{6906, 39}, {6907, 11}, {6908, 17}, {6909, 12}, {6919, 36}, {6910, 13}, {6911, 14}, {6912, 28},
          {6913, 15}, {6914, 16}, {9489, 34}, {9490, 35}, {9491, 43}, {9492, 44}, {6915, 23}, {6920, 24},
          {6916, 25}, {6917, 26}, {6918, 27}},
         {6906, 6907, 6908, 6909, 6919, 6910, 6911, 6912, 6913, 6914, 6915, 6920, 6916, 6917, 6918, 9489, 9490,
          9491, 9492}},
    };
    return tables;
}

using tooltest::TemplateFields;

TEST_F(ConverterTest, EachConverterIsRegisteredAsDescribed) {
    for (const ConverterTable& t : Tables()) {
        // Names the converter in any failure below, where the messages give just a field id.
        SCOPED_TRACE(t.typeName);
        const BSchema* schema = m_db.FindSchema(t.toolId);
        ASSERT_NE(schema, nullptr);
        EXPECT_EQ(schema->GetName(), t.typeName);
        // An empty text means the schema agrees with the rows; otherwise the failure prints the
        // text itself.
        EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(*schema, t.fields)), "");
        // Relies on the stored field being the first row of its table.
        const int stored = t.fields.front().id;
        for (const ShownUnit& u : t.units) {
            const BField* f = schema->FindField(u.fieldId);
            ASSERT_NE(f, nullptr) << u.fieldId;
            // Asks a new record for the unit shown, as the internal unit in the row is the same
            // for the whole converter.
            EXPECT_EQ(BData(&m_db, m_db.NewRecordById(t.toolId)).GetUnitType(u.fieldId), u.unit) << u.fieldId;
            EXPECT_EQ(f->unitKind, t.unitClass) << u.fieldId;
            EXPECT_EQ(f->validator, t.validator) << u.fieldId;
            // The stored field is the source itself, so the link is checked for aliases alone:
            // 6893 and 6895 must both point to 6894.
            if (u.fieldId != stored) {
                EXPECT_EQ(f->aliasSourceId, stored) << u.fieldId;
            }
            // Calculator results carry this flag; a converter's fields must not, because they show
            // one stored value.
            EXPECT_EQ(f->flags & FieldComputed, 0) << "nothing is computed into a stored result";
        }
        // Compares whole vectors, so order counts: 9489 to 9492 are registered before 6915 but
        // come last in the template.
        EXPECT_EQ(TemplateFields(*schema, t.toolId), t.templateFields);
    }
}

// The document calls the list in its order; every slot has its builder, and each registers its
// own slot's type alone.
TEST_F(ConverterTest, TheBuilderListRegistersEachSlotsTypeInTheDocumentsOrder) {
    // The ids are not sorted: 7377 follows 7412, and 9840 comes before 9654. A new tool goes at
    // its place in the list, not at its place by number.
    const int order[] = {7408, 7409, 7410, 7411, 7412, 7377, 7381, 7389, 7390, 7414, 7415, 7416, 7417,
                         7418, 7419, 7420, 7701, 7738, 7760, 7820, 8866, 9243, 9593, 9840, 9654};
    // Must be fatal, because order is indexed by the slot number below.
    ASSERT_EQ(ToolBuilders().size(), std::size(order));
    for (size_t i = 0; i < ToolBuilders().size(); ++i) {
        const ToolSlot& slot = ToolBuilders()[i];
        EXPECT_EQ(slot.toolId, order[i]) << i;
        // The fixture skips a slot without a builder, so an empty slot would go unnoticed there;
        // here it stops the test before the call.
        ASSERT_NE(slot.build, nullptr) << i;
        // A new database for each slot, since m_db already holds the types and could not show
        // which builder added which.
        BDb db;
        slot.build(&db);
        // Each builder is tested against all 25 ids: its own must be present and the other 24
        // absent.
        for (int id : order) EXPECT_EQ(db.HasSchema(id), id == slot.toolId) << "slot " << i << ", type " << id;
    }
}

// A second registration (a second document in one process, or a builder called again) leaves
// the registered types, their fields and the shared templates as they were.
TEST_F(ConverterTest, RegisteringTwiceChangesNothing) {
    // The pointers are kept to compare identity: a schema, template or field list rebuilt with
    // equal contents at another address would count as a change.
    struct Seen {
        const BSchema* schema;
        int fieldCount;
        const SDialogTemplate* page;
        const int* fieldList;
    };
    std::map<int, Seen> before;
    for (const ConverterTable& t : Tables()) {
        const BSchema* schema = m_db.FindSchema(t.toolId);
        ASSERT_NE(schema, nullptr);
        const SDialogTemplate* page = schema->GetDialogTemplate(t.toolId);
        before[t.toolId] = {schema, schema->GetFieldCount(), page, page ? page->fieldList : nullptr};
    }
    // A record made before the second registration, to show that live data still works with its
    // schema afterwards.
    BData kept = New(ToolId::Volume);
    kept.SetDouble(ConverterField::FluidOunces, 640);
    // First case: the builders run again on the database they have already filled.
    for (const ToolSlot& slot : ToolBuilders())
        if (slot.build) slot.build(&m_db);
    // Second case: another database in the same process, as a second document would have.
    BDb second;
    for (const ToolSlot& slot : ToolBuilders())
        if (slot.build) slot.build(&second);
    for (const auto& [id, seen] : before) {
        SCOPED_TRACE(id);
        const BSchema* schema = m_db.FindSchema(id);
        EXPECT_EQ(schema, seen.schema);
        EXPECT_EQ(schema->GetFieldCount(), seen.fieldCount);
        EXPECT_EQ(schema->GetDialogTemplate(id), seen.page);
        EXPECT_EQ(seen.page->fieldList, seen.fieldList);
        // The second database is compared by template alone; its schemas are not required to be
        // the same objects as the first's.
        EXPECT_EQ(second.FindSchema(id)->GetDialogTemplate(id), seen.page) << "one template per id in the process";
    }
    // 640 fluid ounces at 128 to the US gallon are 5, read through the alias, so both the stored
    // value and the conversion have survived.
    EXPECT_DOUBLE_EQ(kept.GetDisplayValue(ConverterField::Gallons), 5.0);
}
}  // namespace
