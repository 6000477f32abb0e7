// Hop utilisation over the boil-gravity curve, the utilisation factor, per-hop and recipe
// IBU, the per-model totals and the bitterness calculator's form. Tinseth utilisation
// U(g, m) = 1.65 x 0.000125^(g - 1) x (1 - e^(-0.04 m)) / 4.15, at 212 F (sea level) with no
// temperature factor.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "brewing/Kettlewise.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "recipe/BoilGravityCurve.h"
#include "recipe/RecipeBitterness.h"
#include "support/TestSupport.h"

namespace recipe_bitterness_test {
namespace R = RecipeField;
constexpr int kModelOption = 7544, kFormChangesOn = 7543;

double U(double g, double m) { return 1.65 * std::pow(0.000125, g - 1) * (1 - std::exp(-0.04 * m)) / 4.15; }
double Combined(std::initializer_list<double> terms) {
    double u = 0;
    for (double t : terms) u += (1 - u) * t;
    return u;
}

class RecipeBitterness : public FigureFixtureTest {
protected:
    // The curve of a 60-minute boil at 1.0552 with dry extract added at 15 (-> 1.06394).
    static BoilGravityCurve SplitCurve() { return {{1.0552, 1.06394, 1.06394}, {60, 15, 0}}; }
};

TEST_F(RecipeBitterness, EachHopIsIntegratedOverTheStretchesItSees) {
    const double g0 = 1.0552, g1 = 1.06394;
    const double stand = Kettlewise::HopStandUtilization(g1, 60, 30);
    const struct {
        const char* name;
        int use;
        double minutes;
        int form;
        bool hopStand;
        double expected;
    } cases[] = {
        {"60 min: both stretches, the second at the higher gravity", HopUse::Boil, 60, HopForm::Pellet, false,
         Combined({U(g0, 60) - U(g0, 15), U(g1, 15)})},
        {"10 min: only the second", HopUse::Boil, 10, HopForm::Pellet, false, U(g1, 10)},
        {"90 min in a 60-min boil: a term before the start", HopUse::Boil, 90, HopForm::Leaf, false,
         Combined({U(g0, 90) - U(g0, 60), U(g0, 60) - U(g0, 15), U(g1, 15)})},
        {"first wort boils like a boil hop", HopUse::FirstWort, 60, HopForm::Pellet, false,
         Combined({U(g0, 60) - U(g0, 15), U(g1, 15)})},
        {"with a hop stand: one more term", HopUse::Boil, 60, HopForm::Pellet, true,
         Combined({U(g0, 60) - U(g0, 15), U(g1, 15), stand})},
        // Whirlpool: 30 min at 170 F (76.67 C) at the end gravity, factor 2.39e11 e^(-9773 / 349.82).
        {"whirlpool: the end gravity at its temperature", HopUse::Whirlpool, 30, HopForm::Pellet, false,
         U(g1, 30) * 2.39e11 * std::exp(-9773 / ((170 - 32) * 0.5555555555555556 + 273.15))},
        {"whirlpool ignores the hop stand", HopUse::Whirlpool, 30, HopForm::Pellet, true,
         U(g1, 30) * 2.39e11 * std::exp(-9773 / ((170 - 32) * 0.5555555555555556 + 273.15))},
        {"ISO extract: all of it", HopUse::Boil, 5, HopForm::IsoExtract, false, 1},
        {"dry hop: none", HopUse::DryHop, 60, HopForm::Pellet, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 0, 640, 75, 0, c.hopStand, 30});
        BData hop = Hop(recipe, "Hop", 1, 10, c.use, c.minutes, c.form);
        hop.SetDouble(HopsField::WhirlpoolTemp, 170);
        EXPECT_NEAR(CalcHopUtilization(hop, recipe, SplitCurve(), 0), c.expected, 1e-12);
    }
}

TEST_F(RecipeBitterness, NoAmountGivesNoUtilisation) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    BData hop = Hop(recipe, "Hop", 0, 10, HopUse::Boil, 60);
    EXPECT_EQ(CalcHopUtilization(hop, recipe, SplitCurve(), 0), 0);
}

