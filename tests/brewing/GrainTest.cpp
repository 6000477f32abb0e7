/*
 * Checks how grain records behave when they are declared, read from BeerXML, put in order, shown
 * and converted. The tests build records from their defaults or from short BeerXML texts, change a
 * few fields, then read back stored, computed and displayed values. Several of them follow the
 * grain's phase: a tag reader may set it, a fix-up settles it once for a library record, and a
 * recipe sets it by its own type. A settled flag links these steps, so the order in which they run
 * decides the result. Much of the rest concerns values kept in one unit and shown in another,
 * where the stored number and its text are checked separately.
 */
#include <gtest/gtest.h>

#include <map>

#include "IngredientTypes.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/OptionIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace grain_test {
using namespace GrainField;
using testsupport::FieldRow;
using testsupport::JoinedLines;

// Adds nothing to its base; it exists so that these tests run under a suite name of their own.
class Grain : public IngredientTypesTest {};

// Short names for the flag column of the table below. A field marked kHas stores a value that
// other fields show under another id, while kAlias and kShown mark such other views, kShown with
// units in its text as well.
constexpr int kHas = FieldHasAlias;
constexpr int kAlias = FieldAlias;
constexpr int kShown = FieldAlias | FieldWithUnits;
constexpr int kComputed = FieldComputed;

