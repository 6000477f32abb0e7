/*
 * Checks the water record type against a schema created for each test: first the declared columns,
 * then the values computed from the fields a test writes. Inputs go in through SetDouble and
 * results come back through GetDouble, GetStringValue or ToString, so a changed input shows at the
 * next read with no separate recalculation step. The colour range also depends on the global
 * options, which its test changes between reads. The BeerXML test comes in the other way, reading
 * a profile into a table and opening its record by id.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/WaterSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "RecordTypeFixture.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace water_test {
using namespace WaterField;
using testsupport::FieldRow;

// Type names the water record type itself here, so New(Type) makes a water. The schema goes into
// the inherited m_db, after the base fixture has done its own set-up.
class WaterTest : public RecordTypeTest {
protected:
    void SetUp() override {
        RecordTypeTest::SetUp();
        CreateWaterSchema(&m_db);
    }
};

// Among the computed columns below, the numeric ones carry both flags and the text ones only C.
constexpr int C = FieldComputed;
constexpr int S = FieldSystem;

TEST_F(WaterTest, FieldsAsDeclared) {
    // Ids are literals, so renumbering a WaterField constant cannot move the expectation with it.
    // The price default appears as 0.007812, which is 1/128 cut to six decimals.
    std::vector<FieldRow> rows = {
        {6989, FieldText, "F_W_NAME", "Water", 0, 0, 0},
        {7005, FieldDouble, "F_W_AMOUNT", "0", Unit::FlOz, 7518, FieldHasAlias},
        {7006, FieldInt, "F_W_IN_RECIPE", "0", 0, 0, FieldBoolean},
        {6990, FieldDouble, "F_W_PH", "7", 0, 0, 0},
        {6991, FieldDouble, "F_W_CALCIUM", "0", 0, 0, 0},
        {6992, FieldDouble, "F_W_MAGNESIUM", "0", 0, 0, 0},
        {6993, FieldDouble, "F_W_SODIUM", "0", 0, 0, 0},
        {6994, FieldDouble, "F_W_SULFATE", "0", 0, 0, 0},
        {6995, FieldDouble, "F_W_CHLORIDE", "0", 0, 0, 0},
        {6996, FieldDouble, "F_W_BICARBONATE", "0", 0, 0, 0},
        {6997, FieldDouble, "F_W_GYPSUM", "0", Unit::Oz, 7835, 0},
        {6998, FieldDouble, "F_W_SALT", "0", Unit::Oz, 7835, 0},
        {6999, FieldDouble, "F_W_EPSOM", "0", Unit::Oz, 7835, 0},
        {7000, FieldDouble, "F_W_CACL", "0", Unit::Oz, 7835, 0},
        {7001, FieldDouble, "F_W_BAKE", "0", Unit::Oz, 7835, 0},
        {7002, FieldDouble, "F_W_CHALK", "0", Unit::Oz, 7835, 0},
        {7003, FieldDouble, "F_W_SALT_VOLUME", "0", Unit::FlOz, 7518, 0},
        {7004, FieldText, "F_W_NOTES", "", 0, 0, 0},
        {9214, FieldDouble, "F_W_INVENTORY", "0", Unit::FlOz, 7518, FieldHasAlias},
        {9213, FieldDouble, "F_W_PRICE", "0.007812", Unit::FlOz, 7518, 0},
        {8175, FieldDouble, "F_I_COST", "", 0, 0, S | C},
        {8178, FieldDouble, "F_I_INV_VALUE", "", 0, 0, S | C},
        {8543, FieldString, "TipText", "", 0, 0, C},
        {9168, FieldDouble, "Alkalinity", "", 0, 0, S | C},
        {9169, FieldDouble, "Hardness", "", 0, 0, S | C},
        {9170, FieldDouble, "RA", "", 0, 0, S | C},
        {9171, FieldString, "Balance", "", 0, 0, C},
        {9182, FieldDouble, "SO4_Cl", "", 0, 0, S | C},
        {9184, FieldString, "Beer_Color", "", 0, 0, C},
        {8410, FieldInt, "F_I_ORDER", "0", 0, 0, 0},
        {8409, FieldInt, "Phase", "", 0, 0, S | C},
        {8179, FieldDouble, "F_I_LIB_INV", "", Unit::FlOz, 7518, S | C},
        {7670, FieldDouble, "generic_time", "", 0, 0, S | C},
        {9220, FieldDouble, "F_W_INV_AMT", "0", Unit::FlOz, 7518, FieldAlias},
        {9708, FieldInt, "HasAdditions", "", 0, 0, S | C},
        {7041, FieldDouble, "amount", "0", Unit::FlOz, 0, FieldAlias},
        {7042, FieldDouble, "display_amount", "0", Unit::FlOz, 7518, FieldWithUnits | FieldAlias},
        {7237, FieldString, "Ing Type", "", 0, 0, C},
        {8992, FieldString, "PhaseString", "", 0, 0, C},
        {9515, FieldString, "Volume", "", 0, 0, C},
        {8994, FieldString, "Color", "", 0, 0, C},
        {8990, FieldString, "Alpha", "", 0, 0, C},
        {8993, FieldString, "Origin", "", 0, 0, C},
        {7239, FieldString, "Percent", "", 0, 0, C},
        {7240, FieldString, "IBU", "", 0, 0, C},
    };
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(Type), rows)), "");
}

TEST_F(WaterTest, AlkalinityHardnessAndColourRange) {
    BData water = New(Type);
    water.SetDouble(Calcium, 50);
    water.SetDouble(Magnesium, 10);
    water.SetDouble(Bicarbonate, 122);
    // Alkalinity is 122 * 50 / 61 = 100, hardness 50 / 1.4 + 10 / 1.7 = 41.6, and residual
    // alkalinity the first less the second, 58.4.
    EXPECT_NEAR(water.GetDouble(Alkalinity), 100, 1e-9);
    EXPECT_NEAR(water.GetDouble(Hardness), 41.6, 0.01);
    EXPECT_NEAR(water.GetDouble(ResidualAlkalinity), 58.4, 0.01);
    EXPECT_EQ(water.GetStringValue(ColourRange), "10-15 SRM");
    // The conversion has to come before the rounding: 15 SRM already rounded would give 15 * 1.97
    // = 29.55 and so 30, not the 29 expected here.
    Corekit::GetOptions().SetInt(7530, Unit::EBC);
    EXPECT_EQ(water.GetStringValue(ColourRange), "20-29 EBC");

    // Back to SRM, because the option outlives the read and the ranges below are in SRM.
    Corekit::GetOptions().SetInt(7530, Unit::SRM);
    water.SetDouble(Bicarbonate, 0);
    water.SetDouble(Calcium, 100);  // RA -79.1: low end 0, high end 3.5
    EXPECT_EQ(water.GetStringValue(ColourRange), "0-4 SRM");
    water.SetDouble(Calcium, 200);  // RA -148.8: both ends 0
    EXPECT_EQ(water.GetStringValue(ColourRange), "0-0 SRM");
}

TEST_F(WaterTest, SulfateChlorideRatioText) {
    struct Case {
        double sulfate, chloride, ratio;
        int text;
    };
    // Zero chloride counts as 0.01, so 150/0 gives 15000 and 0/0 gives 0, not an infinity or NaN.
    // The rows for 2.0 and 2.01 pin an edge: exactly 2 still belongs to the lower band.
    const Case cases[] = {
        {150, 0, 15000, 9181}, {100, 50, 2.0, 9176}, {201, 100, 2.01, 9178}, {180, 10, 18, 9180},
        {30, 100, 0.3, 9172},  {50, 100, 0.5, 9173}, {70, 100, 0.7, 9174},  {100, 100, 1, 9175},
        {700, 100, 7, 9179},   {0, 0, 0, 9172},
    };
    BData water = New(Type);
    for (const Case& c : cases) {
        water.SetDouble(Sulfate, c.sulfate);
        water.SetDouble(Chloride, c.chloride);
        EXPECT_NEAR(water.GetDouble(Ratio), c.ratio, 1e-9) << c.sulfate << "/" << c.chloride;
        EXPECT_EQ(water.GetStringValue(RatioText), ResourceText(c.text)) << c.sulfate << "/" << c.chloride;
    }
}

TEST_F(WaterTest, HasAdditionsFromATenThousandthOfAnOunce) {
    BData water = New(Type);
    EXPECT_EQ(water.GetInt(HasAdditions), 0);
    // Each salt goes back to 0 before the next one; otherwise its 0.0001 would keep the flag at 1
    // and the next 0.00009 check would fail. The limit itself already counts as an addition.
    for (int salt : {Gypsum, Salt, Epsom, CalciumChloride, BakingSoda, Chalk}) {
        water.SetDouble(salt, 0.00009);
        EXPECT_EQ(water.GetInt(HasAdditions), 0) << salt;
        water.SetDouble(salt, 0.0001);
        EXPECT_EQ(water.GetInt(HasAdditions), 1) << salt;
        water.SetDouble(salt, 0);
    }
}

TEST_F(WaterTest, NewProfileAndItsGenericColumns) {
    BData water = New(Type);
    EXPECT_EQ(water.GetInt(GenericId::Phase), 2000);
    EXPECT_EQ(water.GetStringValue(GenericId::TypeText), ResourceText(6641));
    EXPECT_EQ(water.GetStringValue(GenericId::Colour), "-");
    EXPECT_EQ(water.GetDouble(GenericId::Time), 0);
    wxString price;
    water.ToString(Price, price, TextWithUnits);
    EXPECT_TRUE(price.StartsWith("1.00") && price.EndsWith("/gal")) << price;  // 1 per US gallon
    water.SetDouble(Amount, 256);
    water.SetDouble(Inventory, 640);
    // At 1/128 per fl oz, 256 costs 2 and a stock of 640 is worth 5. The shortened 0.007812 would
    // give 1.999872 and miss the 1e-9 tolerance.
    EXPECT_NEAR(water.GetDouble(GenericId::Cost), 2, 1e-9);
    EXPECT_NEAR(water.GetDouble(GenericId::InventoryValue), 5, 1e-9);
    EXPECT_EQ(water.GetDouble(GenericId::Amount), 256);
}

TEST_F(WaterTest, BeerXmlProfile) {
    const BData table = ReadBeerXml(Type, R"(<WATERS><WATER><NAME>Burton</NAME><VERSION>1</VERSION>
<AMOUNT>20</AMOUNT><CALCIUM>295</CALCIUM><BICARBONATE>300</BICARBONATE><SULFATE>725</SULFATE>
<CHLORIDE>25</CHLORIDE><SODIUM>55</SODIUM><MAGNESIUM>45</MAGNESIUM><PH>8.0</PH>
<NOTES>Hard water</NOTES><DISPLAY_AMOUNT>20 L</DISPLAY_AMOUNT></WATER></WATERS>)",
                                    "WATERS");
    ASSERT_EQ(table.TableSize(), 1);
    // The table hands out record ids, so the row is opened as a record of m_db before its fields
    // are read.
    BData water(&m_db, table.TableGetAt(0));
    EXPECT_EQ(water.GetStringValue(Name), "Burton");
    // 20 litres are 676.28 fl oz, the unit the amount is stored in.
    EXPECT_NEAR(water.GetDouble(Amount), 676.3, 0.05);
    const std::pair<int, double> values[] = {{Calcium, 295}, {Bicarbonate, 300}, {Sulfate, 725}, {Chloride, 25},
                                             {Sodium, 55},   {Magnesium, 45},    {Ph, 8}};
    for (const auto& [id, value] : values) EXPECT_EQ(water.GetDouble(id), value) << id;
    EXPECT_EQ(water.GetStringValue(Notes), "Hard water");
    EXPECT_EQ(water.GetStringValue(RatioText), ResourceText(9181));  // 29 is off the scale
    // The computed columns must be finite for an imported profile too, costs included, though the
    // XML names no price.
    for (int id : {Alkalinity, Hardness, ResidualAlkalinity, Ratio, GenericId::Cost, GenericId::InventoryValue,
                   GenericId::LibraryInventory})
        EXPECT_TRUE(std::isfinite(water.GetDouble(id))) << id;
}
}  // namespace