// Shipped changes: first wort +10 %, mash -80 %, leaf -20 %, plug -8 %, pellet -10 %.
TEST_F(RecipeBitterness, UtilisationFactorOfFormUseAndEquipment) {
    const struct {
        const char* name;
        int use, form;
        bool extractRecipe, formChanges;
        double percent, factor;
    } cases[] = {
        {"boil, CO2 extract: no change", HopUse::Boil, HopForm::Co2Extract, false, true, 100, 1},
        {"pellet", HopUse::Boil, HopForm::Pellet, false, true, 100, 0.9},
        {"plug", HopUse::Boil, HopForm::Plug, false, true, 100, 0.92},
        {"leaf", HopUse::Boil, HopForm::Leaf, false, true, 100, 0.8},
        {"first-wort pellet", HopUse::FirstWort, HopForm::Pellet, false, true, 100, 1.1 * 0.9},
        {"mash leaf", HopUse::Mash, HopForm::Leaf, false, true, 100, 0.8 * 0.2},
        {"first wort in an extract recipe: no use change", HopUse::FirstWort, HopForm::Pellet, true, true, 100, 0.9},
        {"mash in an extract recipe", HopUse::Mash, HopForm::Leaf, true, true, 100, 0.8},
        {"form changes off", HopUse::FirstWort, HopForm::Leaf, false, false, 100, 1.1},
        {"equipment utilisation 80 %", HopUse::Boil, HopForm::Pellet, false, true, 80, 0.72},
        {"dry hop", HopUse::DryHop, HopForm::Pellet, false, true, 100, 0},
        {"ISO extract ignores everything", HopUse::FirstWort, HopForm::IsoExtract, false, true, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Corekit::GetOptions().SetInt(kFormChangesOn, c.formChanges ? 1 : 0);
        BData recipe = MakeRecipe(RecipeType::AllGrain, {});
        const BData hop = Hop(recipe, "Hop", 1, 10, c.use, 60, c.form);
        EXPECT_NEAR(HopUtilizationFactor(hop, c.extractRecipe, c.percent), c.factor, 1e-12);
    }
}

// The one hop of the All Grain fixture in each form, on the shipped options: 2 oz at 6 % boiled
// 60 minutes over one stretch at 1.0718367, U = 0.1895612, so 12 x 0.1895612 x 12800 /
// (1.34 x 640) = 33.9513 IBU before the form's change. A leaf hop gives somewhat less than the
// same pellet (0.8 / 0.9 of it), never a fraction.
TEST_F(RecipeBitterness, EachHopFormBittersAsWorkedByHand) {
    const struct {
        const char* name;
        int form;
        double ibu;
    } cases[] = {
        {"pellet, -10 %", HopForm::Pellet, 30.5561},
        {"plug, -8 %", HopForm::Plug, 31.2352},
        {"leaf, -20 %", HopForm::Leaf, 27.1610},
        {"CO2 extract, no change", HopForm::Co2Extract, 33.9513},
        {"ISO extract, all of its alpha: 12 x 12800 / (1.34 x 640)", HopForm::IsoExtract, 179.1045},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BData recipe = AllGrainTwoStepStrongYeast();
        const BData ingredients = Ingredients(recipe);
        for (int i = 0; i < ingredients.TableSize(); ++i) {
            BData item(&db, ingredients.TableGetAt(i));
            if (item.GetSchemaId() == HopsField::TypeId) item.SetInt(HopsField::Form, c.form);
        }
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), c.ibu, 0.0002);
    }
}

// The Extract fixture's hops: IBU 18.9214 and 3.3148 (worked in RecipeFigureFixturesTest),
// each half of the 2 oz of hops.
TEST_F(RecipeBitterness, RecipeIbuWritesEachHopsIbuAndShare) {
    BData recipe = ExtractWithLateDme();
    EXPECT_NEAR(recipe.GetDouble(R::Ibu), 22.2362, 0.0002);
    const double expected[] = {18.9214, 3.3148};
    int hops = 0;
    const BData ingredients = Ingredients(recipe);
    for (int i = 0; i < ingredients.TableSize(); ++i) {
        const BData hop(&db, ingredients.TableGetAt(i));
        if (hop.GetSchemaId() != HopsField::TypeId) continue;
        EXPECT_NEAR(hop.GetDouble(HopsField::Ibu), expected[hops], 0.0002);
        EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Percent), 50);
        ++hops;
    }
    EXPECT_EQ(hops, 2);
}