// Pins the declared schema field by field, since ids, names, defaults, units and flags are what
// files and lists depend on. A change to a declaration has to be made in this table too.
TEST_F(Grain, FieldsAsDeclared) {
    // Alias rows carry the default of the field behind them: 75 for Potential, SugarContent and
    // FruitGravity as for Yield, and 16 for XmlAmount and DisplayAmount as for Amount. The
    // computed rows have an empty default because nothing is stored for them. Two names for one
    // quantity are intended: "amount" is the plain BeerXML view and "F_G_AMOUNT" the stored field.
    const std::vector<FieldRow> rows = {
        {Name, FieldText, "name", "New Grain", 0, 0, 0},
        {Origin, FieldString, "origin", "", 0, 0, 0},
        {Supplier, FieldString, "supplier", "", 0, 0, 0},
        {Type, FieldInt, "type", "0", 0, 0, FieldChoice},
        {GrainField::GrainPhase, FieldInt, "F_G_PHASE", "0", 0, 0, FieldChoice},
        {PhaseSettled, FieldInt, "F_G_PHASE_SET", "0", 0, 0, 0},
        {AcidContent, FieldDouble, "F_G_ACID", "0", 0, 0, 0},
        {InRecipe, FieldInt, "F_G_IN_RECIPE", "0", 0, 0, FieldBoolean},
        {Inventory, FieldDouble, "F_G_INVENTORY", "0", Unit::Oz, 7517, kHas},
        {Amount, FieldDouble, "F_G_AMOUNT", "16", Unit::Oz, 7517, kHas},
        {Colour, FieldDouble, "color", "3", Unit::SRM, 7530, kHas},
        {Yield, FieldDouble, "yield", "75", 0, 0, kHas},
        {LateBoilMinutes, FieldDouble, "F_G_BOIL_TIME", "0", 0, 0, 0},
        {Percent, FieldDouble, "F_G_PERCENT", "0", 0, 0, 0},
        {Unfermentable, FieldInt, "F_G_NO_FERMENT", "0", 0, 0, FieldBoolean},
        {ColourSrm, FieldDouble, "color_srm", "3", Unit::SRM, 0, kAlias},
        {IsAcidMalt, FieldInt, "IsAcidMalt", "", 0, 0, kComputed},
        {GenericId::BrewOrder, FieldInt, "F_I_ORDER", "0", 0, 0, 0},
        {GenericId::TipText, FieldString, "TipText", "", 0, 0, kComputed},
        {GenericId::LibraryInventory, FieldDouble, "F_I_LIB_INV", "", Unit::Oz, 7517, kComputed},
        {GenericId::Phase, FieldInt, "Phase", "", 0, 0, kComputed},
        {Potential, FieldDouble, "potential", "75", 0, 0, kAlias},
        {SugarContent, FieldDouble, "F_G_SUGAR", "75", 0, 0, kAlias},
        {FruitGravity, FieldDouble, "F_G_FRUIT_GRAVITY", "75", Unit::Brix, 0, kAlias},
        {CoarseFineDiff, FieldDouble, "coarse_fine_diff", "1.5", 0, 0, 0},
        {Moisture, FieldDouble, "moisture", "4", 0, 0, 0},
        {DiastaticPower, FieldDouble, "diastatic_power", "120", 0, 0, 0},
        {Protein, FieldDouble, "protein", "11.7", 0, 0, 0},
        {IbuGalPerLb, FieldDouble, "ibu_gal_per_lb", "0", 0, 0, 0},
        {AddAfterBoil, FieldInt, "add_after_boil", "0", 0, 0, FieldBoolean},
        {RecommendMash, FieldInt, "recommend_mash", "0", 0, 0, FieldBoolean},
        {MaxInBatch, FieldDouble, "max_in_batch", "100", 0, 0, 0},
        {Notes, FieldText, "notes", "", 0, 0, 0},
        {BoilTime, FieldDouble, "F_G_TIME", "60", 0, 0, 0},
        {Price, FieldDouble, "price", "0.09375", Unit::Oz, 7517, 0},
        {GenericId::Cost, FieldDouble, "F_I_COST", "", 0, 0, kComputed},
        {GenericId::InventoryValue, FieldDouble, "F_I_INV_VALUE", "", 0, 0, kComputed},
        {Volume, FieldDouble, "F_G_VOLUME", "", Unit::FlOz, 7518, kComputed},
        {InventoryAmount, FieldDouble, "F_G_INV_AMT", "0", Unit::Oz, 7517, kShown},
        {ExtractSubstitute, FieldText, "extract_substitute", "", 0, 0, 0},
        {XmlAmount, FieldDouble, "amount", "16", Unit::Oz, 0, kAlias},
        {DisplayAmount, FieldDouble, "display_amount", "16", Unit::Oz, 7517, kShown},
        {DisplayInventory, FieldDouble, "inventory", "0", Unit::Oz, 7517, kShown},
        {DisplayColour, FieldDouble, "display_color", "3", Unit::SRM, 7530, kShown},
        {GenericId::LongName, FieldString, "Long Name", "", 0, 0, kComputed},
        {GenericId::Bitterness, FieldString, "IBU", "", 0, 0, kComputed},
        {GenericId::Alpha, FieldString, "Alpha", "", 0, 0, kComputed},
        {GenericId::PhaseString, FieldString, "PhaseString", "", 0, 0, kComputed},
    };
    const BSchema& schema = *db.FindSchema(TypeId);
    // CompareWithTable yields lines of differences, so comparing the joined text with an empty
    // string prints the differing rows when the test fails.
    EXPECT_EQ(JoinedLines(testsupport::CompareWithTable(schema, rows)), "");
    // A second name leads to the same field: the table declares it as "extract_substitute", and
    // "convert_grain" must find it as well.
    EXPECT_EQ(schema.FieldByName("convert_grain")->id, ExtractSubstitute);
    // Compares addresses, so the lookup by BeerXML element name must return the very schema that
    // the type id finds, not an equal one. This is also why schema is bound as a reference above.
    EXPECT_EQ(db.FindSchemaByName("FERMENTABLE"), &schema);
    EXPECT_EQ(schema.matchMinScore, 390000);
    EXPECT_EQ(schema.matchFields.size(), 13u);
    EXPECT_EQ(schema.tipField, GenericId::TipText);
    // Generic ids reach the type's own fields, so lists and the recipe read any ingredient alike.
    BData grain = New(TypeId);
    grain.SetString(Name, "Pale");
    grain.SetDouble(Inventory, 3);
    EXPECT_EQ(grain.GetStringValue(GenericId::Name), "Pale");
    EXPECT_EQ(grain.GetDouble(GenericId::Amount), 16);
    EXPECT_EQ(grain.GetDouble(GenericId::Inventory), 3);
    EXPECT_EQ(grain.GetDouble(GenericId::Time), 60);
    // A grain has no bitterness, so the generic field answers with a dash instead of an empty
    // text. Form answers with the word for the grain's type, which is "Grain" for the default type
    // 0.
    EXPECT_EQ(Text(grain, GenericId::Bitterness), "-");
    EXPECT_EQ(Text(grain, GenericId::Form), "Grain");
    // One string serves both conversions. It still holds "Dry Extract" when the honey is
    // converted, so the empty result also proves that ToString replaces old content when there is
    // no word to write.
    wxString alt;
    grain.SetInt(Type, GrainType::DryExtract);
    grain.ToString(Type, alt, TextAlt);
    EXPECT_EQ(alt, "Dry Extract");  // what XML-file reports write
    grain.SetInt(Type, GrainType::Honey);
    grain.ToString(Type, alt, TextAlt);
    EXPECT_EQ(alt, "");  // the further kind has no BeerXML word
}

