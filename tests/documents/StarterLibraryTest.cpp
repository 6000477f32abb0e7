// The starter library the program ships: it fills an empty data folder without a message, on the
// options Corekit::Init builds from the shipped resources.
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/NumberFormat.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/DifferingFields.h"
#include "tests/documents/LibraryFixture.h"

namespace starter_library_test {
namespace R = RecipeField;

class StarterLibrary : public LibraryTest {
protected:
    // The sample stout as the first start stores it, recalculated on the shipped options.
    BData RecalculatedStout(KWDocument& doc) {
        BData stout(&doc.GetDb(), Root(doc, R::TypeId).FindItemByName("Kitchen Extract Stout"));
        if (stout.IsValid()) stout.GetDouble(R::Recalc);
        return stout;
    }
};

TEST_F(StarterLibrary, FillsAnEmptyDataFolderQuietly) {
    auto doc = LoadedDocument();
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
    const std::pair<int, int> counts[] = {
        {7403, 8},  {7406, 12}, {7426, 5}, {7421, 5}, {7423, 4}, {7428, 5}, {7430, 3}, {7434, 3},
        {7478, 3},  {7482, 3},  {7372, 2}, {7391, 1}, {7448, 0}, {8031, 0}, {8344, 0},
    };
    const int64_t shipped = wxDateTime(1, wxDateTime::Jan, 2020).GetValue().GetValue();
    for (const auto& [id, count] : counts) {
        BData table = Root(*doc, id);
        EXPECT_EQ(table.TableSize(), count) << table.TGetName();
        EXPECT_FALSE(doc->IsTableHeldBack(id)) << id;
        for (int item : table.TableItems()) {
            int64_t modified = 0;
            BData(&doc->GetDb(), item).GetDate(Fid::Mod, modified);
            EXPECT_EQ(modified, shipped) << table.TGetName();
        }
        // Every table read from a shipped copy now has its own file in the data folder.
        if (count > 0) {
            EXPECT_TRUE(wxFileExists(DataFile(table.TableFileName() + ".kwmx"))) << id;
        }
    }
}

// A sample recipe comes with its own equipment, style and mash and its ingredients.
TEST_F(StarterLibrary, SampleRecipeOpensItsLinkedRecords) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData recipes = Root(*doc, R::TypeId);
    ASSERT_EQ(recipes.TableSize(), 2);
    BData recipe(&db, recipes.TableGetAt(0));
    EXPECT_EQ(recipe.GetStringValue(R::Name), "Backyard Pale Ale");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Equipment)).GetStringValue(EquipmentField::Name),
              "Cooler Mash Tun and 36 l Kettle");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Style)).GetStringValue(StyleField::Name), "Pale Ale");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Mash)).GetStringValue(MashField::Name), "Single Infusion, Medium Body");
    BData ingredients(&db, recipe.GetLink(R::Ingredients));
    ASSERT_TRUE(ingredients.IsTable());
    EXPECT_EQ(ingredients.TableSize(), 9);  // three hops, three grains, a misc, a yeast, a water
    EXPECT_GT(recipe.GetDouble(R::Og), 1.040);
}