TEST_F(RecipeBitterness, HopsWeighingNothingGetAShareOfZero) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    BData a = Hop(recipe, "A", 0, 10, HopUse::Boil, 60);
    BData b = Hop(recipe, "B", 0, 5, HopUse::DryHop, 0);
    EXPECT_EQ(recipe.GetDouble(R::Ibu), 0);
    for (const BData& hop : {a, b}) {
        EXPECT_EQ(hop.GetDouble(HopsField::Percent), 0);
        EXPECT_EQ(hop.GetDouble(HopsField::Ibu), 0);
    }
}

// The All Grain fixture, one 60-minute stretch at 1.0718367: Tinseth 30.5561 IBU. Rager:
// 0.3 / (1 + 0.0218367 / 0.2) = 0.270469 -> 43.5980 IBU. Garetz integrates with Tinseth's
// per-minute curve, so it equals Tinseth.
TEST_F(RecipeBitterness, ModelFiguresAndTheRatioAauAndHopRate) {
    BData recipe = AllGrainTwoStepStrongYeast();
    EXPECT_NEAR(recipe.GetDouble(R::IbuTinseth), 30.5561, 0.0002);
    EXPECT_NEAR(recipe.GetDouble(R::IbuRager), 43.5980, 0.0002);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::IbuGaretz), recipe.GetDouble(R::IbuTinseth));
    Corekit::GetOptions().SetInt(kModelOption, 1);
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Ibu), recipe.GetDouble(R::IbuRager));
    EXPECT_DOUBLE_EQ(CalcRecipeIbu(recipe, 9), recipe.GetDouble(R::IbuRager)) << "outside 0..2: the option";
    Corekit::GetOptions().SetInt(kModelOption, 0);
    // 30.5561 / 86.204 points.
    EXPECT_NEAR(recipe.GetDouble(R::BitternessRatio), 0.354463, 0.000003);
    // 2 oz x 6 % boiled 60 minutes.
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Aau), 12);
    // 2 oz / (0.516129032 x 5 gal).
    EXPECT_NEAR(recipe.GetDouble(R::HopLbsBbl), 0.775, 1e-9);
}

TEST_F(RecipeBitterness, AlphaUnitsOfBoilAndFirstWortHopsOf15MinutesOrMore) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    const struct {
        int use;
        double minutes, units;
    } cases[] = {{HopUse::Boil, 60, 20}, {HopUse::FirstWort, 15, 20}, {HopUse::Boil, 14.9, 0},
                 {HopUse::Whirlpool, 60, 0}, {HopUse::Mash, 60, 0}, {HopUse::DryHop, 60, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CalcHopAlphaUnits(Hop(recipe, "Hop", 2, 10, c.use, c.minutes)), c.units) << c.use << " " << c.minutes;
    EXPECT_EQ(CalcHopAlphaUnits(recipe), 0);
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u) << "not a hop";
}

// The model getters pass their model down: the options record is never written, so an
// assertion raised in the middle of ibu_rager (no ingredient table) sees the brewer's model.
TEST_F(RecipeBitterness, ModelGettersNeverTouchTheModelOption) {
    Corekit::GetOptions().SetInt(kModelOption, 2);
    BData recipe = AllGrainTwoStepStrongYeast();
    BData& options = Corekit::GetOptions();
    BData before(options.GetDb(), options.Duplicate());
    for (int id : {R::IbuTinseth, R::IbuRager, R::IbuGaretz, R::Ibu}) recipe.GetDouble(id);
    EXPECT_TRUE(Corekit::GetOptions().IsEqual(before));

    BData(&db, recipe.GetInt(R::Ingredients)).Delete();
    recipe.SetInt(R::Ingredients, 0);
    std::vector<int> modelSeen;
    SetFailureSink([&](const FailureReport&) { modelSeen.push_back(Corekit::GetOptions().GetInt(kModelOption)); });
    EXPECT_EQ(recipe.GetDouble(R::IbuRager), 0);
    testsupport::InstallRecordingSinks();
    EXPECT_EQ(modelSeen, std::vector<int>{2});
    EXPECT_EQ(Corekit::GetOptions().GetInt(kModelOption), 2);
    EXPECT_TRUE(Corekit::GetOptions().IsEqual(before));
    before.Delete();
}