// Every type is named by the shipped texts, and each kind of fermentable has an icon of its own:
// type 7, the one a mead's honey share counts, is Honey with a jar, not a kind of fruit.
TEST_F(Grain, EachTypeIsNamedAndHoneyHasAnIconOfItsOwn) {
    // The position in this array is the stored type number, so the order must not change and the
    // loop bound below must equal the length.
    const char* const names[] = {"Grain", "Extract", "Sugar", "Adjunct", "Dry Extract", "Fruit", "Juice", "Honey"};
    BSchema* schema = db.FindSchema(TypeId);
    BData grain = New(TypeId);
    // Counts how many types lead to each icon file. The final check needs a count of 1 for honey's
    // file; the other kinds may share one.
    std::map<wxString, int> iconFiles;
    for (int type = 0; type < 8; ++type) {
        wxString choice;
        grain.GetChoiceText(Type, type, choice);
        EXPECT_EQ(choice, names[type]) << type;
        grain.SetInt(Type, type);
        EXPECT_EQ(Text(grain, Type), names[type]);
        wxString file;
        // The icon hook takes the whole record and picks the icon by its type, so the type has to
        // be set before this call.
        EXPECT_TRUE(GetResourceText(schema->iconHook(grain), Fid::ResIconFile, file)) << type;
        ++iconFiles[file];
    }
    wxString honeyIcon;
    grain.SetInt(Type, GrainType::Honey);
    GetResourceText(schema->iconHook(grain), Fid::ResIconFile, honeyIcon);
    EXPECT_EQ(honeyIcon, "Honey");
    EXPECT_EQ(iconFiles[honeyIcon], 1) << "honey shares its icon";
}

TEST_F(Grain, BeerXmlFermentablesReadWithOddCaseUnknownWordsAndMissingElements) {
    // Three elements cover three situations: a complete record in upper case, one with lower and
    // mixed case tags and a type word that BeerXML lacks, and one with nothing but a name.
    const BData table = ReadBeerXml(
        "<FERMENTABLE><NAME>Light DME</NAME><TYPE>Dry Extract</TYPE><AMOUNT>0.5</AMOUNT><YIELD>95</YIELD>"
        "<COLOR>4</COLOR><ORIGIN>US</ORIGIN><RECOMMEND_MASH>FALSE</RECOMMEND_MASH></FERMENTABLE>"
        "<FERMENTABLE><name>Apple juice</name><type>Juice</type><Add_After_Boil>TRUE</Add_After_Boil>"
        "<recommend_mash>True</recommend_mash></FERMENTABLE>"
        "<FERMENTABLE><NAME>Only a name</NAME></FERMENTABLE>");
    ASSERT_EQ(table.TableSize(), 3);
    const BData dme = Item(table, 0);
    EXPECT_EQ(dme.GetStringValue(Name), "Light DME");
    EXPECT_EQ(dme.GetInt(Type), GrainType::DryExtract);
    EXPECT_NEAR(dme.GetDouble(Amount), 17.637, 0.001);  // 0.5 kg in ounces
    EXPECT_EQ(dme.GetDouble(Yield), 95);
    EXPECT_EQ(dme.GetDouble(Colour), 4);
    EXPECT_EQ(dme.GetStringValue(Origin), "US");
    EXPECT_EQ(dme.GetInt(RecommendMash), 0);
    // The field id is written in full because plain GrainPhase is also the scope of the phase
    // values, as on the right of this comparison.
    EXPECT_EQ(dme.GetInt(GrainField::GrainPhase), GrainPhase::Boil);  // fix-up: extract-like kinds boil

    const BData juice = Item(table, 1);
    EXPECT_EQ(juice.GetInt(Type), GrainType::Grain);  // "Juice" is no BeerXML word: unchanged
    EXPECT_EQ(juice.GetInt(AddAfterBoil), 1);
    EXPECT_EQ(juice.GetInt(RecommendMash), 1);
    // The type stayed Grain, which alone would settle in the mash. The after-boil flag outweighs
    // it and moves this library record to the primary.
    EXPECT_EQ(juice.GetInt(GrainField::GrainPhase), GrainPhase::Primary);

    const BData bare = Item(table, 2);
    EXPECT_EQ(bare.GetDouble(Amount), 16);  // defaults stand
    EXPECT_EQ(bare.GetInt(GrainField::GrainPhase), GrainPhase::Mash);
    // Shows that the fix-up ran as part of reading, even for an element that gave neither a type
    // nor a flag.
    EXPECT_EQ(bare.GetInt(PhaseSettled), 1);
}

