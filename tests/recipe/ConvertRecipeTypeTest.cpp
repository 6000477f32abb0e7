#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "RecipeToolsFixture.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/services/BResource.h"
#include "recipe/ConvertRecipeType.h"
#include "recipe/ConvertToExtract.h"
#include "recipe/ConvertToGrain.h"
#include "recipe/ExtractSubstitutes.h"
#include "recipe/GrainBillTidying.h"
#include "recipe/SteepingGrain.h"
#include "support/TestSupport.h"

namespace convert_recipe_type_test {
namespace R = RecipeField;
namespace G = GrainField;

class ConvertRecipe : public RecipeToolsTest {
protected:
    void SetUp() override {
        RecipeToolsTest::SetUp();
        StockLibrary();
    }
    void TearDown() override {
        Corekit::GetOptions().SetDefault(ExtractSubstituteOption::SubstituteGrains);
        RecipeToolsTest::TearDown();
    }

    // 10 lb for 5 gal at 72 %: two pale base malts of 30 % each, a 30 % Munich of 10 SRM, a
    // crystal and a trace of acid malt; boil, first-wort, whirlpool and dry hops.
    BData PaleAle(int type = RecipeType::AllGrain, double batchFlOz = 640) {
        BData recipe = MakeRecipe(type, {batchFlOz, batchFlOz > 0 ? 32.0 : 0.0, 768, 72});
        MashSteps(recipe, {152});
        Malt(recipe, "Pale Malt (2 Row) US", 48, 79, 2, 100);
        Malt(recipe, "Pale Malt, Maris Otter", 48, 81, 3, 100);
        Malt(recipe, "Munich Malt", 48, 78, 10, 80);
        Malt(recipe, "Caramel/Crystal Malt - 60L", 16, 74, 60, 20);
        Malt(recipe, "Acid Malt", 0.3, 58, 3, 10);
        Hop(recipe, "Boil", 1, 12, HopUse::Boil, 60);
        Hop(recipe, "FWH", 0.5, 8, HopUse::FirstWort, 60);
        Hop(recipe, "Whirlpool", 1, 10, HopUse::Whirlpool, 20).SetDouble(HopsField::WhirlpoolTemp, 180);
        Hop(recipe, "Dry", 2, 6, HopUse::DryHop, 0);
        Yeast(recipe, 70, 76, 10);
        return Recalculated(recipe);
    }
    // 6 lb of pale and 1 lb of wheat extract, a steeped crystal and adjunct, sugar and fruit.
    BData ExtractAle(double batchFlOz = 640) {
        BData recipe = MakeRecipe(RecipeType::Extract, {batchFlOz, batchFlOz > 0 ? 32.0 : 0.0, 384, 72});
        Fermentable(recipe, "Light LME", GrainType::Extract, 96, 78, 4, GrainPhase::Boil);
        Fermentable(recipe, "Wheat DME", GrainType::DryExtract, 16, 95, 3, GrainPhase::Boil);
        Malt(recipe, "Caramel/Crystal Malt - 20L", 8, 75, 20, 20).SetInt(G::GrainPhase, GrainPhase::Steep);
        Fermentable(recipe, "Flaked Oats", GrainType::Adjunct, 4, 70, 1, GrainPhase::Steep);
        Fermentable(recipe, "Honey", GrainType::Sugar, 8, 75, 1, GrainPhase::Steep);
        Fermentable(recipe, "Cherries", GrainType::Fruit, 16, 10, 1, GrainPhase::Secondary);
        Hop(recipe, "Boil", 1.5, 12, HopUse::Boil, 60);
        Hop(recipe, "Dry", 2, 6, HopUse::DryHop, 0);
        Yeast(recipe, 70, 76, 10);
        return Recalculated(recipe);
    }
    BData Malt(BData& recipe, const wxString& name, double ounces, double yieldPct, double srm, double maxPct) {
        BData malt = Fermentable(recipe, name, GrainType::Grain, ounces, yieldPct, srm, GrainPhase::Mash);
        malt.SetDouble(G::MaxInBatch, maxPct);
        return malt;
    }
    // The convert grains the conversion dialog holds: copies, not library records.
    BData DialogGrain(const wxString& name, int type, double yieldPct, double srm) {
        BData grain = NewFermentable(name, type, yieldPct, srm);
        grain.SetDouble(G::MaxInBatch, 100);
        return grain;
    }
    BData Setup(double boilFlOz, double efficiencyPct) {
        BData equipment = New(EquipmentField::TypeId);
        equipment.SetString(EquipmentField::Name, "Converted");
        equipment.SetInt(EquipmentField::CalcBoilVolume, 0);
        equipment.SetDouble(EquipmentField::BatchSize, 640);
        equipment.SetDouble(EquipmentField::TrubChillerLoss, 32);
        equipment.SetDouble(EquipmentField::BoilSize, boilFlOz);
        equipment.SetDouble(EquipmentField::BoilTime, 60);
        equipment.SetDouble(EquipmentField::Efficiency, efficiencyPct);
        equipment.SetDouble(EquipmentField::HopUtilization, 100);
        return equipment;
    }

