/*
 * Checks how hop records are declared, read from BeerXML, ordered, measured and described. A hop's
 * use decides which fields matter: boil and whirlpool hops take their time from the boil minutes,
 * dry hops from their days, start day and phase. Its form decides whether amounts are shown as
 * weight or volume. The tests set these fields on records with default values and read the
 * computed time, sort key and texts that follow from them.
 */
#include <gtest/gtest.h>

#include "IngredientTypes.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Units.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace hops_test {
using namespace HopsField;
using testsupport::FieldRow;
using testsupport::JoinedLines;

class Hops : public IngredientTypesTest {};

// Alias fields that show a stored value with its units, such as DisplayAmount for Amount.
constexpr int kShown = FieldAlias | FieldWithUnits;
constexpr int kComputed = FieldComputed;

// Pins every declared field of the hop schema, so a change to an id, name, default, unit or flag
// has to be repeated in this table.
TEST_F(Hops, FieldsAsDeclared) {
    // Time and DisplayTime are computed while BoilTime and DryHopDays are stored, so "time" has no
    // default of its own. Alias rows repeat the stored field's default, 1 for the amounts and 0
    // for the inventories.
    const std::vector<FieldRow> rows = {
        {Name, FieldText, "name", "New Hops", 0, 0, 0},
        {Origin, FieldString, "origin", "", 0, 0, 0},
        {Type, FieldInt, "type", "0", 0, 0, FieldChoice},
        {Form, FieldInt, "form", "0", 0, 0, FieldChoice},
        {Alpha, FieldDouble, "alpha", "5", 0, 0, 0},
        {Beta, FieldDouble, "beta", "2", 0, 0, 0},
        {Percent, FieldDouble, "F_H_PERCENT", "0", 0, 0, 0},
        {Inventory, FieldDouble, "F_H_INVENTORY", "0", Unit::Oz, 7523, FieldHasAlias},
        {InventoryAmount, FieldDouble, "F_H_INV_AMT", "0", Unit::Oz, 7523, kShown},
        {Amount, FieldDouble, "F_H_AMOUNT", "1", Unit::Oz, 7523, FieldHasAlias},
        {Hsi, FieldDouble, "hsi", "15", 0, 0, 0},
        {BoilTime, FieldDouble, "boil_time", "60", 0, 0, 0},
        {DryHopDays, FieldDouble, "dry_hop_time", "0", 0, 0, 0},
        {Notes, FieldText, "notes", "", 0, 0, 0},
        {WhirlpoolTemp, FieldDouble, "whirlpool_temp", "194.44064", Unit::F, 7516, 0},
        {DryHopStart, FieldDouble, "dry_hop_start", "3", 0, 0, 0},
        {DryHopPhase, FieldInt, "dry_hop_phase", "0", 0, 0, FieldChoice},
        {Ibu, FieldDouble, "F_H_IBU", "0", 0, 0, FieldWithUnits},
        {GenericId::BrewOrder, FieldInt, "F_I_ORDER", "0", 0, 0, 0},
        {GenericId::Phase, FieldInt, "Phase", "", 0, 0, kComputed},
        {Use, FieldInt, "use", "0", 0, 0, FieldChoice},
        {InRecipe, FieldInt, "F_H_IN_RECIPE", "0", 0, 0, FieldBoolean},
        {Price, FieldDouble, "price", "2", Unit::Oz, 7523, 0},
        {GenericId::Cost, FieldDouble, "F_I_COST", "", 0, 0, kComputed},
        {GenericId::InventoryValue, FieldDouble, "F_I_INV_VALUE", "", 0, 0, kComputed},
        {VolumeText, FieldString, "Volume", "", 0, 0, kComputed},
        {GenericId::LongName, FieldString, "Long Name", "", 0, 0, kComputed},
        {TypeText, FieldString, "Ing Type", "", 0, 0, kComputed},
        {GenericId::PhaseString, FieldString, "PhaseString", "", 0, 0, kComputed},
        {ColourText, FieldString, "Color", "", 0, 0, kComputed},
        {AlphaNote, FieldString, "AlphaNote", "", 0, 0, kComputed},
        {GenericId::TipText, FieldString, "TipText", "", 0, 0, kComputed},
        {XmlAmount, FieldDouble, "amount", "1", Unit::Oz, 0, FieldAlias},
        {DisplayInventory, FieldDouble, "inventory", "0", Unit::Oz, 7523, kShown},
        {DisplayAmount, FieldDouble, "display_amount", "1", Unit::Oz, 7523, kShown},
        {Time, FieldDouble, "time", "", 0, 0, kComputed},
        {DisplayTime, FieldString, "display_time", "", 0, 0, kComputed},
        {GenericId::LibraryInventory, FieldDouble, "F_I_LIB_INV", "", Unit::Oz, 7523, kComputed},
    };
    const BSchema& schema = *db.FindSchema(TypeId);
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(schema, rows)), "");
    EXPECT_EQ(db.FindSchemaByName("HOP"), &schema);
    EXPECT_EQ(schema.matchMinScore, 320000);
    // Hops have no icon hook, so code that handles any ingredient has to test the pointer before
    // calling it.
    EXPECT_EQ(schema.iconHook, nullptr);
    BData hop = New(TypeId);
    hop.SetDouble(Ibu, 12.34);
    // For a hop the generic percent field leads to its bitterness, not to its own Percent field.
    // 12.34 is shown with one decimal and its unit.
    EXPECT_EQ(Text(hop, GenericId::Percent, TextWithUnits), "12.3 IBUs");
    EXPECT_EQ(hop.GetDouble(GenericId::Alpha), 5);
    EXPECT_EQ(Text(hop, VolumeText), "-");
    EXPECT_EQ(Text(hop, TypeText), "Hops");
    wxString alt;
    hop.SetInt(Form, HopForm::Co2Extract);
    hop.ToString(Form, alt, TextAlt);
    // The BeerXML word has no space, unlike the "CO2 Extract" that long names show, so the two
    // texts must be kept apart.
    EXPECT_EQ(alt, "CO2Extract");
}