// Mended: ADD_AFTER_BOIL compares "true" ignoring case. The tag reader leaves phase 5; the
// after-read fix-up then gives a library record phase 4, a recipe ingredient keeps 5.
TEST_F(Grain, AddAfterBoilIgnoresCaseTagReaderSetsPhase5FixUpGivesLibraryRecordPhase4) {
    for (const char* word : {"TRUE", "true", "True"}) {
        BData library = New(TypeId);
        // A true result means that the tag was handled here. The phase changes at once, before any
        // fix-up, which is why it is checked on the next line.
        EXPECT_TRUE(ReadGrainXmlTag(library, "add_after_boil", word, true));
        EXPECT_EQ(library.GetInt(GrainField::GrainPhase), GrainPhase::Secondary) << word;
        BData ingredient = New(TypeId);
        // The copy is made before either fix-up, so both records start from phase 5 and differ in
        // nothing but the recipe flag. The flag is set after the copy so that it stands whatever
        // the copy brings.
        ingredient.CopyFromRecord(library);
        ingredient.SetInt(InRecipe, 1);
        FixGrainAfterRead(library);
        FixGrainAfterRead(ingredient);
        EXPECT_EQ(library.GetInt(GrainField::GrainPhase), GrainPhase::Primary) << word;
        EXPECT_EQ(ingredient.GetInt(GrainField::GrainPhase), GrainPhase::Secondary) << word;
    }
    BData grain = New(TypeId);
    // A word other than "true" counts as false: the flag stays 0 and the phase keeps its default
    // instead of moving to the secondary.
    ReadGrainXmlTag(grain, "add_after_boil", "yes", true);
    EXPECT_EQ(grain.GetInt(AddAfterBoil), 0);
    EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), GrainPhase::Mash);
    EXPECT_FALSE(ReadGrainXmlTag(grain, "yield", "70", true));  // left to the field names
}

