/*
 * Checks the misc record type of a brewing database: its declared fields, the values it computes
 * and its reading of BeerXML. The fixture registers the schema, and most tests then build a record
 * from name, kind, amount and unit, change stored fields and read computed ones back. No
 * recalculation call comes in between, so a computed field has to follow the stored fields by the
 * time it is read. The amount is a bare number in whatever unit the record names, which is why
 * many cases turn on the unit.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/MiscSchema.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Units.h"
#include "RecordTypeFixture.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace misc_test {
using namespace MiscField;
using testsupport::FieldRow;

// Googletest makes a new fixture object for each test, so each one starts with its own m_db and no
// misc left over from another.
class MiscTest : public RecordTypeTest {
protected:
    // The base must run first: it sets up the shipped options and resources, from which the schema
    // takes field names and default texts.
    void SetUp() override {
        RecordTypeTest::SetUp();
        CreateMiscSchema(&m_db);
    }
    // Amount is meant in the unit given by unitChoice; setting Units afterwards relabels the
    // number and does not convert it. Use, Time and WaterVolume keep their defaults, so a test
    // that depends on them sets them itself.
    BData Misc(const wxString& name, int kind, double amount, int unitChoice) {
        BData misc = New(Type);
        misc.SetString(Name, name);
        misc.SetInt(Kind, kind);
        misc.SetDouble(Amount, amount);
        misc.SetInt(Units, unitChoice);
        return misc;
    }
};

// Both helpers take the record by value, so the temporary that Misc() returns can be passed
// straight in.
double Grams(BData misc) { return MiscAmountGrams(misc); }
double FlOz(BData misc) { return MiscAmountFlOz(misc); }

// Short names for the two flags that recur most in the table below, to keep each row on one line.
constexpr int C = FieldComputed;
constexpr int A = FieldAlias;

TEST_F(MiscTest, FieldsAsDeclared) {
    // Alias rows repeat the default of the stored field behind them: batch_size has 640 like
    // F_M_BATCH_SIZE, display_amount has 1 like F_M_AMOUNT. Change such a pair together.
    const std::vector<FieldRow> rows = {
        {6977, FieldText, "F_M_NAME", "New Misc", 0, 0, 0},
        {6978, FieldInt, "F_M_TYPE", "0", 0, 0, FieldChoice},
        {6979, FieldString, "F_M_USE_FOR", "", 0, 0, 0},
        {7254, FieldDouble, "F_M_WATER_VOLUME", "640", Unit::FlOz, 7518, 0},
        {6981, FieldInt, "misc_units", "0", 0, 0, FieldChoice},
        {6980, FieldDouble, "F_M_AMOUNT", "1", 0, 0, FieldHasAlias},
        {6982, FieldDouble, "F_M_BATCH_SIZE", "640", Unit::FlOz, 7518, FieldHasAlias},
        {6983, FieldDouble, "F_M_INVENTORY", "0", 0, 0, FieldGreyExtra | FieldHasAlias},
        {8546, FieldDouble, "F_M_INV_AMT", "0", 0, 0, FieldGreyExtra | A},
        {8179, FieldDouble, "F_I_LIB_INV", "0", 0, 0, FieldSystem | FieldGreyExtra | C},
        {6984, FieldDouble, "F_M_PRICE", "1", 0, 0, FieldGreyExtra},
        {8175, FieldDouble, "F_I_COST", "", 0, 0, FieldSystem | C},
        {8178, FieldDouble, "F_I_INV_VALUE", "", 0, 0, FieldSystem | C},
        {8543, FieldString, "TipText", "", 0, 0, C},
        {9671, FieldInt, "WAType", "", 0, 0, FieldSystem | C},
        {6985, FieldInt, "F_M_USE", "0", 0, 0, FieldChoice},
        {6987, FieldInt, "misc_time_units", "0", 0, 0, FieldChoice},
        {6986, FieldDouble, "F_M_TIME", "0", 0, 0, FieldHasAlias},
        {6988, FieldText, "F_M_NOTES", "", 0, 0, 0},
        {9725, FieldDouble, "F_M_ACID_PCT", "0", 0, 0, 0},
        {9675, FieldDouble, "F_M_CALCIUM", "", 0, 0, FieldSystem | C},
        {9676, FieldDouble, "F_M_MAGNESIUM", "", 0, 0, FieldSystem | C},
        {9677, FieldDouble, "F_M_SODIUM", "", 0, 0, FieldSystem | C},
        {9678, FieldDouble, "F_M_SULFATE", "", 0, 0, FieldSystem | C},
        {9679, FieldDouble, "F_M_CHLORIDE", "", 0, 0, FieldSystem | C},
        {9680, FieldDouble, "F_M_BICARBONATE", "", 0, 0, FieldSystem | C},
        {8611, FieldInt, "F_M_IS_WEIGHT", "1", 0, 0, FieldBoolean},
        {8612, FieldInt, "F_M_DISPLAY_UNIT", "0", 0, 0, 0},
        {8410, FieldInt, "F_I_ORDER", "0", 0, 0, 0},
        {8409, FieldInt, "Phase", "", 0, 0, FieldSystem | C},
        {9515, FieldString, "Volume", "", 0, 0, C},
        {7238, FieldString, "Long Name", "", 0, 0, C},
        {7239, FieldString, "Percent", "", 0, 0, C},
        {7240, FieldString, "IBU", "", 0, 0, C},
        {7633, FieldInt, "amount_is_weight", "", 0, 0, FieldBoolean | C},
        {8992, FieldString, "PhaseString", "", 0, 0, C},
        {8994, FieldString, "Color", "", 0, 0, C},
        {8990, FieldString, "Alpha", "", 0, 0, C},
        {8993, FieldString, "Origin", "", 0, 0, C},
        {7038, FieldDouble, "display_amount", "1", 0, 0, FieldWithUnits | A},
        {7039, FieldDouble, "display_time", "0", 0, 0, FieldWithUnits | A},
        {7040, FieldDouble, "inventory", "0", 0, 0, FieldWithUnits | A},
        {7634, FieldDouble, "batch_size", "640", Unit::FlOz, 7518, FieldWithUnits | A},
        {7670, FieldDouble, "boil_time", "0", 0, 0, A},
        {7637, FieldString, "amount", "", 0, 0, FieldCustom},
        {7638, FieldString, "time", "", 0, 0, FieldCustom},
    };
    // Comparing joined text with an empty string makes a failure print the differences at once
    // instead of stopping at the first.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*m_db.FindSchema(Type), rows)), "");
}

TEST_F(MiscTest, NewMiscIsOneMilligramForFiveGallonsAtOnePerMilligram) {
    BData misc = New(Type);
    wxString text;
    misc.ToString(DisplayAmount, text, TextWithUnits);
    EXPECT_EQ(text, "1.00 mg");
    misc.ToString(Price, text, TextWithUnits);
    // Only the ending is compared, so the test does not depend on how the price itself is
    // formatted.
    EXPECT_TRUE(text.EndsWith("/mg")) << text;
    // 640 fluid ounces are 5 gallons of 128 each.
    EXPECT_EQ(misc.GetDouble(BatchSize), 640);
    EXPECT_EQ(misc.GetDouble(WaterVolume), 640);
    EXPECT_EQ(misc.GetInt(Use), 0);
    misc.ToString(DisplayTime, text, TextWithUnits);
    EXPECT_EQ(text, "0.0 mins");
    EXPECT_EQ(misc.GetInt(AmountIsWeight), 1);
    EXPECT_EQ(misc.GetDouble(GenericId::Amount), 1);  // generic ids reach the misc's own fields
    EXPECT_EQ(misc.GetDouble(GenericId::Price), 1);
    // Only the unit changes here; the amount stays 1, as the text "1.00 Items" below confirms.
    misc.SetInt(Units, MiscUnit::Items);
    EXPECT_EQ(misc.GetInt(AmountIsWeight), 0);  // a count is no unit
    misc.ToString(DisplayAmount, text, TextWithUnits);
    EXPECT_EQ(text, "1.00 Items");
}

TEST_F(MiscTest, WaterAgentsRecognisedByName) {
    struct Case {
        const char* name;
        int kind;
        int agent;
    };
    // The record's own name is not stripped of its parentheses before matching: "Gypsum" and the
    // full "Gypsum (Calcium Sulfate)" match, while "Gypsum (CaSO4)" does not. The kind must be 5
    // as well, so "Chalk" of kind 4 gives None.
    const Case cases[] = {
        {"gypsum", 5, WaterAgent::Gypsum},  // through the resource text, ignoring case
        {"Gypsum", 5, WaterAgent::Gypsum},
        {"Gypsum (Calcium Sulfate)", 5, WaterAgent::Gypsum},
        {"Gypsum (CaSO4)", 5, WaterAgent::None},
        {"EPSOM SALT", 5, WaterAgent::EpsomSalt},
        {"Epsom Salt (MgSO4)", 5, WaterAgent::EpsomSalt},
        {"Salt", 5, WaterAgent::TableSalt},
        {"salt", 5, WaterAgent::None},  // exact names are compared exactly
        {"NaCl", 5, WaterAgent::TableSalt},
        {"CaCl", 5, WaterAgent::CalciumChloride},
        {"calcium chloride", 5, WaterAgent::CalciumChloride},
        {"Baking Soda", 5, WaterAgent::BakingSoda},
        {"chalk", 5, WaterAgent::Chalk},
        {"88% Lactic Acid", 5, WaterAgent::LacticAcid},
        {"Phosphoric Acid 10%", 5, WaterAgent::PhosphoricAcid},
        {"Chalk", 4, WaterAgent::None},  // only water agents are agents
        {"Irish Moss", 5, WaterAgent::None},
    };
    for (const Case& c : cases) {
        BData misc = Misc(c.name, c.kind, 1, MiscUnit::G);
        EXPECT_EQ(misc.GetInt(AgentType), c.agent) << c.name;
    }
}

TEST_F(MiscTest, EveryAgentTextOfTheResourcesIsItsAgent) {
    // Pairs of resource id and expected agent number. The ids are not contiguous: agents 7 and 8
    // have their texts at 9672 and 9673.
    const std::pair<int, int> texts[] = {{8557, 1}, {8558, 2}, {8559, 3}, {8560, 4},
                                         {8561, 5}, {8562, 6}, {9672, 7}, {9673, 8}};
    for (const auto& [rid, agent] : texts) {
        wxString name;
        // ASSERT ends the whole test here, since without the text the name checks below would say
        // nothing about the agent.
        ASSERT_TRUE(GetResourceText(rid, Fid::ResValue, name)) << rid;
        EXPECT_EQ(Misc(name, 5, 1, MiscUnit::G).GetInt(AgentType), agent) << name;
        wxString stripped;
        // The output comes first and the source second. The stripped text must still name the same
        // agent.
        StripParenthesized(stripped, name);
        EXPECT_EQ(Misc(stripped, 5, 1, MiscUnit::G).GetInt(AgentType), agent) << stripped;
    }
    // Pins the stripped form itself: the blank before the parenthesis goes too, leaving "Gypsum"
    // and not "Gypsum ".
    wxString name, stripped;
    GetResourceText(8557, Fid::ResValue, name);
    StripParenthesized(stripped, name);
    EXPECT_EQ(stripped, "Gypsum");
    GetResourceText(8559, Fid::ResValue, name);
    StripParenthesized(stripped, name);
    EXPECT_EQ(stripped, "Epsom Salt");
}

TEST_F(MiscTest, AmountInGramsByUnit) {
    struct Case {
        int unit;
        double amount;
        double grams;
    };
    // Spoons weigh less than their volume in water: 4.93 ml * 0.8 = 3.944 g for a teaspoon, while
    // a cup of 236.59 ml counts as 236.59 g. Items pass through as a bare number.
    const Case cases[] = {
        {MiscUnit::Mg, 500, 0.5},
        {MiscUnit::G, 5, 5},
        {MiscUnit::Oz, 1, 28.349523125},
        {MiscUnit::Kg, 0.2, 200},
        {MiscUnit::Ml, 7, 7},
        {MiscUnit::Tsp, 1, 3.944},
        {MiscUnit::Tbsp, 2, 23.648},
        {MiscUnit::L, 1, 1000},  // volumes count as water, not as the bare number
        {MiscUnit::Gal, 1, 3785.41},
        {MiscUnit::Cup, 1, 236.59},
        {MiscUnit::Items, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Grams(Misc("x", 5, c.amount, c.unit)), c.grams, 0.01) << c.unit;
}

TEST_F(MiscTest, IonsAddedPerDosingVolume) {
    BData gypsum = Misc("Gypsum", 5, 5, MiscUnit::G);
    gypsum.SetDouble(WaterVolume, 640);
    // 5 g in 640 fl oz is 1 g per gallon, so the result equals gypsum's calcium figure for that
    // dose, 61.5.
    EXPECT_NEAR(gypsum.GetDouble(Calcium), 61.5, 1e-9);
    EXPECT_NEAR(gypsum.GetDouble(Sulfate), 147.4, 1e-9);
    EXPECT_EQ(gypsum.GetDouble(Chloride), 0);
    // A litre of gypsum is a kilogram, not a gram.
    gypsum.SetDouble(Amount, 1);
    // 1 L counts as 1000 g, which in 5 gallons is 200 g per gallon: 200 * 61.5 = 12300.
    gypsum.SetInt(Units, MiscUnit::L);
    EXPECT_NEAR(gypsum.GetDouble(Calcium), 12300, 1);
    // With no water to dose, each ion must read 0 rather than the infinity a division by zero
    // would give.
    gypsum.SetDouble(WaterVolume, 0);
    for (int ion : {Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate}) EXPECT_EQ(gypsum.GetDouble(ion), 0);

    BData soda = Misc("Baking Soda", 5, 1, MiscUnit::G);
    // 128 fl oz is one gallon, so 1 g again yields the per-gallon figures directly.
    soda.SetDouble(WaterVolume, 128);
    EXPECT_NEAR(soda.GetDouble(Sodium), 72, 1e-9);
    EXPECT_NEAR(soda.GetDouble(Bicarbonate), 190, 1e-9);
    BData acid = Misc("Lactic Acid", 5, 1, MiscUnit::Ml);  // an acid has no ion factors
    EXPECT_EQ(acid.GetDouble(Calcium) + acid.GetDouble(Bicarbonate), 0);
}

TEST_F(MiscTest, AmountAsFluidOunces) {
    // The choice "oz" is taken as fluid ounces already, so 2 stays 2. Grams count as millilitres,
    // and a teaspoon is its full 4.93 ml here, without the 0.8 used for its weight.
    EXPECT_EQ(FlOz(Misc("x", 5, 2, MiscUnit::Oz)), 2);
    EXPECT_NEAR(FlOz(Misc("x", 5, 30, MiscUnit::G)), ConvertVolume(Unit::Ml, Unit::FlOz, 30), 1e-9);
    EXPECT_NEAR(FlOz(Misc("x", 5, 1, MiscUnit::L)), 33.814, 0.001);
    EXPECT_NEAR(FlOz(Misc("x", 5, 1, MiscUnit::Tsp)), ConvertVolume(Unit::Ml, Unit::FlOz, 4.93), 1e-9);
    EXPECT_EQ(FlOz(Misc("x", 5, 4, MiscUnit::Items)), 4);
}

TEST_F(MiscTest, BrewingOrderKeys) {
    struct Case {
        int kind;
        int use;
        double time;
        int timeUnits;
        int key;
    };
    // For use 0 the key is 5999 less the boil minutes, so longer boils sort first: 15 gives 5984.
    // Minutes below 0 count as 0, and the key stops at 5001, which 999 minutes reach. Uses 2 and 3
    // add the whole part of the time to 7000 and 8000, so 2.7 gives 8002. Use 1 depends on the
    // kind: 2000 for kind 5, 3000 for kind 0.
    const Case cases[] = {
        {0, 0, 15, 0, 5984},   {0, 0, 999, 0, 5001}, {0, 0, -5, 0, 5999},
        {0, 0, 1, 1, 5939},    // an hour of boil is 60 minutes
        {0, 0, 1, 2, 5001},    // a day is longer than any boil
        {0, 2, -1, 0, 7000},   {0, 2, 3, 2, 7003},   // primary and secondary keep their own unit
        {0, 3, 2.7, 2, 8002},  {5, 1, 0, 0, 2000},   {0, 1, 0, 0, 3000},
        {0, 5, 0, 0, 3750},    {0, 4, 0, 0, 10000},
    };
    for (const Case& c : cases) {
        BData misc = Misc("x", c.kind, 1, MiscUnit::G);
        misc.SetInt(Use, c.use);
        misc.SetDouble(Time, c.time);
        misc.SetInt(TimeUnits, c.timeUnits);
        EXPECT_EQ(misc.GetInt(GenericId::Phase), c.key) << c.use << " " << c.time << " " << c.timeUnits;
    }
}

// The exchanged texts keep the seven decimals the record holds in its own unit.
TEST_F(MiscTest, ExchangeTextsInKilogramsLitresAndMinutes) {
    // 250 g with seven decimals is 250.0000000; moving the point three places for kilograms gives
    // ten decimals, with no digit lost.
    BData misc = Misc("x", 0, 250, MiscUnit::G);
    misc.SetDouble(Time, 2);
    misc.SetInt(TimeUnits, 1);
    EXPECT_EQ(misc.GetStringValue(AmountText), "0.2500000000");
    EXPECT_EQ(misc.GetStringValue(TimeText), "120.0000000");
    // The number stays 250, now as millilitres, so the text is the same but means litres.
    misc.SetInt(Units, MiscUnit::Ml);
    EXPECT_EQ(misc.GetStringValue(AmountText), "0.2500000000");  // litres for a volume
    struct Case {
        int units;
        double amount;
        const char* text;
    };
    // The count of decimals follows the unit: seven for kg and L, ten for g, thirteen for mg.
    const Case cases[] = {
        {MiscUnit::G, 0.740741, "0.0007407410"},
        {MiscUnit::Mg, 0.4286, "0.0000004286000"},
        {MiscUnit::Kg, 1.25, "1.2500000"},
        {MiscUnit::L, 0.5, "0.5000000"},
    };
    for (const Case& c : cases) {
        misc.SetInt(Units, c.units);
        misc.SetDouble(Amount, c.amount);
        EXPECT_EQ(misc.GetStringValue(AmountText), c.text) << c.units;
    }
    misc.SetInt(Units, MiscUnit::Ml);
    // Writing the text goes the other way: 0.5 is read as litres and stored as 500 in the record's
    // own millilitres.
    misc.SetString(AmountText, "0.5");
    EXPECT_NEAR(misc.GetDouble(Amount), 500, 1e-9);
    // TimeUnits is still 1 (hours), so 30 minutes are stored as 0.5.
    misc.SetString(TimeText, "30");
    EXPECT_NEAR(misc.GetDouble(Time), 0.5, 1e-9);
    wxString text;
    misc.ToString(LongName, text, 0);
    EXPECT_EQ(text, "x (Boil 0.5 hours)");
}

TEST_F(MiscTest, BeerXmlAmountsUnitsAndUses) {
    const BData table = ReadBeerXml(Type, R"(<MISCS>
<MISC><NAME>Irish Moss</NAME><VERSION>1</VERSION><TYPE>Fining</TYPE><USE>Boil</USE><TIME>15</TIME>
  <AMOUNT>0.010</AMOUNT><AMOUNT_IS_WEIGHT>TRUE</AMOUNT_IS_WEIGHT><DISPLAY_AMOUNT>10 g</DISPLAY_AMOUNT>
  <USE_FOR>Clarity</USE_FOR><NOTES>Fining</NOTES><INVENTORY>5 g</INVENTORY></MISC>
<MISC><NAME>Vanilla Extract</NAME><TYPE>Flavor</TYPE><USE>Secondary</USE><TIME>2880</TIME>
  <AMOUNT>0.005</AMOUNT><AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT></MISC>
<MISC><NAME>Lactic Acid</NAME><TYPE>Water Agent</TYPE><USE>Sparge</USE><AMOUNT>0.002</AMOUNT>
  <AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT><DISPLAY_AMOUNT>2 L</DISPLAY_AMOUNT></MISC>
<MISC><NAME>Phosphoric Acid</NAME><TYPE>Water Agent</TYPE><USE>Boil</USE><AMOUNT>0.001</AMOUNT>
  <AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT><DISPLAY_AMOUNT>0.2 tsp</DISPLAY_AMOUNT></MISC>
<MISC><NAME>Salt</NAME><TYPE>Pixie Dust</TYPE><USE>Whenever</USE><AMOUNT>0.001</AMOUNT></MISC>
</MISCS>)",
                                    "MISCS");
    // ASSERT, because the lookups below take rows 0 to 4 in the order of the file.
    ASSERT_EQ(table.TableSize(), 5);
    BData moss(&m_db, table.TableGetAt(0));
    // AMOUNT is in kilograms, and the unit comes from DISPLAY_AMOUNT "10 g": 0.010 kg becomes 10
    // g.
    EXPECT_NEAR(moss.GetDouble(Amount), 10, 1e-5);
    EXPECT_EQ(moss.GetInt(Units), MiscUnit::G);
    EXPECT_EQ(moss.GetInt(Kind), 1);
    EXPECT_EQ(moss.GetInt(GenericId::Phase), 5984);
    EXPECT_EQ(moss.GetStringValue(UseFor), "Clarity");
    EXPECT_EQ(moss.GetStringValue(Notes), "Fining");
    EXPECT_EQ(moss.GetDouble(Inventory), 0);  // an alias in the file is skipped
    EXPECT_EQ(moss.GetInt(DisplayUnitRead), 0);

    BData vanilla(&m_db, table.TableGetAt(1));
    EXPECT_NEAR(vanilla.GetDouble(Amount), 0.169, 0.001);  // 0.005 L as fluid ounces...
    EXPECT_EQ(vanilla.GetInt(Units), MiscUnit::Oz);        // ...under the choice "oz"
    // 2880 minutes / 1440 per day = 2 days.
    EXPECT_EQ(vanilla.GetDouble(Time), 2);
    EXPECT_EQ(vanilla.GetInt(TimeUnits), 2);  // days

    BData lactic(&m_db, table.TableGetAt(2));
    // The file gives no strength, and the field's default is 0, so the 88 is filled in during the
    // read; phosphoric acid gets 10 in the same way.
    EXPECT_EQ(lactic.GetDouble(AcidPercent), 88);
    EXPECT_EQ(lactic.GetInt(Use), 1);  // into the mash
    // Only the unit is taken from "2 L"; the number still comes from AMOUNT, hence 0.002 and not
    // 2.
    EXPECT_NEAR(lactic.GetDouble(Amount), 0.002, 1e-6);
    EXPECT_EQ(lactic.GetInt(Units), MiscUnit::L);

    BData phosphoric(&m_db, table.TableGetAt(3));
    EXPECT_EQ(phosphoric.GetDouble(AcidPercent), 10);
    // The file says Boil, yet this acid too ends up with use 1.
    EXPECT_EQ(phosphoric.GetInt(Use), 1);
    EXPECT_EQ(phosphoric.GetInt(Units), MiscUnit::Tsp);
    // 1 ml is about 0.2029 tsp. The tolerance is tight enough to reject the rounded 0.2 of the
    // display text.
    EXPECT_NEAR(phosphoric.GetDouble(Amount), ConvertVolume(Unit::Ml, Unit::Tsp, 1), 1e-4);

    BData salt(&m_db, table.TableGetAt(4));  // unknown words leave the defaults
    EXPECT_EQ(salt.GetInt(Kind), 0);
    EXPECT_EQ(salt.GetInt(Use), 0);
    EXPECT_NEAR(salt.GetDouble(Amount), 0.035274, 1e-6);  // a gram read as ounces...
    EXPECT_EQ(salt.GetInt(Units), MiscUnit::Oz);
    EXPECT_NEAR(MiscAmountGrams(salt), 1, 1e-6);  // ...still a gram

    // isfinite rejects both NaN and infinity, so a zero divisor in the ion, cost or inventory
    // figures of an imported misc would show up here.
    for (int i = 0; i < table.TableSize(); ++i) {
        BData misc(&m_db, table.TableGetAt(i));
        for (int id : {Calcium, Magnesium, Sodium, Sulfate, Chloride, Bicarbonate, GenericId::Cost,
                       GenericId::InventoryValue, GenericId::LibraryInventory})
            EXPECT_TRUE(std::isfinite(misc.GetDouble(id))) << i << " " << id;
    }
}
}  // namespace