// The calculator's one-gravity form: 1 oz of 10 % pellets, 60 minutes, 1.050, 5 gal.
TEST_F(RecipeBitterness, CalculatorFormPicksTheModelsOwnFormula) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {});
    BData hop = Hop(recipe, "Hop", 1, 10, HopUse::Boil, 60);
    const double tinseth = Kettlewise::TinsethIbu(1, 10, 60, 1.05, 5) * 0.9;
    const double garetz = Kettlewise::GaretzIbu(1, 10, 60, 1.05, 5, 5) * 0.9;
    EXPECT_DOUBLE_EQ(CalcHopIbuForBoil(hop, false, 0, 1.05, 640, 100), tinseth);
    EXPECT_DOUBLE_EQ(CalcHopIbuForBoil(hop, false, 1, 1.05, 640, 100), Kettlewise::RagerIbu(1, 10, 60, 1.05, 5) * 0.9);
    // Garetz keeps its own formula here, unlike the recipe's integration.
    EXPECT_DOUBLE_EQ(CalcHopIbuForBoil(hop, false, 2, 1.05, 640, 100), garetz);
    EXPECT_GT(std::fabs(garetz - tinseth), 1);
    Corekit::GetOptions().SetInt(kModelOption, 2);
    EXPECT_DOUBLE_EQ(CalcHopIbuForBoil(hop, false, 3, 1.05, 640, 100), garetz);
    // Tinseth at 4.5 % alpha-acid utilisation: 10 x 1 x 128 x 100 / (640 x 1.34) = 149.25 x u.
    EXPECT_NEAR(tinseth, 149.2537 * U(1.05, 60) * 0.9, 0.001);

    hop.SetInt(HopsField::Use, HopUse::Whirlpool);
    hop.SetDouble(HopsField::WhirlpoolTemp, 170);
    EXPECT_DOUBLE_EQ(CalcHopIbuForBoil(hop, false, 0, 1.05, 640, 100),
                     Kettlewise::TinsethIbuAtTemp(1, 10, 60, 1.05, 5, (170 - 32) * 0.5555555555555556) * 0.9);
    hop.SetInt(HopsField::Form, HopForm::IsoExtract);
    EXPECT_NEAR(CalcHopIbuForBoil(hop, false, 0, 1.05, 640, 50), 149.2537, 0.0001) << "no factor";
    EXPECT_EQ(CalcHopIbuForBoil(hop, false, 0, 1.05, 0, 100), 0) << "no volume, even for ISO extract";
    hop.SetInt(HopsField::Form, HopForm::Pellet);
    hop.SetInt(HopsField::Use, HopUse::DryHop);
    EXPECT_EQ(CalcHopIbuForBoil(hop, false, 0, 1.05, 640, 100), 0);
}

// An ISO extract counts whole, unchanged by the equipment or form: 1 oz at 10 % over
// (640 + 64) fl oz = 10 x 1 x 12800 / (1.34 x 704) = 135.6852 IBU.
TEST_F(RecipeBitterness, IsoExtractCountsWhole) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 64, 640});
    LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::HopUtilization, 50);
    Hop(recipe, "Iso", 1, 10, HopUse::Boil, 0, HopForm::IsoExtract);
    EXPECT_NEAR(recipe.GetDouble(R::Ibu), 135.6852, 0.0001);
}

// No volume at all: the per-hop divisor is 0.0134 and hopped extract spreads over 0.0001 gal.
TEST_F(RecipeBitterness, NoVolumeNeverDividesByZero) {
    BData recipe = MakeRecipe(RecipeType::AllGrain, {0, 0, 0});
    Hop(recipe, "Hop", 1, 10, HopUse::Boil, 60);
    Fermentable(recipe, "Hopped", GrainType::Extract, 16, 78, 5, GrainPhase::Boil).SetDouble(GrainField::IbuGalPerLb, 1);
    const double ibu = recipe.GetDouble(R::Ibu);
    EXPECT_TRUE(std::isfinite(ibu));
    EXPECT_GE(ibu, 1 / 0.0001) << "1 IBU-gal per lb over 0.0001 gal";
    EXPECT_TRUE(std::isfinite(recipe.GetDouble(R::HopLbsBbl)));
    EXPECT_TRUE(std::isfinite(recipe.GetDouble(R::BitternessRatio)));
}
}  // namespace