TEST_F(Grain, FixUpSettlesLibraryPhasesOnceAndLeavesRecipeIngredients) {
    struct Case {
        int type;
        bool afterBoil;
        int phase;
    };
    // Expected phases use the stored numbers: 0 is the mash, 2 the boil, 4 the primary. The
    // after-boil flag moves an extract from 2 to 4, fruit, juice and honey go to 4 without it, and
    // the unknown type 9 is treated like a grain and gets 0.
    const Case cases[] = {{GrainType::Grain, false, 0},  {GrainType::Adjunct, false, 0},
                          {GrainType::Extract, false, 2}, {GrainType::Extract, true, 4},
                          {GrainType::Sugar, false, 2},  {GrainType::Fruit, false, 4},
                          {GrainType::Juice, false, 4},  {GrainType::Honey, false, 4},
                          {9, false, 0}};
    for (const Case& c : cases) {
        BData grain = New(TypeId);
        grain.SetInt(Type, c.type);
        grain.SetInt(AddAfterBoil, c.afterBoil);
        // Starts from a phase that no case expects, so a fix-up that did nothing would fail in
        // every row.
        grain.SetInt(GrainField::GrainPhase, GrainPhase::Bottling);
        FixGrainAfterRead(grain);
        EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), c.phase) << c.type;
        // The first fix-up marked the phase as settled. Without that mark the second call would
        // put the phase back to the one in the table and lose a choice made in between.
        grain.SetInt(GrainField::GrainPhase, GrainPhase::Sparge);
        FixGrainAfterRead(grain);  // settled: the user's choice stays
        EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), GrainPhase::Sparge);
    }
    BData table(&db, db.NewTable(1, TypeId, L"Add-on", true, 16));
    BData extract = New(TypeId);
    extract.SetInt(Type, GrainType::Extract);
    table.TableAppend(extract.GetId());
    // A hop among the grains shows that FixGrainPhases copes with a table of mixed ingredient
    // types.
    table.TableAppend(New(HopsField::TypeId).GetId());
    FixGrainPhases(table);
    // The table was given the record's id, so it refers to the same record: a phase set through
    // the table is visible through this handle.
    EXPECT_EQ(extract.GetInt(GrainField::GrainPhase), GrainPhase::Boil);
}

// Here the recipe's type takes part in the choice, unlike in the fix-up for library records. The
// same fruit that settles in phase 4 in the library goes to phase 5 in an all grain recipe.
TEST_F(Grain, RecipePhaseByGrainTypeAndRecipeType) {
    // Recipe types: 0 extract, 1 partial mash, 2 all grain, 3 cider, 4 mead, 5 wine.
    struct Case {
        int type;
        bool afterBoil;
        int recipeType;
        int phase;
    };
    // A plain grain gets phase 1 in extract and mead recipes, types 0 and 4, and phase 0 in a
    // partial mash. Recipe type 6 is outside the list above and is handled as a recipe with a
    // mash. An after-boil flag sends dry extract and honey to phase 4 even where the recipe is a
    // beer.
    const Case cases[] = {
        {GrainType::Grain, false, 0, 1},  {GrainType::Grain, false, 1, 0},  {GrainType::Adjunct, false, 2, 0},
        {GrainType::Grain, false, 4, 1},  {GrainType::Grain, false, 6, 0},  {GrainType::Extract, false, 2, 2},
        {GrainType::DryExtract, true, 0, 4}, {GrainType::Fruit, false, 2, 5}, {GrainType::Juice, false, 3, 4},
        {GrainType::Honey, true, 0, 4},
    };
    for (const Case& c : cases) {
        BData grain = New(TypeId);
        grain.SetInt(Type, c.type);
        grain.SetInt(AddAfterBoil, c.afterBoil);
        SetGrainPhase(grain, c.recipeType);
        EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), c.phase) << c.type << " in " << c.recipeType;
        // The phase counts as settled afterwards, so a later FixGrainAfterRead leaves the recipe's
        // choice alone.
        EXPECT_EQ(grain.GetInt(PhaseSettled), 1);
    }
}

