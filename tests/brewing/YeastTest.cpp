/*
 * Checks the yeast record type: its columns, how viability falls with age, what a BeerXML import
 * fills in, and the texts and costs built from a record. Reading Viability also stores a monthly
 * loss when the record still holds -1, so the order of reads matters. Age runs from the
 * manufacture date to a clock the tests control or, in a recipe, to the reference date.
 * FixYeastAfterRead and ApplyYeastForm settle further values from what the record already holds,
 * so its fields are set before they are called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "IngredientTypes.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Units.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace yeast_test {
using namespace YeastField;
using testsupport::FieldRow;
using testsupport::JoinedLines;
using testsupport::kTestNowMs;

// Times are in milliseconds and need 64 bits: a day is 86,400,000, so a signed 32-bit count would
// overflow after 24 days, and the tests go up to 3000.
class Yeast : public IngredientTypesTest {
protected:
    static constexpr int64_t kMinute = 60000;
    static constexpr int64_t kDay = 1440 * kMinute;
};

constexpr int kShown = FieldAlias | FieldWithUnits;
constexpr int kSystem = FieldComputed | FieldSystem;
constexpr int kComputed = FieldComputed;

TEST_F(Yeast, FieldsAsDeclared) {
    // Type is a field here, the kind of yeast, while TypeId is the record type. Alias rows repeat
    // the default and unit of the column they stand for, such as 64 F for F_Y_MIN_TEMP,
    // disp_min_temp and min_temperature.
    const std::vector<FieldRow> rows = {
        {Name, FieldText, "F_Y_NAME", "New Yeast", 0, 0, 0},
        {Laboratory, FieldString, "F_Y_LAB", "", 0, 0, 0},
        {ProductId, FieldString, "F_Y_PRODUCT_ID", "", 0, 0, 0},
        {Type, FieldInt, "F_Y_TYPE", "0", 0, 0, FieldChoice},
        {Form, FieldInt, "F_Y_FORM", "0", 0, 0, FieldChoice},
        {Flocculation, FieldInt, "F_Y_FLOCCULATION", "0", 0, 0, FieldChoice},
        {Volume, FieldDouble, "F_Y_VOLUME", "0", Unit::FlOz, 7534, FieldHasAlias},
        {Packages, FieldDouble, "F_Y_PACKAGES", "1", 0, 0, 0},
        {Inventory, FieldDouble, "F_Y_INVENTORY", "0", 0, 0, FieldHasAlias},
        {InventoryAmount, FieldDouble, "F_Y_INV_AMT", "0", 0, 0, FieldAlias},
        {Tolerance, FieldDouble, "F_Y_TOLERANCE", "10", 0, 0, 0},
        {Price, FieldDouble, "F_Y_PRICE", "7", 0, 0, 0},
        {GenericId::TipText, FieldString, "TipText", "", 0, 0, kComputed},
        {GenericId::BrewOrder, FieldInt, "F_I_ORDER", "0", 0, 0, 0},
        {GenericId::Phase, FieldInt, "Phase", "", 0, 0, kSystem},
        {GenericId::Cost, FieldDouble, "F_I_COST", "", 0, 0, kSystem},
        {GenericId::LibraryInventory, FieldDouble, "F_I_LIB_INV", "", 0, 0, kSystem},
        {GenericId::InventoryValue, FieldDouble, "F_I_INV_VALUE", "", 0, 0, kSystem},
        {InRecipe, FieldInt, "F_Y_IN_RECIPE", "0", 0, 0, FieldBoolean},
        {ReferenceDate, FieldDate, "F_Y_REF_DATE", "", 0, 0, 0},
        {ManufactureDate, FieldDate, "F_Y_MADE", "", 0, 0, 0},
        {CellsPerPackage, FieldDouble, "F_Y_CELLS", "100", 0, 0, 0},
        {MinAttenuation, FieldDouble, "F_Y_MIN_ATTEN", "68", 0, 0, 0},
        {MaxAttenuation, FieldDouble, "F_Y_MAX_ATTEN", "76", 0, 0, 0},
        {MinTemp, FieldDouble, "F_Y_MIN_TEMP", "64", Unit::F, 7516, FieldHasAlias},
        {MaxTemp, FieldDouble, "F_Y_MAX_TEMP", "69", Unit::F, 7516, FieldHasAlias},
        {Marked, FieldInt, "F_Y_MARKED", "0", 0, 0, FieldBoolean},
        {AddToSecondary, FieldInt, "F_Y_SECONDARY", "0", 0, 0, FieldBoolean},
        {TimesCultured, FieldInt, "F_Y_TIMES_CULTURED", "0", 0, 0, 0},
        {MaxReuse, FieldInt, "F_Y_MAX_REUSE", "5", 0, 0, 0},
        {CultureDate, FieldDate, "F_Y_CULTURE_DATE", "", 0, 0, 0},
        {BestFor, FieldText, "F_Y_BEST_FOR", "", 0, 0, 0},
        {Notes, FieldText, "F_Y_NOTES", "", 0, 0, 0},
        {MonthlyLoss, FieldDouble, "F_Y_LOSS", "-1", 0, 0, 0},
        {GenericId::PhaseString, FieldString, "PhaseString", "", 0, 0, kComputed},
        {GenericId::Alpha, FieldString, "Alpha", "", 0, 0, kComputed},
        {GenericId::Colour, FieldString, "Color", "", 0, 0, kComputed},
        {GenericId::Volume, FieldString, "Volume", "", 0, 0, kComputed},
        {TypeText, FieldString, "Ing Type", "", 0, 0, kComputed},
        {GenericId::LongName, FieldString, "Long Name", "", 0, 0, kComputed},
        {GenericId::Percent, FieldString, "Percent", "", 0, 0, kComputed},
        {GenericId::Bitterness, FieldString, "IBU", "", 0, 0, kComputed},
        {AmountIsWeight, FieldString, "amount_is_weight", "", 0, 0, kComputed},
        {GenericId::Time, FieldDouble, "generic_time", "", 0, 0, kSystem},
        {ViableCells, FieldDouble, "F_Y_VIABLE_CELLS", "", 0, 0, kSystem},
        {Viability, FieldDouble, "F_Y_VIABILITY", "", 0, 0, kSystem},
        {XmlAmount, FieldDouble, "amount", "0", Unit::FlOz, 0, FieldAlias},
        {DisplayAmount, FieldDouble, "display_amount", "0", Unit::FlOz, 7534, kShown},
        {DisplayMinTemp, FieldDouble, "disp_min_temp", "64", Unit::F, 7516, kShown},
        {DisplayMaxTemp, FieldDouble, "disp_max_temp", "69", Unit::F, 7516, kShown},
        {DisplayInventory, FieldDouble, "inventory", "0", 0, 0, kShown},
        {XmlMinTemp, FieldDouble, "min_temperature", "64", Unit::F, 0, FieldAlias},
        {XmlMaxTemp, FieldDouble, "max_temperature", "69", Unit::F, 0, FieldAlias},
        {Attenuation, FieldDouble, "attenuation", "", 0, 0, kSystem},
    };
    const BSchema& schema = *db.FindSchema(TypeId);
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(schema, rows)), "");
    // The schema also answers to these plain lower-case names, not only to the declared F_Y_ ones.
    for (auto [name, id] : {std::pair{"name", Name}, {"laboratory", Laboratory}, {"product_id", ProductId},
                            {"type", Type}, {"form", Form}, {"flocculation", Flocculation},
                            {"add_to_secondary", AddToSecondary}, {"times_cultured", TimesCultured},
                            {"max_reuse", MaxReuse}, {"culture_date", CultureDate}, {"best_for", BestFor},
                            {"notes", Notes}})
        EXPECT_EQ(schema.FieldByName(name)->id, id) << name;
    EXPECT_EQ(db.FindSchemaByName("YEAST"), &schema);
    EXPECT_EQ(schema.matchMinScore, 576000);
    EXPECT_EQ(schema.iconId, TypeId);
}

TEST_F(Yeast, ANewYeastAndItsFirstViabilityRead) {
    BData yeast = New(TypeId);
    EXPECT_EQ(yeast.GetDouble(Packages), 1);
    EXPECT_EQ(yeast.GetDouble(CellsPerPackage), 100);
    // The middle of the default range: (68 + 76) / 2 = 72.
    EXPECT_EQ(yeast.GetDouble(Attenuation), 72);
    EXPECT_EQ(yeast.GetInt(MaxReuse), 5);
    EXPECT_TRUE(Text(yeast, Price, TextWithUnits).EndsWith("/pkg"));
    // -1 means not settled yet. This has to be read before Viability, whose first read replaces it
    // with the loss for the form.
    EXPECT_EQ(yeast.GetDouble(MonthlyLoss), -1);
    EXPECT_EQ(yeast.GetDouble(Viability), 97);  // made now: the shipped liquid viability
    EXPECT_EQ(yeast.GetDouble(MonthlyLoss), 21);  // the read filled it
    // 1 package * 100 cells * 97 % = 97.
    EXPECT_EQ(yeast.GetDouble(ViableCells), 97);
    EXPECT_EQ(Text(yeast, AmountIsWeight), "FALSE");
    EXPECT_EQ(yeast.GetInt(GenericId::Phase), 7000);
    EXPECT_EQ(Text(yeast, GenericId::PhaseString), "Primary");
}

TEST_F(Yeast, ViabilityByAgeAgainstNowOrTheBrewDate) {
    struct Case {
        int64_t age;  // reference time less manufacture time
        double loss;
        double viability;
    };
    // Age counts in whole days and the loss applies per 30 days: 97 * (1 - loss / 100) ^ (days /
    // 30), never under 5. So 59 days and 23 hours count as 59 and give about 61.0, and a negative
    // age counts as 0. A loss of 150 makes the base -0.5, and std::pow of that to 1/30 is NaN, so
    // such losses cannot simply go through the formula.
    const Case cases[] = {
        {59 * kDay + 23 * 60 * kMinute, 21, 97 * std::pow(0.79, 59 / 30.0)},
        {23 * 60 * kMinute, 21, 97},  // less than a day: as made
        {-kDay, 21, 97},              // made after the reference date
        {180 * kDay, 21, 97 * std::pow(0.79, 6)},
        {3000 * kDay, 21, 5},  // the floor
        // Mended: a loss of 100 % or more leaves the floor after a day, never NaN.
        {kDay, 100, 5},
        {kDay, 150, 5},
        {10 * kDay, 250, 5},
    };
    for (const Case& c : cases) {
        BData yeast = New(TypeId);
        // Set before the first read of Viability, so that the read finds a loss and does not fill
        // in its own.
        yeast.SetDouble(MonthlyLoss, c.loss);
        yeast.SetDate(ManufactureDate, kTestNowMs - c.age);
        EXPECT_NEAR(yeast.GetDouble(Viability), c.viability, 1e-9) << c.age << " " << c.loss;
    }
    // Ties the formula used above to a plain number: 0.79 ^ 6 = 0.2431, times 97 is 23.58.
    EXPECT_NEAR(97 * std::pow(0.79, 6), 23.58, 0.01);

    // Out of a recipe it ages against now; copied into one, against the brew date.
    BData yeast = New(TypeId);
    yeast.SetDouble(MonthlyLoss, 21);
    yeast.SetDate(ManufactureDate, kTestNowMs - 180 * kDay);
    // Against now the age is 180 days, six 30-day steps, which gives 23.58; against this date it
    // is 30 days, one step, which gives 76.63.
    yeast.SetDate(ReferenceDate, kTestNowMs - 150 * kDay);
    EXPECT_NEAR(yeast.GetDouble(Viability), 97 * std::pow(0.79, 6), 1e-9);
    yeast.SetInt(InRecipe, 1);
    EXPECT_NEAR(yeast.GetDouble(Viability), 97 * 0.79, 1e-9);
    testsupport::SetNowMs(kTestNowMs + 3000 * kDay);  // now moves on; the brew date does not
    EXPECT_NEAR(yeast.GetDouble(Viability), 97 * 0.79, 1e-9);

    // The clock has moved on, so this yeast is new by the later time and shows the option's 90
    // without ageing. Its form is set before the read, which therefore fills in the dry loss,
    // 1.66, and not 21.
    BData dry = New(TypeId);
    dry.SetInt(Form, YeastForm::Dry);
    Corekit::GetOptions().SetDouble(OptionId::DryYeastViability, 90);
    EXPECT_EQ(dry.GetDouble(Viability), 90);
    EXPECT_EQ(dry.GetDouble(MonthlyLoss), 1.66);
}

TEST_F(Yeast, BeerXmlYeastsReadWithOddCaseUnknownWordsAndMissingElements) {
    const BData table = ReadBeerXml(
        "<YEAST><NAME>Chico</NAME><TYPE>Ale</TYPE><FORM>Dry</FORM><FLOCCULATION>Very High</FLOCCULATION>"
        "<ATTENUATION>75</ATTENUATION><AMOUNT>0.125</AMOUNT><AMOUNT_IS_WEIGHT>TRUE</AMOUNT_IS_WEIGHT>"
        "<LABORATORY>Wyeast</LABORATORY><PRODUCT_ID>1056</PRODUCT_ID><MIN_TEMPERATURE>20</MIN_TEMPERATURE>"
        "<MAX_TEMPERATURE>22.5</MAX_TEMPERATURE><ADD_TO_SECONDARY>True</ADD_TO_SECONDARY>"
        "<TIMES_CULTURED>2</TIMES_CULTURED><DISPLAY_AMOUNT>9 oz</DISPLAY_AMOUNT></YEAST>"
        "<YEAST><name>Odd</name><type>Kveik</type><form>Powder</form><flocculation>Medium</flocculation></YEAST>"
        "<YEAST><NAME>Slant</NAME><FORM>slant</FORM><LABORATORY>white labs</LABORATORY></YEAST>"
        "<YEAST><NAME>Bubbly</NAME><TYPE>Champagne</TYPE></YEAST>"
        "<YEAST><NAME>Strong</NAME><TYPE>Wine</TYPE><F_Y_TOLERANCE>14</F_Y_TOLERANCE></YEAST>");
    ASSERT_EQ(table.TableSize(), 5);
    const BData chico = Item(table, 0);
    // A single attenuation becomes a range of 2 either side: 75 gives 73 to 77.
    EXPECT_EQ(chico.GetDouble(MinAttenuation), 73);
    EXPECT_EQ(chico.GetDouble(MaxAttenuation), 77);
    EXPECT_EQ(chico.GetInt(Form), YeastForm::Dry);
    EXPECT_EQ(chico.GetInt(Flocculation), 3);
    // AMOUNT is taken as litres, about 4.23 fl oz, even with AMOUNT_IS_WEIGHT set to TRUE; the 9
    // oz of DISPLAY_AMOUNT does not replace it.
    EXPECT_NEAR(chico.GetDouble(Volume), ConvertVolume(Unit::L, Unit::FlOz, 0.125), 1e-9);
    EXPECT_EQ(chico.GetDouble(Packages), 1);
    EXPECT_EQ(chico.GetStringValue(Laboratory), "Wyeast");
    EXPECT_EQ(chico.GetStringValue(ProductId), "1056");
    // Celsius in the file, Fahrenheit in the record: 20 * 1.8 + 32 = 68.
    EXPECT_NEAR(chico.GetDouble(MinTemp), 68, 1e-9);
    EXPECT_NEAR(chico.GetDouble(MaxTemp), 72.5, 1e-9);
    EXPECT_EQ(chico.GetInt(AddToSecondary), 1);
    EXPECT_EQ(chico.GetInt(TimesCultured), 2);
    // The import has filled this in already; nothing in this test reads Viability first.
    EXPECT_EQ(chico.GetDouble(MonthlyLoss), 1.66);

    // Lower-case element names are accepted. Kveik and Powder are unknown words and fall back to 0
    // and Liquid, while Medium is known and gives 1.
    const BData odd = Item(table, 1);
    EXPECT_EQ(odd.GetInt(Type), 0);
    EXPECT_EQ(odd.GetInt(Form), YeastForm::Liquid);
    EXPECT_EQ(odd.GetInt(Flocculation), 1);
    EXPECT_EQ(odd.GetDouble(MonthlyLoss), 21);
    // The laboratory matches whatever its capitals. ApplyYeastForm gives the same form and
    // laboratory 21, not 10, so merging the two rules would break one of the tests.
    EXPECT_EQ(Item(table, 2).GetDouble(MonthlyLoss), 10);  // a White Labs slant from XML

    // Kept as it always was: the wine and champagne tolerance at exactly 10 is raised after
    // every read; any other value stays.
    EXPECT_EQ(Item(table, 3).GetDouble(Tolerance), 18);
    EXPECT_EQ(Item(table, 4).GetDouble(Tolerance), 14);
    // A new yeast starts at a tolerance of 10, so the wine type is enough to have it raised, to
    // 15. The champagne above has no tolerance element and meets the rule through the same
    // default.
    BData wine = New(TypeId);
    wine.SetInt(Type, 2);
    FixYeastAfterRead(wine);
    EXPECT_EQ(wine.GetDouble(Tolerance), 15);
}

TEST_F(Yeast, ChoosingAFormSetsCellsAndMonthlyLoss) {
    struct Case {
        int form;
        const char* lab;
        double cells;
        double loss;
    };
    // For a liquid yeast the laboratory decides the loss: White Labs, in any capitals, gives 10
    // and Wyeast 21. A slant gives 21 even from White Labs, and its cell count is 0.1 where a
    // liquid package has 100.
    const Case cases[] = {{YeastForm::Liquid, "White Labs", 100, 10}, {YeastForm::Liquid, "WHITE LABS", 100, 10},
                          {YeastForm::Liquid, "Wyeast", 100, 21},     {YeastForm::Dry, "", 200, 1.66},
                          {YeastForm::Slant, "White Labs", 0.1, 21},  {YeastForm::Culture, "", 100, 50}};
    for (const Case& c : cases) {
        BData yeast = New(TypeId);
        yeast.SetString(Laboratory, c.lab);
        yeast.SetInt(Form, c.form);
        ApplyYeastForm(yeast);
        EXPECT_EQ(yeast.GetDouble(CellsPerPackage), c.cells) << c.form << c.lab;
        EXPECT_EQ(yeast.GetDouble(MonthlyLoss), c.loss) << c.form << c.lab;
    }
}

TEST_F(Yeast, LongNameTipAndCosts) {
    BData yeast = New(TypeId);
    yeast.SetString(Name, "California Ale");
    // With no laboratory, no volume and the secondary switch off, the long name is the bare name;
    // the parts set below add theirs in brackets.
    EXPECT_EQ(Text(yeast, GenericId::LongName), "California Ale");
    yeast.SetString(Laboratory, "White Labs");
    yeast.SetString(ProductId, "WLP001");
    yeast.SetDouble(Volume, 3.5);
    yeast.SetInt(AddToSecondary, 1);
    EXPECT_EQ(Text(yeast, GenericId::LongName), "California Ale (White Labs #WLP001) [3.50 fl oz] (secondary)");
    EXPECT_EQ(Text(yeast, GenericId::TipText), "California Ale (WLP001)\n");
    // Adding to the secondary moves the phase from the 7000 of a new yeast to 8000.
    EXPECT_EQ(yeast.GetInt(GenericId::Phase), 8000);
    yeast.SetDouble(Packages, 2);
    yeast.SetDouble(Inventory, 3);
    // Money goes by packages, not volume: at the default price of 7, 2 packages cost 14 and a
    // stock of 3 is worth 21. The 3.5 fl oz does not enter, and the generic amount is the package
    // count too.
    EXPECT_EQ(yeast.GetDouble(GenericId::Cost), 14);
    EXPECT_EQ(yeast.GetDouble(GenericId::InventoryValue), 21);
    EXPECT_EQ(yeast.GetDouble(GenericId::Amount), 2);
}
}  // namespace