    // Fermentable name -> summed amount.
    std::map<wxString, double> Bill(const BData& recipe) {
        std::map<wxString, double> bill;
        for (int handle : Ingredients(recipe).TableItems()) {
            const BData item(&db, handle);
            if (item.GetSchemaId() == G::TypeId) bill[item.GetName()] += item.GetDouble(G::Amount);
        }
        return bill;
    }
    BData GrainNamed(const BData& recipe, const wxString& name) {
        for (int handle : Ingredients(recipe).TableItems()) {
            const BData item(&db, handle);
            if (item.GetSchemaId() == G::TypeId && item.GetName() == name) return item;
        }
        return BData();
    }

    struct Figures {
        double og, colour, ibu;
    };
    static Figures Read(const BData& recipe) {
        return {recipe.GetDouble(R::EstOg), recipe.GetDouble(R::EstColor), recipe.GetDouble(R::Ibu)};
    }
    static void ExpectKept(const Figures& before, const BData& recipe) {
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), before.og, 0.0005);
        EXPECT_NEAR(recipe.GetDouble(R::EstColor), before.colour, 0.05);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), before.ibu, 0.05);
    }
};

// Decision: converting to the recipe's own type, or a recipe that is not a beer, answers false
// and leaves everything as it was.
TEST_F(ConvertRecipe, NothingToConvertChangesNothing) {
    struct Case {
        int from, to;
    };
    const Case cases[] = {
        {RecipeType::AllGrain, RecipeType::AllGrain}, {RecipeType::Extract, RecipeType::Extract},
        {RecipeType::PartialMash, RecipeType::PartialMash}, {RecipeType::Cider, RecipeType::Extract},
        {RecipeType::Mead, RecipeType::AllGrain}, {RecipeType::Wine, RecipeType::PartialMash},
        {RecipeType::AllGrain, 9},
    };
    BData extract = DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        BData recipe = c.from == RecipeType::Extract ? ExtractAle() : PaleAle(c.from);
        BData equipment = Setup(768, 65);
        const auto bill = Bill(recipe);
        const size_t blocks = db.BlockCount();
        EXPECT_FALSE(ConvertRecipeType(recipe, c.to, equipment, extract, 65));
        EXPECT_EQ(recipe.GetInt(R::Type), c.from);
        EXPECT_EQ(Bill(recipe), bill);
        EXPECT_EQ(recipe.GetDouble(R::Efficiency), 72);
        EXPECT_EQ(equipment.GetDouble(EquipmentField::Efficiency), 65);
        EXPECT_EQ(db.BlockCount(), blocks);
    }
    EXPECT_TRUE(messages.empty());

    // A recipe without its ingredient table asserts and is left alone, equipment and all.
    BData broken = PaleAle();
    Ingredients(broken).Delete();
    broken.SetInt(R::Ingredients, 0);
    BData equipment = Setup(384, 65);
    testsupport::Failures().Clear();
    EXPECT_FALSE(ConvertRecipeType(broken, RecipeType::Extract, equipment, extract, 65));
    EXPECT_FALSE(testsupport::Failures().assertions.empty());
    EXPECT_EQ(broken.GetInt(R::Type), RecipeType::AllGrain);
    EXPECT_EQ(broken.GetDouble(R::BoilSize), 768);
}

TEST_F(ConvertRecipe, Dispatch) {
    struct Case {
        int from, to;
    };
    const Case cases[] = {
        {RecipeType::AllGrain, RecipeType::Extract}, {RecipeType::AllGrain, RecipeType::PartialMash},
        {RecipeType::PartialMash, RecipeType::Extract}, {RecipeType::Extract, RecipeType::PartialMash},
        {RecipeType::Extract, RecipeType::AllGrain}, {RecipeType::PartialMash, RecipeType::AllGrain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        BData recipe = c.from == RecipeType::Extract ? ExtractAle() : PaleAle(c.from);
        const bool towardsExtract = c.to < c.from;
        BData grain = towardsExtract ? DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4)
                                     : DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2);
        BData equipment = Setup(c.to == RecipeType::Extract ? 384 : 768, 65);
        EXPECT_TRUE(ConvertRecipeType(recipe, c.to, equipment, grain, 65));
        EXPECT_EQ(recipe.GetInt(R::Type), c.to);
        EXPECT_EQ(LinkedOf(recipe, R::Equipment).GetName(), "Converted");
        // Extract brewing keeps the recipe's own efficiency.
        const double efficiency = c.to == RecipeType::Extract ? 72 : 65;
        EXPECT_EQ(recipe.GetDouble(R::Efficiency), efficiency);
        EXPECT_EQ(equipment.GetDouble(EquipmentField::Efficiency), efficiency);
        const auto bill = Bill(recipe);
        EXPECT_EQ(bill.count("Pale Liquid Extract"), towardsExtract ? 1u : 0u);
        EXPECT_EQ(bill.count("Pale Malt (2 Row) US"), c.to == RecipeType::Extract ? 0u : 1u);
    }
}