TEST_F(Grain, GravityPointsOfSugarAndTheEfficiencyOfEachPhase) {
    BData sugar = New(TypeId);
    sugar.SetInt(Type, GrainType::Sugar);  // 16 oz at 75 % by default
    // One pound at 75 % gives 46 * 0.75 = 34.5 points. The efficiency of 70 is passed but has no
    // effect, because sugar is not mashed.
    EXPECT_NEAR(GrainGravityPoints(sugar, 70), 34.5, 1e-9);
    // Equals 34.5 * -0.231. The result is below zero because sugar ferments out and the alcohol is
    // lighter than water, so callers must accept negative final points.
    EXPECT_NEAR(GrainFinalGravityPoints(sugar, 70, 75), -7.9695, 1e-9);

    // Mashed kinds: the recipe's efficiency in the mash and the sparge, the steeping option
    // (15 % as shipped) in every other phase.
    BData malt = New(TypeId);
    struct Case {
        int phase;
        double points;
    };
    // In numbers, 34.5 * 0.7 = 24.15 points for the mash and the sparge, and 34.5 * 0.15 = 5.175
    // for the steep and the boil.
    for (const Case& c : {Case{GrainPhase::Mash, 34.5 * 0.7}, Case{GrainPhase::Sparge, 34.5 * 0.7},
                          Case{GrainPhase::Steep, 34.5 * 0.15}, Case{GrainPhase::Boil, 34.5 * 0.15}}) {
        malt.SetInt(GrainField::GrainPhase, c.phase);
        EXPECT_NEAR(GrainGravityPoints(malt, 70), c.points, 1e-9) << c.phase;
    }
    malt.SetInt(GrainField::GrainPhase, GrainPhase::Mash);
    // An attenuation of 75 leaves a quarter of the extracted points: 24.15 * 0.25 = 6.0375.
    EXPECT_NEAR(GrainFinalGravityPoints(malt, 70, 75), 34.5 * 0.7 * 0.25, 1e-9);
    // With the flag set attenuation no longer applies, and all 24.15 points remain in the finished
    // beer.
    malt.SetInt(Unfermentable, 1);
    EXPECT_NEAR(GrainFinalGravityPoints(malt, 70, 75), 34.5 * 0.7, 1e-9);
    BData fruit = New(TypeId);
    fruit.SetInt(Type, GrainType::Fruit);
    // Fruit also ends below zero, though less far than sugar: 34.5 * -0.05 = -1.725. Its default
    // phase is the mash, yet neither the 70 nor the steeping efficiency reduces it.
    EXPECT_NEAR(GrainFinalGravityPoints(fruit, 70, 75), 34.5 * -0.05, 1e-9);
}

// A grain costs what grain costs: 1.50 a pound when nothing gives its price, as for a new grain
// and for every grain a BeerXML file brings (the format has no price).
TEST_F(Grain, WithoutAPriceAGrainCostsOneFiftyAPound) {
    // The price is stored per ounce and shown per the chosen weight unit, so the option is set
    // first to fix the expected text: 0.09375 * 16 = 1.50.
    Corekit::GetOptions().SetInt(OptionId::WeightUnit, Unit::Lb);
    EXPECT_EQ(Text(New(TypeId), Price, TextWithUnits), "1.50 $/lb");
    const BData table = ReadBeerXml("<FERMENTABLE><NAME>Pale Malt</NAME><TYPE>Grain</TYPE><AMOUNT>4.309</AMOUNT>"
                                    "</FERMENTABLE>");
    const BData malt = Item(table, 0);
    const double pounds = ConvertWeight(Unit::Kg, Unit::Lb, 4.309);
    // 4.309 kg is about 9.5 lb, so the cost is about 14.25. The tolerance is half a cent.
    EXPECT_NEAR(malt.GetDouble(GenericId::Cost), 1.5 * pounds, 0.005);
}

TEST_F(Grain, AcidMaltsByNameAndTheirDefaultAcidContent) {
    struct Case {
        const char* name;
        int type;
        bool acid;
    };
    // A name counts when it contains a known word in the expected case, so "weyermann acid malt"
    // in small letters does not. The type must be Grain too: an adjunct called "Acid Malt" is no
    // acid malt.
    const Case cases[] = {{"Weyermann Acid Malt", 0, true}, {"Acidulated malt", 0, true},
                          {"Sauermalz", 0, true},           {"weyermann acid malt", 0, false},
                          {"Acid Malt", GrainType::Adjunct, false}};
    for (const Case& c : cases) {
        const BData table = ReadBeerXml(wxString::Format("<FERMENTABLE><NAME>%s</NAME><TYPE>%s</TYPE>"
                                                         "</FERMENTABLE>",
                                                         c.name, c.type == 0 ? "Grain" : "Adjunct")
                                            .ToStdString());
        const BData grain = Item(table, 0);
        EXPECT_EQ(grain.GetInt(IsAcidMalt), c.acid) << c.name;
        // Reading fills in an acid content of 2 for a recognised acid malt and leaves 0 for the
        // others.
        EXPECT_EQ(grain.GetDouble(AcidContent), c.acid ? 2.0 : 0.0) << c.name;
    }
    BData stronger = New(TypeId);
    stronger.SetString(Name, "Acid Malt");
    // The default of 2 fills an empty value only. A content that is already given, here 3, must
    // survive the fix-up.
    stronger.SetDouble(AcidContent, 3);
    FixGrainAfterRead(stronger);
    EXPECT_EQ(stronger.GetDouble(AcidContent), 3);
}