// A new brewer's first look: every sample recipe, as the first start stores it and recalculated
// on the shipped options, lies inside its own style in each figure the design page shows
// against the style, and in the final gravity and carbonation beside them. Its style is the
// library's style of that name, whole.
TEST_F(StarterLibrary, SampleRecipesLieInsideTheirOwnStyles) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    const BData styles = Root(*doc, StyleField::TypeId);
    const BData recipes = Root(*doc, R::TypeId);
    ASSERT_EQ(recipes.TableSize(), 2);
    for (int item : recipes.TableItems()) {
        BData recipe(&db, item);
        SCOPED_TRACE(recipe.GetName());
        recipe.GetDouble(R::Recalc);
        const BData style(&db, recipe.GetLink(R::Style));
        ASSERT_TRUE(style.IsValid());
        const int libraryStyle = styles.FindItemByName(style.GetName());
        ASSERT_NE(libraryStyle, 0) << style.GetName();
        EXPECT_EQ(documentstest::DifferingFields(style, BData(&db, libraryStyle)), "");
        const struct {
            const char* figure;
            double value;
            int low, high;
        } figures[] = {
            {"estimated OG", recipe.GetDouble(R::EstOg), StyleField::OgMin, StyleField::OgMax},
            {"estimated FG", recipe.GetDouble(R::EstFg), StyleField::FgMin, StyleField::FgMax},
            {"bitterness", recipe.GetDouble(R::Ibu), StyleField::IbuMin, StyleField::IbuMax},
            {"estimated colour", recipe.GetDouble(R::EstColor), StyleField::ColorMin, StyleField::ColorMax},
            {"estimated ABV", recipe.GetDouble(R::EstAbv), StyleField::AbvMin, StyleField::AbvMax},
            {"carbonation", recipe.GetDouble(R::Carbonation), StyleField::CarbMin, StyleField::CarbMax},
        };
        for (const auto& f : figures) {
            EXPECT_GE(f.value, style.GetDouble(f.low)) << f.figure;
            EXPECT_LE(f.value, style.GetDouble(f.high)) << f.figure;
        }
    }
}

// The sample stout's bitterness on the shipped options, worked by hand. Its one hop is 85 g
// (2.9983 oz) of leaf East Kent Goldings at 5 %, boiled 60 minutes. Gravity points x gallons:
// 2 kg of dry extract at 95 % gives 192.68 and 0.35 kg of corn sugar 35.49; the steeped 0.3 kg
// of roasted barley (55 %) and 0.15 kg of chocolate malt (60 %) give 15 % of theirs, 2.51 and
// 1.37; 232.06 in all. Over the 19 l batch (5.0193 gal), boiled in 12 l for 20 l with the trub
// loss: 1 + 232.06 / 5.0193 x 20 / 12 / 1000 = 1.077056 for the whole boil. Tinseth: U = 1.65 x
// 0.000125^0.077056 x (1 - e^-2.4) / 4.15 = 0.180876; IBU = 5 x 2.9983 x 0.180876 x 12800 /
// (1.34 x 676.28 fl oz) x 0.8 (leaf, -20 %) = 30.64.
TEST_F(StarterLibrary, SampleStoutBittersAsWorkedByHand) {
    auto doc = LoadedDocument();
    const BData stout = RecalculatedStout(*doc);
    ASSERT_TRUE(stout.IsValid());
    EXPECT_NEAR(stout.GetDouble(R::Ibu), 30.64, 30.64 * 0.02);
}

// The sample stout boils part of its batch and tops it up in the fermenter: on its volumes page,
// what the kettle yields after the cooling and trub losses, plus the top-up water, is the batch.
TEST_F(StarterLibrary, SampleStoutsVolumesAddUpToItsBatch) {
    auto doc = LoadedDocument();
    const BData stout = RecalculatedStout(*doc);
    ASSERT_TRUE(stout.IsValid());
    const double intoFermenter = stout.GetDouble(R::PostBoilVolume) - stout.GetDouble(R::CoolLoss) -
                                 stout.GetDouble(R::TrubLoss) + stout.GetDouble(R::TopUp);
    constexpr double kFlOzPerGallon = 128;
    EXPECT_NEAR(intoFermenter / kFlOzPerGallon, stout.GetDouble(R::BatchSize) / kFlOzPerGallon, 0.02);
    // The library's kettle of that name tops up as the sample does: picked again, it keeps the
    // volumes adding up.
    const BData kettle(&doc->GetDb(), stout.GetLink(R::Equipment));
    const BData libraryKettle(&doc->GetDb(), Root(*doc, EquipmentField::TypeId).FindItemByName(kettle.GetName()));
    ASSERT_TRUE(libraryKettle.IsValid());
    EXPECT_NEAR(libraryKettle.GetDouble(EquipmentField::TopUpWater), stout.GetDouble(R::TopUp), 0.01);
}