// Towards extract the convert grain takes the base malts' place: a grain or an adjunct there would
// make an extract recipe without extract, so nothing converts. Extracts, dry extracts and sugars
// convert; towards grain the base is a malt and converts as before.
TEST_F(ConvertRecipe, TowardsExtractOnlyWithAnExtractOrSugarAsTheBase) {
    const struct {
        int from, to, baseType;
        bool converts;
    } cases[] = {
        {RecipeType::AllGrain, RecipeType::Extract, GrainType::Grain, false},
        {RecipeType::AllGrain, RecipeType::PartialMash, GrainType::Adjunct, false},
        {RecipeType::PartialMash, RecipeType::Extract, GrainType::Grain, false},
        {RecipeType::AllGrain, RecipeType::Extract, GrainType::Fruit, false},
        {RecipeType::AllGrain, RecipeType::Extract, GrainType::DryExtract, true},
        {RecipeType::AllGrain, RecipeType::PartialMash, GrainType::Sugar, true},
        {RecipeType::PartialMash, RecipeType::Extract, GrainType::Extract, true},
        {RecipeType::Extract, RecipeType::PartialMash, GrainType::Grain, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " base type " << c.baseType);
        BData recipe = c.from == RecipeType::Extract ? ExtractAle() : PaleAle(c.from);
        BData base = DialogGrain("New Grain", c.baseType, 75, 3);
        BData equipment = Setup(768, 65);
        EXPECT_EQ(ConversionNeedsExtractBase(recipe, c.to, base), !c.converts);
        const auto bill = Bill(recipe);
        const size_t blocks = db.BlockCount();
        EXPECT_EQ(ConvertRecipeType(recipe, c.to, equipment, base, 65), c.converts);
        EXPECT_EQ(recipe.GetInt(R::Type), c.converts ? c.to : c.from);
        if (!c.converts) {
            EXPECT_EQ(Bill(recipe), bill);
            EXPECT_EQ(equipment.GetDouble(EquipmentField::Efficiency), 65);
            EXPECT_EQ(db.BlockCount(), blocks);
        }
    }
}

// The table of Part edge cases for the way towards extract; 30 % Munich of 10 SRM is no base
// malt and, with the crystal and the acid malt, makes S.
TEST_F(ConvertRecipe, TowardsExtractReplacesTheBaseMaltsOnly) {
    Corekit::GetOptions().SetInt(ExtractSubstituteOption::SubstituteGrains, 0);
    BData extract = DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4);
    BData recipe = PaleAle();
    GrainNamed(recipe, "Munich Malt").SetInt(G::RecommendMash, 1);
    const Figures before = Read(recipe);
    ConvertToExtractRecipe(recipe, RecipeType::Extract, extract);
    const auto bill = Bill(recipe);
    EXPECT_EQ(bill.count("Pale Malt (2 Row) US"), 0u);
    EXPECT_EQ(bill.count("Pale Malt, Maris Otter"), 0u);
    EXPECT_EQ(bill.count("Caramel/Crystal Malt - 60L"), 1u);
    EXPECT_EQ(bill.count("Munich Malt"), 1u);
    EXPECT_EQ(bill.count("Acid Malt"), 0u) << "below 0.2 % of the weight";
    ASSERT_EQ(bill.count("Pale Liquid Extract"), 1u) << "both replacements merged into one";
    EXPECT_EQ(recipe.GetInt(R::Type), RecipeType::Extract);
    ExpectKept(before, recipe);
    EXPECT_EQ(extract.GetDouble(G::Amount), 16) << "the convert grain itself is not used up (a new record's 1 lb)";
    EXPECT_EQ(GrainNamed(recipe, "Munich Malt").GetInt(G::GrainPhase), GrainPhase::Steep);
    ASSERT_EQ(messages.size(), 1u) << "the grains that still need a mash";
    EXPECT_EQ(messages[0].text, GetResourceString(Corekit::GetResource(), 6756) + "\nMunich Malt\n");
}
}  // namespace

