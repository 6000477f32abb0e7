/*
 * Holds the expected layout of three calculator types as literal tables and compares each with the
 * type registered in the fixture's database. The single test hands each table to the shared
 * helper, which finds the schema by tool id and compares name, fields and template list. Ids are
 * plain numbers here, so a changed id in the code shows up as a difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

// The wine and mead calculators' record types against their description written out by hand:
// fields in registration order with names, defaults, units and display options, and the
// fields each template lists.
namespace wine_calculator_types_test {
using testsupport::FieldRow;

// Flags of the result fields. Their rows have an empty default, while the input rows give one.
constexpr BFieldFlags Computed = FieldComputed | FieldSystem;
// Unit ids for the fifth column of the rows; a field without a unit has 0 there.
constexpr int FlOz = 39, SG = 3, Oz = 9, Brix = 31;

// The tool id serves twice: it finds the schema and also the template whose fields are compared.
struct TypeTable {
    int toolId;
    const char* typeName;
    std::vector<FieldRow> fields;
    // Compared as a whole list, so order and repeats count: 9599 stands twice in the mead list,
    // and the sulfite list starts with 9648 although 9649 is registered first.
    std::vector<int> templateFields;
};

const std::vector<TypeTable>& Tables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<TypeTable> tables = {
        {9840, "Tool.Backsweeten",
         {{9833, FieldDouble, "F_BT_VOLUME", "640", FlOz, 7518, 0},
          {9834, FieldDouble, "F_BT_CURRENT", "1.015", SG, 7515, 0},
          {9837, FieldDouble, "F_BT_TARGET", "1.025", SG, 7515, 0},
          {9836, FieldDouble, "F_BT_CONTENT", "82.5", Brix, 0, 0},
          {9835, FieldInt, "F_BT_AGENT", "0", 0, 0, FieldChoice},
          {9838, FieldDouble, "F_BT_AGENT_VOL", "", FlOz, 7518, Computed},
          {9839, FieldDouble, "F_BT_AGENT_WT", "", Oz, 7517, Computed}},
         {9833, 9834, 9837, 9835, 9836, 9838, 9839}},
        {9654, "Tool.Sulfite",
         {{9649, FieldDouble, "F_SO_VOLUME", "640", FlOz, 7518, 0},
          {9648, FieldDouble, "F_SO_PH", "3.4", 0, 0, 0},
          {9650, FieldDouble, "F_SO_FREE", "0", 0, 0, 0},
          {9651, FieldDouble, "F_SO_TARGET", "30", 0, 0, 0},
          {9653, FieldDouble, "F_SO_GRAMS", "", 0, 0, Computed},
          {9656, FieldDouble, "F_SO_SORBATE", "", 0, 0, Computed},
          {9652, FieldDouble, "F_SO_FOR_PH", "", 0, 0, Computed}},
         {9648, 9649, 9650, 9651, 9653, 9652, 9656}},
        {9593, "Tool.Mead",
         {{9595, FieldDouble, "F_MT_OG", "1.09", SG, 7515, 0},
          {9596, FieldDouble, "F_MT_VOLUME", "640", FlOz, 7518, 0},
          {9594, FieldInt, "F_MT_METHOD", "0", 0, 0, FieldChoice},
          {9597, FieldInt, "F_MT_YEAST_FACTOR", "0", 0, 0, FieldChoice},
          {9598, FieldDouble, "F_MT_DRY_YEAST", "5", 0, 0, 0},
          {9626, FieldDouble, "F_MT_DRY_NEEDED", "", 0, 0, Computed},
          {9599, FieldDouble, "F_MT_REHYDRATION", "", 0, 0, Computed},
          {9615, FieldDouble, "F_MT_WATER", "", FlOz, 7534, Computed | FieldWithUnits},
          {9600, FieldDouble, "F_MT_TOTAL_ORGANIC", "", 0, 0, Computed},
          {9601, FieldDouble, "F_MT_TOTAL_INORGANIC", "", 0, 0, Computed},
          {9603, FieldDouble, "F_MT_ADD_INORGANIC", "", 0, 0, Computed},
          {9602, FieldDouble, "F_MT_ADD_ORGANIC", "", 0, 0, Computed},
          {9646, FieldDouble, "F_MT_SHARE", "100", 0, 0, 0},
          {9604, FieldString, "Rehydration", "", 0, 0, Computed},
          {9606, FieldString, "Nutrients", "", 0, 0, Computed}},
         {9594, 9626, 9598, 9599, 9595, 9596, 9597, 9599, 9615, 9600, 9601, 9602, 9603, 9604, 9606, 9646}},
    };
    return tables;
}

TEST_F(ConverterTest, EachWineCalculatorIsRegisteredAsDescribed) {
    // No validators are passed, so the helper stops after the template list and leaves them
    // unchecked. A type that is not found ends only its own helper call; the loop goes on to the
    // next table.
    for (const TypeTable& t : Tables())
        tooltest::ExpectTypeAsDescribed(m_db, t.toolId, t.typeName, t.fields, t.templateFields);
}

}  // namespace