TEST_F(Hops, BeerXmlHopsReadWithOddCaseUnknownWordsAndMissingElements) {
    // Besides odd case and missing elements, the first hop carries VERSION and MYRCENE, for which
    // hops have no field. Reading must pass over them without disturbing the rest.
    const BData table = ReadBeerXml(
        "<HOP><NAME>Cascade</NAME><VERSION>1</VERSION><ALPHA>5.5</ALPHA><AMOUNT>0.0283495</AMOUNT>"
        "<USE>Dry Hop</USE><TIME>4320</TIME><TYPE>Aroma</TYPE><FORM>Plug</FORM><ORIGIN>US</ORIGIN>"
        "<MYRCENE>50</MYRCENE></HOP>"
        "<HOP><name>Mystery</name><use>Steep</use><form>Extract</form><type>BOTH</type><time>abc</time></HOP>"
        "<HOP><NAME>Bare</NAME></HOP>");
    ASSERT_EQ(table.TableSize(), 3);
    const BData cascade = Item(table, 0);
    EXPECT_EQ(cascade.GetInt(Use), HopUse::DryHop);
    // A dry hop's time is its days; the boil time, which the file cannot give, keeps its value.
    EXPECT_EQ(cascade.GetDouble(BoilTime), 60);
    // BeerXML gives times in minutes: 4320 / 1440 = 3 days.
    EXPECT_EQ(cascade.GetDouble(DryHopDays), 3);
    EXPECT_EQ(cascade.GetInt(Type), 1);
    EXPECT_EQ(cascade.GetInt(Form), HopForm::Plug);
    EXPECT_EQ(cascade.GetDouble(Alpha), 5.5);
    // BeerXML amounts are in kilograms, and 0.0283495 kg is one ounce.
    EXPECT_NEAR(cascade.GetDouble(Amount), 1.0, 1e-5);
    EXPECT_EQ(cascade.GetStringValue(Origin), "US");

    const BData mystery = Item(table, 1);
    EXPECT_EQ(mystery.GetInt(Use), HopUse::Boil);  // unknown words leave the defaults
    EXPECT_EQ(mystery.GetInt(Form), HopForm::Pellet);
    // "BOTH" is a known word in another case, so it is recognised, while "Steep" and "Extract"
    // above are not.
    EXPECT_EQ(mystery.GetInt(Type), 2);
    // An unreadable time differs from a missing one: "abc" overwrites the default of 60 with 0,
    // while the bare hop below keeps 60.
    EXPECT_EQ(mystery.GetDouble(BoilTime), 0);  // a time that is no number reads 0

    const BData bare = Item(table, 2);
    EXPECT_EQ(bare.GetDouble(Alpha), 5);
    EXPECT_EQ(bare.GetDouble(BoilTime), 60);
}

TEST_F(Hops, ComputedTimeAndBrewingOrderKeys) {
    struct Case {
        int use;
        double boilMinutes;
        double dryDays;
        double dryStart;
        int dryPhase;
        double time;
        int key;
    };
    // Boil keys count down from 5999, so longer boils sort first: 60 minutes gives 5939. Whirlpool
    // keys count down from 6999 in the same way. Negative times count as 0, and long ones stop at
    // 5001 or 6001 to stay within their band. A dry hop adds its rounded start day to the band of
    // its phase, so 2.5 in phase 1 gives 7003, but in phase 0 it counts back from 10000 to 9997.
    // The unknown use 7 is keyed like a boil hop.
    const Case cases[] = {
        {HopUse::Boil, 60, 0, 3, 0, 60, 5939},       {HopUse::Boil, -5, 0, 3, 0, 0, 5999},
        {HopUse::Boil, 1200, 0, 3, 0, 1200, 5001},   {HopUse::FirstWort, 60, 0, 3, 0, 60, 4000},
        {HopUse::Mash, 60, 0, 3, 0, 60, 3000},       {HopUse::Whirlpool, 20, 0, 3, 0, 20, 6979},
        {HopUse::Whirlpool, -1, 0, 3, 0, 0, 6999},   {HopUse::Whirlpool, 999, 0, 3, 0, 999, 6001},
        {HopUse::DryHop, 60, 3, 3, 2, 4320, 8003},   {HopUse::DryHop, 60, 3, 2.5, 1, 4320, 7003},
        {HopUse::DryHop, 60, 3, 3, 3, 4320, 9003},   {HopUse::DryHop, 60, 3, 3, 4, 4320, 11003},
        {HopUse::DryHop, 60, 3, 3, 0, 4320, 9997},   {HopUse::DryHop, 60, -1, 3, 0, 0, 9997},
        {7, 30, 0, 3, 0, 30, 5969},
    };
    for (const Case& c : cases) {
        BData hop = New(TypeId);
        hop.SetInt(Use, c.use);
        hop.SetDouble(BoilTime, c.boilMinutes);
        hop.SetDouble(DryHopDays, c.dryDays);
        hop.SetDouble(DryHopStart, c.dryStart);
        hop.SetInt(DryHopPhase, c.dryPhase);
        // A dry hop's time is its days in minutes, 3 * 1440 = 4320, and its boil minutes are
        // ignored. Negative days give 0.
        EXPECT_EQ(hop.GetDouble(Time), c.time) << c.use << "/" << c.boilMinutes;
        EXPECT_EQ(hop.GetInt(GenericId::Phase), c.key) << c.use << "/" << c.boilMinutes;
    }
}