namespace convert_recipe_type_test {
// The library is sorted by colour, then name: the first fitting record in that order is taken.
TEST_F(ConvertRecipe, SteepingGrainFromTheLibraryOrBuiltIn) {
    LibraryGrain("Pale Malt, Maris Otter", GrainType::Grain, 81, 3);
    LibraryGrain("Caramel/Crystal Malt - 40L", GrainType::Grain, 74, 40);
    LibraryGrain("Pale Malt (2 Row) Bel", GrainType::Grain, 80, 2);
    BData recipe = PaleAle();
    BData base = DialogGrain("Base", GrainType::Grain, 79, 2);
    struct Case {
        double extractSrm;
        const char* name;
        double srm;
    };
    const Case cases[] = {
        {12, "Caramel/Crystal Malt - 40L", 40},  // above 36: the 40L, not the 60L listed first
        {15, "Caramel/Crystal Malt - 60L", 60},
        {40, "Caramel/Crystal - 140L", 140},  // 120 is not above 120; none in the library
        {50, "Caramel/Crystal - 160L", 160},
        {2, "Pale Malt (2 Row) Bel", 2},  // not darker than the base: the lightest pale malt
        {1, "Pale Malt (2 Row) Bel", 2},
    };
    for (const Case& c : cases) {
        BData extract = DialogGrain("LME", GrainType::Extract, 78, c.extractSrm);
        const size_t blocks = db.BlockCount();
        BData chosen = Owned(ChooseSteepingGrain(recipe, extract, base));
        ASSERT_TRUE(chosen.IsValid()) << c.extractSrm;
        EXPECT_EQ(chosen.GetName(), c.name) << c.extractSrm;
        EXPECT_EQ(chosen.GetDouble(G::Colour), c.srm) << c.extractSrm;
        EXPECT_EQ(Ingredients(recipe).TableIndexOf(chosen.GetId()), -1) << "only copies go into the recipe";
        chosen.Delete();
        EXPECT_EQ(db.BlockCount(), blocks) << "the sort table is freed";
        extract.Delete();
    }
}

TEST_F(ConvertRecipe, BuiltInSteepingGrainsWhenTheLibraryHasNone) {
    for (int handle : grains.TableItems())
        if (BData(&db, handle).GetName().Contains("Pale Malt") || BData(&db, handle).GetName().Contains("Caramel"))
            grains.TableDelete(grains.TableIndexOf(handle));
    BData recipe = PaleAle();
    BData base = DialogGrain("Base", GrainType::Grain, 79, 2);
    struct Case {
        double extractSrm;
        const char* name;
        double srm, yieldPct, maxPct, protein, diastatic;
        int recommendMash;
    };
    const Case cases[] = {
        {3, "Caramel/Crystal - 10L", 10, 75, 20, 13, 0, 0},  // 9 is below 10
        {10, "Caramel/Crystal - 40L", 40, 75, 20, 13, 0, 0},
        {2, "Pale Malt", 3, 79, 100, 12.3, 140, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BData extract = DialogGrain("LME", GrainType::Extract, 78, c.extractSrm);
        BData chosen = Owned(ChooseSteepingGrain(recipe, extract, base));
        EXPECT_EQ(chosen.GetName(), c.name);
        EXPECT_EQ(chosen.GetDouble(G::Colour), c.srm);
        EXPECT_EQ(chosen.GetDouble(G::Yield), c.yieldPct);
        EXPECT_EQ(chosen.GetDouble(G::MaxInBatch), c.maxPct);
        EXPECT_EQ(chosen.GetDouble(G::Protein), c.protein);
        EXPECT_EQ(chosen.GetDouble(G::DiastaticPower), c.diastatic);
        EXPECT_EQ(chosen.GetInt(G::RecommendMash), c.recommendMash);
        EXPECT_EQ(chosen.GetDouble(G::CoarseFineDiff), 1.5);
        EXPECT_EQ(chosen.GetDouble(G::Moisture), 4);
        EXPECT_EQ(chosen.GetInt(G::InRecipe), 1);
        EXPECT_EQ(chosen.GetDouble(G::Amount), 0);
        EXPECT_EQ(chosen.GetInt(G::Type), GrainType::Grain);
        chosen.Delete();
    }
}

// E = 72 %. A wheat extract with the library's wheat malt: 60 % of the points from base malt,
// 40 % from wheat malt. Plain extract: base malt by yield alone. Split, or wheat without the
// library wheat malt: the steeping grain's share f = (extract - base) / (steeping - base) colour.
TEST_F(ConvertRecipe, ReplaceExtractWithGrainByNameAndColour) {
    BData base = DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2);
    const double e = 0.72;
    struct Case {
        const char* extract;
        double srm;
        bool split, wheatMaltInLibrary;
        std::map<wxString, double> added;
    };
    const double p = 78 * 32;  // 2 lb at 78 %
    const double f12 = (12.0 - 2) / (40 - 2), f3 = (3.0 - 2) / (40 - 2);
    const Case cases[] = {
        {"Wheat LME", 3, false, true, {{"Pale Malt (2 Row) US", 0.6 * p / (79 * e)}, {"Wheat Malt, Ger", 0.4 * p / (84 * e)}}},
        {"WHEAT DME", 3, true, true, {{"Pale Malt (2 Row) US", 0.6 * p / (79 * e)}, {"Wheat Malt, Ger", 0.4 * p / (84 * e)}}},
        {"Amber LME", 12, false, true, {{"Pale Malt (2 Row) US", p / 79}}},
        {"Amber LME", 12, true, true,
         {{"Caramel/Crystal Malt - 40L", p * f12 / (74 * e)}, {"Pale Malt (2 Row) US", (1 - f12) * p / (79 * e)}}},
        // No library wheat malt: split between a crystal (the extract is darker than the base) and base.
        {"Wheat LME", 3, false, false,
         {{"Caramel/Crystal Malt - 40L", p * f3 / (74 * e)}, {"Pale Malt (2 Row) US", (1 - f3) * p / (79 * e)}}},
        // Split with an extract as pale as the base: all base malt, a steeping grain of nothing.
        {"Pale LME", 2, true, true, {{"Pale Malt (2 Row) US", p / (79 * e)}, {"Pale Malt, Maris Otter", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extract << " " << c.split << " " << c.wheatMaltInLibrary);
        BData library(&db, db.GetTable(G::TypeId));
        library.ClearTable(false);
        LibraryGrain("Pale Malt, Maris Otter", GrainType::Grain, 81, 3);
        LibraryGrain("Caramel/Crystal Malt - 40L", GrainType::Grain, 74, 40);
        if (c.wheatMaltInLibrary) LibraryGrain("Wheat Malt, Ger", GrainType::Grain, 84, 2);
        BData recipe = MakeRecipe(RecipeType::Extract, {640, 0, 768, 72});
        BData extract = Fermentable(recipe, c.extract, GrainType::Extract, 32, 78, c.srm, GrainPhase::Boil);
        const size_t blocks = db.BlockCount();
        BData table(&db, db.NewTable(7222, G::TypeId, L"Added", true, 16));
        ASSERT_TRUE(ReplaceExtractWithGrain(recipe, extract, base, table, c.split));
        std::map<wxString, double> added;
        for (int handle : table.TableItems()) {
            const BData grain(&db, handle);
            added[grain.GetName()] += grain.GetDouble(G::Amount);
            EXPECT_EQ(grain.GetInt(G::InRecipe), 1);
        }
        ASSERT_EQ(added.size(), c.added.size());
        for (const auto& [name, amount] : c.added) EXPECT_NEAR(added[name], amount, 1e-9) << name;
        EXPECT_EQ(extract.GetDouble(G::Amount), 32) << "the caller deals with the extract";
        table.Delete();
        EXPECT_EQ(db.BlockCount(), blocks) << "the steeping grain is freed";
    }
    EXPECT_TRUE(messages.empty());
}
}  // namespace

namespace convert_recipe_type_test {
// E = 72 %: a grain's mashed points x (S / W + 1), carried by the extract's yield (75 when it has
// none); a wheat grain takes the library's "Wheat Liquid Extract" (yield 78) instead.
TEST_F(ConvertRecipe, ReplaceGrainWithExtractCarriesTheMashedPoints) {
    struct Case {
        const char* grain;
        double w, s, extractYield;
        const char* added;
        double amount;
    };
    const double points = 80 * 10 * 0.72;
    const Case cases[] = {
        {"Pale Malt", 40, 10, 80, "Pale Liquid Extract", points * 1.25 / 80},
        {"Pale Malt", 0, 10, 80, "Pale Liquid Extract", points / 80},
        {"Pale Malt", 40, 0, 0, "Pale Liquid Extract", points / 75},
        {"Wheat Malt, Bel", 40, 10, 80, "Wheat Liquid Extract", points * 1.25 / 78},
        {"Red WHEAT", 40, 10, 80, "Wheat Liquid Extract", points * 1.25 / 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grain << " W " << c.w << " S " << c.s);
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 0, 768, 72});
        BData grain = Malt(recipe, c.grain, 10, 80, 2, 100);
        BData extract = DialogGrain("Pale Liquid Extract", GrainType::Extract, c.extractYield, 4);
        ReplaceGrainWithExtract(recipe, grain, extract, c.w, c.s);
        BData table = Ingredients(recipe);
        ASSERT_EQ(table.TableSize(), 2);
        const BData added(&db, table.TableGetAt(1));
        EXPECT_EQ(added.GetName(), c.added);
        EXPECT_NEAR(added.GetDouble(G::Amount), c.amount, 1e-9);
        EXPECT_EQ(added.GetInt(G::InRecipe), 0);
        EXPECT_EQ(grain.GetDouble(G::Amount), 10) << "the caller deals with the grain";
        EXPECT_EQ(extract.GetDouble(G::Amount), 16);
        EXPECT_EQ(extract.GetDouble(G::Yield), c.extractYield);
    }
}

TEST_F(ConvertRecipe, EnsureDefaultMashOnlyForAMashWithoutSteps) {
    BData stepless = MakeRecipe(RecipeType::AllGrain, {});
    EnsureDefaultMash(stepless);
    BData mash = LinkedOf(stepless, R::Mash);
    EXPECT_EQ(mash.GetName(), "Single Infusion, Medium Body");
    EXPECT_EQ(mash.GetInt(MashField::StepCount), 1);

    BData stepped = MakeRecipe(RecipeType::AllGrain, {});
    MashSteps(stepped, {148, 156});
    LinkedOf(stepped, R::Mash).SetString(MashField::Name, "Own");
    EnsureDefaultMash(stepped);
    EXPECT_EQ(LinkedOf(stepped, R::Mash).GetName(), "Own");
    EXPECT_EQ(LinkedOf(stepped, R::Mash).GetInt(MashField::StepCount), 2);

    BData(&db, mashes.TableGetAt(0)).SetString(MashField::Name, "single infusion, medium body");
    BData other = MakeRecipe(RecipeType::AllGrain, {});
    EnsureDefaultMash(other);
    EXPECT_EQ(LinkedOf(other, R::Mash).GetInt(MashField::StepCount), 0) << "the name matches exactly";
}

// Same name, colour and type merge into the first, whatever lies between them.
TEST_F(ConvertRecipe, MergeDuplicateGrainsAndDropTraceGrains) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    Malt(recipe, "Pale", 100, 80, 2, 100);
    Hop(recipe, "Pale", 1, 10, HopUse::Boil, 60);
    Malt(recipe, "Pale", 50, 80, 3, 100);   // other colour
    Malt(recipe, "pale", 20, 80, 2, 100);   // other spelling
    Fermentable(recipe, "Pale", GrainType::Adjunct, 10, 80, 2, GrainPhase::Mash);  // other type
    Malt(recipe, "Pale", 25, 80, 2, 100);
    Malt(recipe, "Pale", 5, 80, 2, 100);
    MergeDuplicateGrains(recipe);
    std::vector<std::pair<wxString, double>> left;
    for (int handle : Ingredients(recipe).TableItems())
        left.emplace_back(BData(&db, handle).GetName(), BData(&db, handle).GetDouble(GenericId::Amount));
    const std::vector<std::pair<wxString, double>> merged = {
        {"Pale", 130}, {"Pale", 1}, {"Pale", 50}, {"pale", 20}, {"Pale", 10}};
    EXPECT_EQ(left, merged);