TEST_F(Grain, BrewingOrderKeysLongNamesAndIcons) {
    struct Case {
        int type;
        int phase;
        double lateMinutes;
        int key;
        const char* longName;
        int icon;
    };
    // Keys are laid out in bands by phase, from 3000 for the mash to 10000 for bottling, so
    // sorting by key gives the brewing order. In the boil an extract's minutes count down from
    // 6000: 15.7 gives 6000 - 16 = 5984, and 1500 is held at 5001 to stay inside the band. No
    // minutes gives 5000, and a plain grain's minutes are ignored. An unknown phase falls back to
    // 3000.
    const Case cases[] = {
        {GrainType::Grain, GrainPhase::Mash, 0, 3000, "Malt (3.0 SRM)", 7406},
        {GrainType::Grain, GrainPhase::Steep, 0, 3500, "Malt [Steep] (3.0 SRM)", 7406},
        {GrainType::Adjunct, GrainPhase::Sparge, 0, 3750, "Malt [Sparge] (3.0 SRM)", 7440},
        {GrainType::Grain, GrainPhase::Boil, 15, 5000, "Malt [Boil] (3.0 SRM)", 7406},
        {GrainType::Extract, GrainPhase::Boil, 0, 5000, "Malt [Boil] (3.0 SRM)", 7441},
        {GrainType::Extract, GrainPhase::Boil, 15.7, 5984, "Malt [Boil] [Boil 16 min](3.0 SRM)", 7441},
        {GrainType::Sugar, GrainPhase::Boil, 1500, 5001, "Malt [Boil] [Boil 1500 min](3.0 SRM)", 7440},
        {GrainType::DryExtract, GrainPhase::AfterBoil, 0, 6000, "Malt [After Boil] (3.0 SRM)", 7440},
        {GrainType::Fruit, GrainPhase::Primary, 0, 7000, "Malt [Primary] ", 9482},
        {GrainType::Juice, GrainPhase::Secondary, 0, 8000, "Malt [Secondary] ", 9483},
        {GrainType::Honey, GrainPhase::ThirdStage, 0, 9000, "Malt [Third Stage] ", 9645},
        {GrainType::Grain, GrainPhase::Bottling, 0, 10000, "Malt [Bottling] (3.0 SRM)", 7406},
        {12, 42, 0, 3000, "Malt [] (3.0 SRM)", 7406},
    };
    BSchema* schema = db.FindSchema(TypeId);
    for (const Case& c : cases) {
        BData grain = New(TypeId);
        grain.SetString(Name, "Malt");
        grain.SetInt(Type, c.type);
        grain.SetInt(GrainField::GrainPhase, c.phase);
        grain.SetDouble(LateBoilMinutes, c.lateMinutes);
        EXPECT_EQ(grain.GetInt(GenericId::Phase), c.key) << c.longName;
        // Texts are compared exactly, spaces included. The mash is not named, fruit, juice and
        // honey show no colour, and the boil time appears rounded but not limited, so 1500 minutes
        // are shown although the key stops at 5001.
        EXPECT_EQ(Text(grain, GenericId::LongName), c.longName);
        EXPECT_EQ(schema->iconHook(grain), c.icon) << c.longName;
    }
    BData grain = New(TypeId);
    grain.SetString(Name, "Pale");
    // Long enough to need wrapping: the first line of the notes has 49 characters, and the next
    // word would make it 55. The break falls between words and replaces the space.
    grain.SetString(Notes, "A base malt for nearly every beer style there is, light in colour and rich in enzymes.");
    EXPECT_EQ(Text(grain, GenericId::TipText),
              "Pale (3.0 SRM)\nA base malt for nearly every beer style there is,\nlight in colour and rich in enzymes.");
    EXPECT_EQ(Text(grain, GenericId::PhaseString), "Mash");
}