// A number as a list shows it, without its units.
double Shown(const BData& record, int field) {
    wxString text;
    record.ToString(field, text, 0);
    return ParseNumber(text, 0).value;
}

// Every shipped ingredient costs what a brewer pays, in the unit its price is shown in: grains
// per pound, hops per ounce, yeast per package, water per gallon, miscs per their own unit.
TEST_F(StarterLibrary, PricesAreRealisticInTheUnitsShown) {
    auto doc = LoadedDocument();
    struct Range {
        int table, priceField;
        double low, high;
    };
    const Range ranges[] = {
        {GrainField::TypeId, GrainField::Price, 1.5, 5},  // malts 1.50 to 2, extract and sugar dearer
        {HopsField::TypeId, HopsField::Price, 1.5, 3},
        {YeastField::TypeId, YeastField::Price, 1, 12},
        {WaterField::Type, WaterField::Price, 0.1, 2},
        {MiscField::Type, MiscField::Price, 0.2, 5},
    };
    for (const Range& range : ranges) {
        BData table = Root(*doc, range.table);
        ASSERT_GT(table.TableSize(), 0) << range.table;
        for (int item : table.TableItems()) {
            const BData record(&doc->GetDb(), item);
            const double price = Shown(record, range.priceField);
            EXPECT_GE(price, range.low) << record.GetName();
            EXPECT_LE(price, range.high) << record.GetName();
        }
    }
    // The sample pale ale's 9.48 lb of pale malt at 1.60 a pound, as its Cost column shows it; the
    // recipe list's cost is that of a five-gallon batch, every ingredient priced.
    BData recipe(&doc->GetDb(), Root(*doc, R::TypeId).TableGetAt(0));
    ASSERT_EQ(recipe.GetStringValue(R::Name), "Backyard Pale Ale");
    const BData ingredients(&doc->GetDb(), recipe.GetLink(R::Ingredients));
    int paleMalts = 0;
    for (int item : ingredients.TableItems()) {
        const BData ingredient(&doc->GetDb(), item);
        EXPECT_GT(Shown(ingredient, GenericId::Price), 0) << ingredient.GetName();
        if (ingredient.GetName() != "Pale Malt (2 Row)") continue;
        ++paleMalts;
        EXPECT_DOUBLE_EQ(Shown(ingredient, GenericId::Cost), 15.17);
    }
    EXPECT_EQ(paleMalts, 1);
    EXPECT_GE(Shown(recipe, R::TotalCost), 20);
    EXPECT_LE(Shown(recipe, R::TotalCost), 50);
}

// Every ingredient of a sample recipe says in its tool tip what it is, as the library's does: no
// empty brackets where a yeast's product id or a grain's colour belongs.
TEST_F(StarterLibrary, SampleIngredientTipsAreWhole) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    for (int recipe : Root(*doc, R::TypeId).TableItems()) {
        const BData ingredients(&db, BData(&db, recipe).GetLink(R::Ingredients));
        for (int item : ingredients.TableItems()) {
            const BData ingredient(&db, item);
            const wxString tip = ingredient.GetStringValue(GenericId::TipText);
            EXPECT_FALSE(tip.empty()) << ingredient.GetName();
            EXPECT_FALSE(tip.Contains("()")) << tip;
        }
    }
}

// The mash steps of a mash, in order.
std::vector<BData> MashSteps(const BData& mash) {
    std::vector<BData> steps;
    for (int item : BData(mash.GetDb(), mash.GetInt(MashField::Steps)).TableItems())
        steps.emplace_back(mash.GetDb(), item);
    return steps;
}