    // 0.2 % of the 210 oz of fermentables is 0.42 oz; hops do not count.
    BData trace = MakeRecipe(RecipeType::Extract, {});
    Malt(trace, "Bulk", 209.15, 80, 2, 100);
    Malt(trace, "Just below", 0.41, 80, 2, 100);
    Malt(trace, "Just above", 0.44, 80, 300, 100);
    Hop(trace, "Tiny hop", 0.01, 10, HopUse::Boil, 60);
    ASSERT_NEAR(trace.GetDouble(R::GrainWeight), 210, 1e-9);
    DropTraceGrains(trace);
    EXPECT_EQ(Names(Ingredients(trace)), (std::vector<wxString>{"Bulk", "Just above", "Tiny hop"}));
}
}  // namespace

namespace convert_recipe_type_test {
// All Grain to Partial Mash: a quarter of each base malt stays in the mash, the rest becomes the
// extract; the trace of acid malt goes.
TEST_F(ConvertRecipe, PartialMashFromAllGrainKeepsAQuarterOfEachBaseMalt) {
    BData recipe = PaleAle();
    const Figures before = Read(recipe);
    ConvertToExtractRecipe(recipe, RecipeType::PartialMash, DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4));
    EXPECT_EQ(recipe.GetInt(R::Type), RecipeType::PartialMash);
    ExpectKept(before, recipe);
    const auto bill = Bill(recipe);
    EXPECT_EQ(bill.count("Acid Malt"), 0u);
    ASSERT_EQ(bill.count("Pale Liquid Extract"), 1u);
    EXPECT_EQ(bill.count("Pale Malt (2 Row) US"), 1u);
    EXPECT_EQ(bill.count("Pale Malt, Maris Otter"), 1u);
    EXPECT_EQ(GrainNamed(recipe, "Munich Malt").GetInt(G::GrainPhase), GrainPhase::Mash);
}