TEST_F(Grain, JuiceAmountsAreVolumesThroughTheDensityOfTheYieldAsPlato) {
    BData juice = New(TypeId);
    juice.SetInt(Type, GrainType::Juice);
    // The yield must be set before any amount is shown, since the density that turns weight into
    // volume comes from it.
    juice.SetDouble(Yield, 12);  // 12 Plato: a density of about 1.0484
    // The amount is stored as weight in ounces even for a juice. 1.0484 kg at that density is one
    // litre, which is then shown as about 0.264 gallons.
    juice.SetDouble(Amount, ConvertWeight(Unit::Kg, Unit::Oz, 1.0484));
    EXPECT_EQ(juice.GetUnitType(Amount), Unit::Gal);  // the shipped volume unit
    EXPECT_NEAR(juice.GetDisplayValue(Amount), ConvertVolume(Unit::L, Unit::Gal, 1.0), 0.001);
    ASSERT_TRUE(juice.FromString(Amount, "2", 0));  // typed in gallons
    // Traces the way back: 2 gal is 7.571 L, times 1.0484 is about 7.94 kg, stored as about 280
    // oz. Volume then returns the 2 gallons as 256 fluid ounces.
    EXPECT_NEAR(juice.GetDouble(Amount), ConvertWeight(Unit::Kg, Unit::Oz, 2 * 3.785411784 * 1.0484), 0.05);
    EXPECT_NEAR(juice.GetDouble(Volume), ConvertVolume(Unit::Gal, Unit::FlOz, 2), 0.5);

    juice.SetDouble(Yield, 0);  // no density: taken as 0.01, never a division by zero
    EXPECT_TRUE(std::isfinite(juice.GetDisplayValue(Amount)));
    EXPECT_TRUE(std::isfinite(juice.GetDouble(Volume)));

    BData malt = New(TypeId);
    EXPECT_EQ(malt.GetUnitType(Amount), Unit::Lb);
    // 1 lb of grain takes up 0.652 L/kg as shipped.
    EXPECT_NEAR(malt.GetDouble(Volume), ConvertVolume(Unit::L, Unit::FlOz, 0.652 * 0.45359237), 0.01);
    // Potential is the yield shown as a gravity: 75 % gives 34.5 points, or 1.0345, printed to
    // three places.
    EXPECT_EQ(Text(malt, Potential, TextWithUnits), "1.034 SG");
}

// The gravity of a juice or honey is kept as Brix and shown as SG: a gravity typed into it reads
// back as typed over the whole range of juices, concentrates and honeys, while a stored Brix
// keeps the gravity it showed.
TEST_F(Grain, ATypedFruitGravityReadsBackAsTyped) {
    BData juice = New(TypeId);
    juice.SetInt(Type, GrainType::Juice);
    // Covers 1.000 to 1.400 in steps of 0.005. Each text passes from gravity to Brix and back, so
    // the two conversions must be inverses to within the third decimal, and the stored Brix must
    // not be rounded coarsely.
    for (int points = 0; points <= 400; points += 5) {
        const wxString typed = wxString::Format("%.3f", 1 + points / 1000.0);
        ASSERT_TRUE(juice.FromString(FruitGravity, typed, 0));
        EXPECT_EQ(Text(juice, FruitGravity), typed);
    }
    ASSERT_TRUE(juice.FromString(FruitGravity, "1350", 0));  // typed without its decimal point
    EXPECT_EQ(Text(juice, FruitGravity), "1.350");
    // Writes the stored value directly, without typing a gravity. 12 shows as 1.048, in line with
    // the density of 1.0484 used for juice amounts.
    juice.SetDouble(Yield, 12);
    EXPECT_EQ(Text(juice, FruitGravity), "1.048");
    juice.SetDouble(Yield, 80);
    EXPECT_EQ(Text(juice, FruitGravity), "1.425");
}
}  // namespace