// Every shipped mash profile works as shipped, on its own grain weight and tun, and so does the
// mash of every sample recipe that mashes, on the recipe's grain and equipment: no step asks for
// water above boiling or for less than none, and the whole mash fits the tun.
TEST_F(StarterLibrary, EveryShippedMashWorksOnItsOwnGrainAndTun) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    std::vector<BData> mashes;
    for (int item : Root(*doc, MashField::TypeId).TableItems()) mashes.emplace_back(&db, item);
    for (int item : Root(*doc, R::TypeId).TableItems()) {
        BData recipe(&db, item);
        recipe.GetDouble(R::Recalc);
        if (RecipeTypeHasMash(recipe.GetInt(R::Type))) mashes.emplace_back(&db, recipe.GetLink(R::Mash));
    }
    ASSERT_EQ(mashes.size(), 4u);  // three profiles, the pale ale's mash
    for (BData& mash : mashes) {
        SCOPED_TRACE(mash.GetName());
        mash.GetDouble(MashField::Recalc);
        const std::vector<BData> steps = MashSteps(mash);
        EXPECT_FALSE(steps.empty());
        for (const BData& step : steps)
            EXPECT_EQ(step.GetStringValue(MashStepField::ErrorText), "") << step.GetName();
        EXPECT_LE(mash.GetDouble(MashField::MashVolume), mash.GetDouble(MashField::TunVolume));
    }
}

// The sample pale ale, saved as BeerXML and opened again, mashes with the same water at the same
// temperatures.
TEST_F(StarterLibrary, SamplePaleAleKeepsItsMashThroughBeerXml) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData recipes = Root(*doc, R::TypeId);
    BData pale(&db, recipes.FindItemByName("Backyard Pale Ale"));
    ASSERT_TRUE(pale.IsValid());
    pale.GetDouble(R::Recalc);
    const wxString path = DataFile("Samples.xml");
    ASSERT_TRUE(doc->SaveFile(recipes, path));
    BData opened(&db, db.NewTable(1, R::TypeId, L"Opened", true, 16));
    ASSERT_TRUE(doc->ReadBeerXml(opened, path, nullptr).ok);
    BData copy(&db, opened.FindItemByName("Backyard Pale Ale"));
    ASSERT_TRUE(copy.IsValid());
    copy.GetDouble(R::Recalc);
    const std::vector<BData> shipped = MashSteps(BData(&db, pale.GetLink(R::Mash)));
    const std::vector<BData> read = MashSteps(BData(&db, copy.GetLink(R::Mash)));
    ASSERT_EQ(read.size(), shipped.size());
    ASSERT_FALSE(shipped.empty());
    for (size_t i = 0; i < shipped.size(); ++i) {
        SCOPED_TRACE(shipped[i].GetName());
        for (int field : {MashStepField::InfuseAmount, MashStepField::StepTemp, MashStepField::InfuseTemp}) {
            const double value = shipped[i].GetDouble(field);
            EXPECT_NEAR(read[i].GetDouble(field), value, value * 0.001) << field;
        }
    }
}

// The default recipe new recipes copy comes from the shipped DefRecipe.kwopt and is written to
// the data folder at exit.
TEST_F(StarterLibrary, DefaultRecipeFallsBackToTheShippedOne) {
    auto doc = MakeDocument();
    BSchema* recipeType = doc->GetDb().FindSchema(R::TypeId);
    ASSERT_NE(recipeType->GetDefaultRecord(), 0);
    EXPECT_FALSE(wxFileExists(DataFile("DefRecipe.kwopt")));
    BData(&doc->GetDb(), recipeType->GetDefaultRecord()).SetString(R::Brewer, "Ann");
    doc->SaveAll();
    ASSERT_TRUE(wxFileExists(DataFile("DefRecipe.kwopt")));
    auto next = MakeDocument();
    BData defaults(&next->GetDb(), next->GetDb().FindSchema(R::TypeId)->GetDefaultRecord());
    EXPECT_EQ(defaults.GetStringValue(R::Brewer), "Ann");
}
}  // namespace