// A recipe without batch size or trub loss has no gravity, colour or bitterness to bring back, so the grain
// bill shows the conversion's own arithmetic. Pale ale: W = 160.3 oz; the two pale malts are the
// base malts, S = 48 Munich + 16 crystal + 0.3 acid malt; E = 72 %. Each base malt's points
// x (S / W + 1) go to the extract (yield 78). The acid malt is below 0.2 % afterwards.
TEST_F(ConvertRecipe, GrainBillArithmeticWithoutFiguresToRestore) {
    const double factor = (48 + 16 + 0.3) / 160.3 + 1;
    const double basePoints = (48 * 79 + 48 * 81) * 0.72;
    struct Case {
        int from, to;
        std::map<wxString, double> bill;
    };
    const Case cases[] = {
        {RecipeType::AllGrain, RecipeType::Extract,
         {{"Munich Malt", 48}, {"Caramel/Crystal Malt - 60L", 16}, {"Pale Liquid Extract", basePoints * factor / 78}}},
        {RecipeType::AllGrain, RecipeType::PartialMash,
         {{"Pale Malt (2 Row) US", 12}, {"Pale Malt, Maris Otter", 12}, {"Munich Malt", 48},
          {"Caramel/Crystal Malt - 60L", 16}, {"Pale Liquid Extract", 0.75 * basePoints * factor / 78}}},
        // Extract ale: 96 + 16 + 8 + 4 + 8 + 16 = 148 oz; base malt of 11 % of it joins.
        {RecipeType::Extract, RecipeType::PartialMash,
         {{"Light LME", 96}, {"Wheat DME", 16}, {"Caramel/Crystal Malt - 20L", 8}, {"Flaked Oats", 4}, {"Honey", 8},
          {"Cherries", 16}, {"Pale Malt (2 Row) US", 0.11 * 148}}},
        // With a pale dry extract of 0 SRM, the colour the recipe can reach (0: no batch size).
        // The light LME becomes malt by yield alone; the wheat DME 60 % base and 40 % wheat malt
        // by mashed points; the pale DME, whose colour is the highest reachable, is split between
        // the library pale malt (as pale as the base, so no share) and base malt by mashed points.
        {RecipeType::Extract, RecipeType::AllGrain,
         {{"Caramel/Crystal Malt - 20L", 8}, {"Flaked Oats", 4}, {"Honey", 8}, {"Cherries", 16},
          {"Pale Malt (2 Row) US", 96 * 78 / 79.0 + 0.6 * 16 * 95 / (79 * 0.72) + 16 * 95 / (79 * 0.72)},
          {"Wheat Malt, Ger", 0.4 * 16 * 95 / (84 * 0.72)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        BData recipe = c.from == RecipeType::Extract ? ExtractAle(0) : PaleAle(c.from, 0);
        if (c.to == RecipeType::AllGrain) Fermentable(recipe, "Pale DME", GrainType::DryExtract, 16, 95, 0, GrainPhase::Boil);
        ASSERT_EQ(recipe.GetDouble(R::EstOg), 1) << "nothing to restore";
        if (c.to < c.from)
            ConvertToExtractRecipe(recipe, c.to, DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4));
        else
            ConvertMashRecipe(recipe, c.to, DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2));
        const auto bill = Bill(recipe);
        ASSERT_EQ(bill.size(), c.bill.size());
        for (const auto& [name, amount] : c.bill) {
            ASSERT_EQ(bill.count(name), 1u) << name;
            EXPECT_NEAR(bill.at(name), amount, 1e-9) << name;
        }
    }
}

// A wheat malt becomes the library's wheat extract; the other base malt becomes the chosen
// extract, which itself keeps its values.
TEST_F(ConvertRecipe, WheatMaltBecomesWheatExtract) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 32, 768, 72});
    MashSteps(recipe, {152});
    Malt(recipe, "Pilsner (2 Row) Ger", 64, 80, 2, 100);
    Malt(recipe, "Wheat Malt, Bel", 64, 82, 2, 60);
    Malt(recipe, "Caramel/Crystal Malt - 20L", 8, 75, 20, 20);
    Hop(recipe, "Boil", 1, 5, HopUse::Boil, 60);
    Recalculated(recipe);
    const Figures before = Read(recipe);
    BData extract = DialogGrain("Pilsner Liquid Extract", GrainType::Extract, 78, 2);
    ConvertToExtractRecipe(recipe, RecipeType::Extract, extract);
    const auto bill = Bill(recipe);
    EXPECT_EQ(bill.size(), 3u);
    EXPECT_EQ(bill.count("Wheat Liquid Extract"), 1u);
    EXPECT_EQ(bill.count("Pilsner Liquid Extract"), 1u);
    EXPECT_EQ(bill.count("Caramel/Crystal Malt - 20L"), 1u);
    ExpectKept(before, recipe);
    EXPECT_EQ(extract.GetName(), "Pilsner Liquid Extract");
    EXPECT_EQ(extract.GetDouble(G::Amount), 16);
    EXPECT_EQ(extract.GetDouble(G::Yield), 78);
    EXPECT_EQ(BData(&db, FindLibraryGrain(recipe, "Wheat Liquid Extract")).GetDouble(G::Amount), 16);
}