TEST_F(Hops, ExtractsAreMeasuredInMillilitresAndPricesFollowTheHopPriceOption) {
    BData hop = New(TypeId);
    EXPECT_EQ(hop.GetUnitType(Amount), Unit::Oz);
    // The unit follows the form for stored and alias fields alike, so a changed form changes how
    // all three are shown. The hop keeps the last form of this loop for the checks below.
    for (int form : {HopForm::Co2Extract, HopForm::IsoExtract}) {
        hop.SetInt(Form, form);
        for (int id : {Amount, Inventory, InventoryAmount}) EXPECT_EQ(hop.GetUnitType(id), Unit::Ml) << id;
    }
    hop.SetDouble(Amount, 1);
    EXPECT_EQ(Text(hop, Amount, TextWithUnits), "28.35 ml");  // 1 oz by the record store's 1 kg = 1 L

    EXPECT_TRUE(Text(hop, Price, TextWithUnits).EndsWith("/oz"));
    EXPECT_TRUE(Text(hop, Price, TextWithUnits).StartsWith("2.00"));
    // The option changes the unit shown, not the stored price: 2.00 per ounce is 2 / 28.3495 * 100
    // = 7.05 per 100 g.
    Corekit::GetOptions().SetInt(OptionId::HopPricePer100g, 1);
    EXPECT_EQ(hop.GetUnitType(Price), Unit::HundredGrams);
    EXPECT_TRUE(Text(hop, Price, TextWithUnits).EndsWith("/100g"));  // the units text follows the price's unit
    EXPECT_TRUE(Text(hop, Price, TextWithUnits).StartsWith("7.05"));
}

TEST_F(Hops, LongNamesTipsAndAlphaNotes) {
    struct Case {
        int use;
        int form;
        const char* longName;
        const char* note;
    };
    // Extracts name their form in brackets, pellets and leaves do not. The two spaces after
    // "Whirlpool" are part of the expected text, and 194.4 F is the default whirlpool temperature.
    // In the dry hop's text 3.0 is the default start day and 5.0 the days set below.
    const Case cases[] = {
        {HopUse::Boil, HopForm::Pellet, "Saaz [3.50 %] - Boil 60.0 min", "Alpha and beta"},
        {HopUse::FirstWort, HopForm::Co2Extract, "Saaz [3.50 %] (CO2 Extract) - First Wort 60.0 min", "CO2 extract"},
        {HopUse::Whirlpool, HopForm::IsoExtract, "Saaz [3.50 %] (Iso Extract) - Whirlpool  60.0 min, 194.4 F",
         "Iso extract"},
        {HopUse::DryHop, HopForm::Leaf, "Saaz [3.50 %] - 3.0 Secondary for 5.0 days", "Alpha and beta"},
    };
    for (const Case& c : cases) {
        BData hop = New(TypeId);
        hop.SetString(Name, "Saaz");
        hop.SetDouble(Alpha, 3.5);
        hop.SetInt(Use, c.use);
        hop.SetInt(Form, c.form);
        // Days and phase are set on every case, so the first three also show that a hop which is
        // not dry hopped leaves them out of its name.
        hop.SetDouble(DryHopDays, 5);
        hop.SetInt(DryHopPhase, 2);
        EXPECT_EQ(Text(hop, GenericId::LongName), c.longName);
        // The note depends on the form, with pellet and leaf sharing one. Checking its start
        // leaves the remaining wording free to change.
        EXPECT_TRUE(Text(hop, AlphaNote).StartsWith(c.note)) << c.longName;
    }
    BData hop = New(TypeId);
    hop.SetString(Name, "Saaz");
    // The line break after the name stays even when the hop has no notes to follow it.
    EXPECT_EQ(Text(hop, GenericId::TipText), "Saaz (5.00 %)\n");
    EXPECT_EQ(Text(hop, GenericId::PhaseString), "Boil");
}
}  // namespace
