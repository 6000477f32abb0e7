/*
 * Checks what reading a BeerXML recipe leaves in the database, and what FixRecipeAfterLoad then
 * does to a recipe's ingredients and flags. One test reads a whole fixture file, others wrap a
 * single element with ReadForeignRecipe or pass one tag to ReadRecipeXmlTag, and the
 * RecipeAfterLoad tests build their recipes in memory. Records live in the fixture's shared db and
 * a BData refers to one by id, so a handle taken before a call shows what the call changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <wx/datetime.h>

#include "RecipeTypes.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "support/TestSupport.h"

namespace recipe_beer_xml_test {
namespace R = RecipeField;

// wxDateTime built from day, month and year stands at midnight in the local time zone. The first
// GetValue gives wxLongLong milliseconds since 1970, the second its plain 64-bit integer.
int64_t LocalMidnightMs(int day, wxDateTime::Month month, int year) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year).GetValue().GetValue();
}

// The result of GetDate is dropped: if it writes nothing, the date reads as 0, which no expected
// date here equals.
int64_t DateOf(const BData& record, int id) {
    int64_t ms = 0;
    record.GetDate(id, ms);
    return ms;
}

// An int or a double field as a number.
double NumberOf(const BData& record, int id) {
    // Anything that is not FieldDouble goes to GetInt, so pass numeric fields only.
    return record.GetFieldType(id) == FieldDouble ? record.GetDouble(id) : record.GetInt(id);
}

class RecipeBeerXml : public RecipeTypesTest {};

// Every nested element lands in the recipe's own records; the library is left as it was.
TEST_F(RecipeBeerXml, FixtureFillsTheRecipesOwnRecords) {
    // The library table exists before the import, with a kettle whose name and size differ from
    // the fixture's, so an overwrite or an added row would show at the end of the test.
    BData library(&db, db.NewTable(EquipmentField::TypeId, EquipmentField::TypeId, L"Equipment", true, 16));
    BData kettle = New(EquipmentField::TypeId);
    kettle.SetString(EquipmentField::Name, "Library Kettle");
    kettle.SetDouble(EquipmentField::BatchSize, 500);
    library.TableAppend(kettle.GetId());

    BData recipes = ReadBeerXmlFile(FixturePath());
    // This must stop the test on failure, because the next line takes row 0.
    ASSERT_EQ(recipes.TableSize(), 1);
    BData r(&db, recipes.TableGetAt(0));
    EXPECT_EQ(r.GetStringValue(R::Name), "Kettle Pale Ale");
    EXPECT_EQ(r.GetStringValue(R::Brewer), "Ann Brewer");
    EXPECT_EQ(r.GetInt(R::Type), RecipeType::AllGrain);
    EXPECT_NEAR(r.GetDouble(R::Og), 1.052, 1e-9);
    EXPECT_NEAR(r.GetDouble(R::Fg), 1.011, 1e-9);
    EXPECT_EQ(r.GetStringValue(R::Notes), "Dry and crisp.");
    EXPECT_NEAR(r.GetDouble(R::TasteRating), 41, 1e-9);
    EXPECT_EQ(DateOf(r, R::BrewDate), LocalMidnightMs(14, wxDateTime::Mar, 2021));

    BData equipment = LinkedOf(r, R::Equipment);
    EXPECT_EQ(equipment.GetStringValue(EquipmentField::Name), "Ten Gallon Cooler");
    // 18.93 litres, and the display copy's "5.0 gal" did not overwrite it.
    EXPECT_NEAR(equipment.GetDouble(EquipmentField::BatchSize), 640, 0.5);
    // Volumes are held in US fluid ounces: 18.93 / 0.0295735 = 640.10, hence the tolerance of 0.5.
    EXPECT_NEAR(r.GetDouble(R::BatchSize), 640, 0.5);
    EXPECT_NEAR(equipment.GetDouble(EquipmentField::Efficiency), 74, 1e-9);  // the recipe's EFFICIENCY
    EXPECT_NEAR(r.GetDouble(R::BoilTime), 75, 1e-9);
    EXPECT_EQ(r.GetStringValue(R::StyleName), "American Pale Ale");
    EXPECT_EQ(r.GetStringValue(R::MashName), "Single Infusion, Medium Body");
    EXPECT_EQ(BData(&db, r.GetInt(R::MashSteps)).TableSize(), 2);

    EXPECT_EQ(r.GetInt(R::FermentationType), 1);  // two stages
    // Temperatures are held in Fahrenheit: 19 C x 1.8 + 32 = 66.2, and 12 C gives 53.6.
    EXPECT_NEAR(r.GetDouble(R::PrimaryTemp), 66.2, 1e-9);
    EXPECT_NEAR(r.GetDouble(R::AgeTemp), 53.6, 1e-9);
    EXPECT_NEAR(r.GetDouble(R::PrimaryAge), 7, 1e-9);
    EXPECT_NEAR(r.GetDouble(R::AgeDays), 14, 1e-9);
    EXPECT_EQ(r.GetInt(R::CarbonationType), 0);
    EXPECT_NEAR(r.GetDouble(R::CarbTemp), 68, 1e-9);
    EXPECT_NEAR(r.GetDouble(R::CarbRate), 100, 1e-9);  // PRIMING_SUGAR_EQUIV 1.0: the sugar itself
    EXPECT_EQ(r.GetStringValue(R::PrimingSugarName), "Corn Sugar");
    EXPECT_NEAR(r.GetDouble(R::Carbonation), 2.4, 1e-9);

    BData ingredients(&db, r.GetLink(R::Ingredients));
    std::map<int, int> kinds;
    // Counts ingredients by schema id. Comparing the whole map also catches a kind that should not
    // be there.
    for (int i = 0; i < ingredients.TableSize(); ++i) ++kinds[BData(&db, ingredients.TableGetAt(i)).GetSchemaId()];
    EXPECT_EQ(kinds, (std::map<int, int>{{7403, 2}, {7406, 2}, {7421, 1}, {7423, 1}, {7426, 1}}));
    EXPECT_EQ(r.GetInt(R::GrainPhasesFixed), 1);
    EXPECT_EQ(r.GetInt(R::WaterAgentsFixed), 1);

    ASSERT_EQ(library.TableSize(), 1);
    EXPECT_EQ(kettle.GetStringValue(EquipmentField::Name), "Library Kettle");
    EXPECT_EQ(kettle.GetDouble(EquipmentField::BatchSize), 500);
    EXPECT_NE(r.GetLink(R::Equipment), kettle.GetId());
}

TEST_F(RecipeBeerXml, TagsOfTheRecipeElement) {
    struct Case {
        const char* xml;
        int field;
        double expected;
    };
    // The fermentation type is the number of stages less one, held within 0..2: 7 gives 2, and
    // 2.95 counts as three stages, not two. The carbonation rate is 100 divided by the sugar
    // equivalent, so 0.9 gives 111.1.
    const Case cases[] = {
        {"<TYPE>Partial Mash</TYPE>", R::Type, 1},
        {"<TYPE>ALL GRAIN</TYPE>", R::Type, 2},
        {"<TYPE>Extract</TYPE>", R::Type, 0},
        {"<TYPE>Cider</TYPE>", R::Type, 2},  // left as a new recipe has it
        {"<FERMENTATION_STAGES>0</FERMENTATION_STAGES>", R::FermentationType, 0},
        {"<FERMENTATION_STAGES>2.95</FERMENTATION_STAGES>", R::FermentationType, 2},
        {"<FERMENTATION_STAGES>7</FERMENTATION_STAGES>", R::FermentationType, 2},
        {"<FORCED_CARBONATION>TRUE</FORCED_CARBONATION>", R::CarbonationType, 1},
        {"<FORCED_CARBONATION>true</FORCED_CARBONATION>", R::CarbonationType, 1},
        {"<FORCED_CARBONATION>yes</FORCED_CARBONATION>", R::CarbonationType, 0},
        {"<BOIL_SIZE>20</BOIL_SIZE>", R::BoilSize, 20 / 0.0295735295625},
        {"<SECONDARY_TEMP>20</SECONDARY_TEMP>", R::SecondaryTemp, 68},
        {"<TERTIARY_TEMP>0</TERTIARY_TEMP>", R::TertiaryTemp, 32},
        {"<PRIMING_SUGAR_EQUIV>1.0</PRIMING_SUGAR_EQUIV>", R::CarbRate, 100},
        {"<PRIMING_SUGAR_EQUIV>0.9</PRIMING_SUGAR_EQUIV>", R::CarbRate, 100 / 0.9},
        {"<PRIMING_SUGAR_EQUIV>1.4286</PRIMING_SUGAR_EQUIV>", R::CarbRate, 100 / 1.4286},
        {"<PRIMING_SUGAR_EQUIV>0</PRIMING_SUGAR_EQUIV>", R::CarbRate, 100},  // no strength: default kept
    };
    for (const Case& c : cases) {
        BData r = ReadForeignRecipe(c.xml);
        EXPECT_NEAR(NumberOf(r, c.field), c.expected, 1e-6) << c.xml;
    }
    // A type that is not understood keeps what the recipe had.
    BData extract = NewRecipe();
    // Extract differs from a new recipe's all-grain type, so this tells "kept" from "reset to the
    // default", which the Cider case above cannot.
    extract.SetInt(R::Type, RecipeType::Extract);
    EXPECT_TRUE(ReadRecipeXmlTag(extract, "TYPE", "Cider", true));
    EXPECT_EQ(extract.GetInt(R::Type), RecipeType::Extract);
    // The stages tag goes on to the field lookup; "version" is taken and ignored.
    EXPECT_FALSE(ReadRecipeXmlTag(extract, "FERMENTATION_STAGES", "1", true));
    EXPECT_TRUE(ReadRecipeXmlTag(extract, "VERSION", "3", true));
    EXPECT_EQ(extract.GetDouble(R::Version), 1);
}

// The month comes first, so 31/12/2020 has no valid month. The fallback is compared with the test
// clock in whole seconds.
TEST_F(RecipeBeerXml, BrewDate) {
    EXPECT_EQ(DateOf(ReadForeignRecipe("<DATE>12/31/2020</DATE>"), R::BrewDate),
              LocalMidnightMs(31, wxDateTime::Dec, 2020));
    // Day and month the other way round do not parse: the date is now, from the clock.
    EXPECT_EQ(DateOf(ReadForeignRecipe("<DATE>31/12/2020</DATE>"), R::BrewDate) / 1000,
              testsupport::kTestNowMs / 1000);
    EXPECT_EQ(DateOf(ReadForeignRecipe("<DATE>March 3rd</DATE>"), R::BrewDate) / 1000, testsupport::kTestNowMs / 1000);
}

class RecipeAfterLoad : public RecipeTypesTest {
protected:
    // Appends the new record's id to the recipe's ingredient table and returns a handle to that
    // record, so fields set afterwards still reach the recipe.
    BData AddTo(BData& recipe, int type) {
        BData item = New(type);
        BData(&db, recipe.GetLink(R::Ingredients)).TableAppend(item.GetId());
        return item;
    }
};

// The flag needs both water with additions and a misc of kind 5 named as a salt. The cases giving
// 0 each lack one of these.
TEST_F(RecipeAfterLoad, WaterAgentFlagFollowsTheIngredients) {
    struct Case {
        const char* what;
        double gypsumInWater;
        int miscKind;  // -1: no misc
        const char* miscName;
        int ignored;
    };
    const Case cases[] = {
        {"water with additions and a salt", 0.1, 5, "Gypsum", 1},
        {"the sixth salt", 0.1, 5, "Chalk", 1},
        {"water without additions", 0, 5, "Gypsum", 0},
        {"an acid is not a salt", 0.1, 5, "Lactic Acid", 0},
        {"a spice named like a salt", 0.1, 0, "Gypsum", 0},
        {"no misc at all", 0.1, -1, "", 0},
    };
    for (const Case& c : cases) {
        BData r = NewRecipe();
        AddTo(r, WaterField::Type).SetDouble(WaterField::Gypsum, c.gypsumInWater);
        // Kind 0 is a real kind, the spice case, so a negative number has to mean "no misc".
        if (c.miscKind >= 0) {
            BData misc = AddTo(r, MiscField::Type);
            misc.SetInt(MiscField::Kind, c.miscKind);
            misc.SetString(MiscField::Name, c.miscName);
        }
        FixRecipeAfterLoad(r);
        EXPECT_EQ(r.GetInt(R::IgnoreWaterAgents), c.ignored) << c.what;
        // This is 1 even where the flag stays 0: it records that the pass has run, not what it
        // found.
        EXPECT_EQ(r.GetInt(R::WaterAgentsFixed), 1) << c.what;
    }
}

// Loading the same recipe again leaves the grain phases and the water-agent flag as they are.
TEST_F(RecipeAfterLoad, RunsOnceInTheLifeOfARecipe) {
    BData r = NewRecipe();
    BData grain = AddTo(r, GrainField::TypeId);
    grain.SetInt(GrainField::GrainPhase, GrainPhase::Primary);
    AddTo(r, 7403);  // a hop is left alone
    FixRecipeAfterLoad(r);
    EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), GrainPhase::Mash);  // a grain of an all-grain recipe
    EXPECT_EQ(r.GetInt(R::GrainPhasesFixed), 1);

    // The first pass moved this grain to Mash. A second pass that did the work again would lose
    // the Secondary set here.
    grain.SetInt(GrainField::GrainPhase, GrainPhase::Secondary);
    // No water or salt in this recipe accounts for a 1, so the value checked below is the one set
    // by hand.
    r.SetInt(R::IgnoreWaterAgents, 1);
    FixRecipeAfterLoad(r);
    EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), GrainPhase::Secondary);
    EXPECT_EQ(r.GetInt(R::IgnoreWaterAgents), 1);
}
}  // namespace