// Extract to All Grain: every extract becomes malt, steeped grains and adjuncts go to the mash,
// the sugar and the fruit keep their phases, and the stepless mash becomes the default one.
TEST_F(ConvertRecipe, ExtractToAllGrainMashesTheSteepedGrains) {
    BData recipe = ExtractAle();
    const Figures before = Read(recipe);
    ConvertMashRecipe(recipe, RecipeType::AllGrain, DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2));
    EXPECT_EQ(recipe.GetInt(R::Type), RecipeType::AllGrain);
    const auto bill = Bill(recipe);
    EXPECT_EQ(bill.count("Light LME"), 0u);
    EXPECT_EQ(bill.count("Wheat DME"), 0u);
    EXPECT_EQ(bill.count("Wheat Malt, Ger"), 1u);
    EXPECT_EQ(bill.count("Pale Malt (2 Row) US"), 1u);
    const std::map<wxString, int> phases = {{"Caramel/Crystal Malt - 20L", GrainPhase::Mash},
                                            {"Flaked Oats", GrainPhase::Mash},
                                            {"Honey", GrainPhase::Steep},
                                            {"Cherries", GrainPhase::Secondary}};
    for (const auto& [name, phase] : phases) EXPECT_EQ(GrainNamed(recipe, name).GetInt(G::GrainPhase), phase) << name;
    EXPECT_EQ(LinkedOf(recipe, R::Mash).GetName(), "Single Infusion, Medium Body");
    ExpectKept(before, recipe);
    EXPECT_TRUE(messages.empty());
}

// Extract to Partial Mash: base malt of 11 % of the grain weight joins the extracts.
TEST_F(ConvertRecipe, ExtractToPartialMashAddsBaseMalt) {
    BData recipe = ExtractAle();
    const Figures before = Read(recipe);
    ConvertMashRecipe(recipe, RecipeType::PartialMash, DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2));
    EXPECT_EQ(recipe.GetInt(R::Type), RecipeType::PartialMash);
    const auto bill = Bill(recipe);
    EXPECT_EQ(bill.count("Light LME"), 1u);
    EXPECT_EQ(bill.count("Wheat DME"), 1u);
    ASSERT_EQ(bill.count("Pale Malt (2 Row) US"), 1u);
    EXPECT_NEAR(bill.at("Pale Malt (2 Row) US") / recipe.GetDouble(R::GrainWeight), 0.11 / 1.11, 0.02);
    EXPECT_EQ(LinkedOf(recipe, R::Mash).GetName(), "Single Infusion, Medium Body");
    ExpectKept(before, recipe);
}
}  // namespace

namespace convert_recipe_type_test {
// All Grain to Extract and back, on the shipped options: each leg brings back the gravity,
// colour and bitterness, and nothing the tools made is left in the database.
TEST_F(ConvertRecipe, RoundTripKeepsTheFiguresAndLeavesNoRecordBehind) {
    BData toExtract = DialogGrain("Pale Liquid Extract", GrainType::Extract, 78, 4);
    BData toGrain = DialogGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2);
    BData extractKettle = Setup(384, 72);
    BData mashTun = Setup(768, 72);
    const size_t baseline = db.BlockCount();
    BData recipe = PaleAle();
    GrainNamed(recipe, "Munich Malt").SetInt(G::RecommendMash, 1);
    const Figures before = Read(recipe);

    ASSERT_TRUE(ConvertRecipeType(recipe, RecipeType::Extract, extractKettle, toExtract, 72));
    ExpectKept(before, recipe);
    EXPECT_EQ(recipe.GetDouble(R::BoilSize), 384);
    auto bill = Bill(recipe);
    EXPECT_EQ(bill.count("Munich Malt"), 0u);
    EXPECT_EQ(bill.count("Amber Liquid Extract"), 1u) << "the substitute of a grain that needs a mash";

    ASSERT_TRUE(ConvertRecipeType(recipe, RecipeType::AllGrain, mashTun, toGrain, 72));
    ExpectKept(before, recipe);
    bill = Bill(recipe);
    EXPECT_EQ(bill.count("Pale Liquid Extract"), 0u);
    EXPECT_EQ(bill.count("Amber Liquid Extract"), 0u);
    EXPECT_EQ(bill.count("Pale Malt (2 Row) US"), 1u);
    EXPECT_EQ(recipe.GetDouble(R::BoilSize), 768);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(testsupport::Failures().assertions.empty()) << testsupport::JoinedLines(testsupport::Failures().assertions);

    recipe.Delete();
    EXPECT_EQ(db.BlockCount(), baseline);
}

// Without a Grain library no steeping grain can be had: an assertion, message 8413 for each
// extract, and the extracts stay in the recipe rather than vanish.
TEST_F(ConvertRecipe, NoGrainLibraryKeepsTheExtracts) {
    BDb bare;
    RegisterRecipeTypes(bare);
    BData recipe(&bare, bare.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::Extract);
    BData table(&bare, recipe.GetInt(R::Ingredients));
    for (const char* name : {"Light LME", "Dark LME"}) {
        BData extract(&bare, bare.NewRecordById(G::TypeId));
        extract.SetString(G::Name, name);
        extract.SetInt(G::Type, GrainType::Extract);
        extract.SetDouble(G::Amount, 48);
        extract.SetDouble(G::Yield, 78);
        table.TableAppend(extract.GetId());
    }
    BData base(&bare, bare.NewRecordById(G::TypeId));
    base.SetString(G::Name, "Pale");
    ConvertMashRecipe(recipe, RecipeType::AllGrain, base);
    std::vector<wxString> names;
    for (int handle : table.TableItems()) names.push_back(BData(&bare, handle).GetName());
    EXPECT_EQ(names, (std::vector<wxString>{"Light LME", "Dark LME"}));
    ASSERT_EQ(messages.size(), 2u);
    for (const Message& m : messages) {
        EXPECT_EQ(m.caption, "Message");
        EXPECT_EQ(m.text, GetResourceString(Corekit::GetResource(), 8413));
    }
    EXPECT_FALSE(testsupport::Failures().assertions.empty());
}
}  // namespace
