// Yeast pitching and starter figures, on the shipped options: rates 0.75 (ale), 1.5 (lager),
// 1 (mixed or wheat); 18 billion cells per gram of dry yeast, 10 ml rehydration water per
// gram, 0.125 g nutrient per ml; largest growth 3; stir-plate factor 2.66; fresh liquid yeast
// 97 %, fresh dry yeast 90 %.
// The recipe is 10 lb pale at 75 % in 5 gal: og 1.0552, 13.6166 Plato, 18.92706 litres, so an
// ale needs 0.75 x 18.92706 x 13.6166 = 193.2913 billion cells.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "brewing/StarterModel.h"
#include "corekit/services/Corekit.h"
#include "recipe/YeastPitching.h"
#include "support/TestSupport.h"

namespace yeast_pitching_test {
namespace R = RecipeField;
constexpr double kAleCells = 193.2913239824532;

class YeastPitching : public FigureFixtureTest {
protected:
    void TearDown() override {
        for (int option : {7675, 7677, 7681, 7708, 7710}) Corekit::GetOptions().SetDefault(option);
        FigureFixtureTest::TearDown();
    }
    BData PaleRecipe(int type = RecipeType::AllGrain, double batch = 640) {
        BData recipe = MakeRecipe(type, {batch, 0, 640, 75});
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        return recipe;
    }
    // A fresh yeast of 100 billion cells per package (97 viable).
    BData AddFreshYeast(BData& recipe, int type, int form = 0, bool toSecondary = false, double packages = 1,
                        double cellsPerPackage = 100) {
        BData yeast = AddYeast(recipe, "Yeast", toSecondary);
        yeast.SetInt(YeastField::Type, type);
        yeast.SetInt(YeastField::Form, form);
        yeast.SetDouble(YeastField::Packages, packages);
        yeast.SetDouble(YeastField::CellsPerPackage, cellsPerPackage);
        yeast.SetDate(YeastField::ManufactureDate, testsupport::kTestNowMs);
        return yeast;
    }
};

enum YeastType { Ale = 0, Lager = 1, Wine = 2, Champagne = 3, Wheat = 4 };

// The beer type picks the pitching rate; secondary yeasts do not count.
TEST_F(YeastPitching, BeerTypeFromThePrimaryYeastsPicksTheRate) {
    struct Y {
        int type;
        bool toSecondary;
    };
    const struct {
        std::vector<Y> yeasts;
        int beerType;
        double cells;
    } cases[] = {
        {{}, 0, kAleCells},
        {{{Ale, false}}, 0, kAleCells},
        {{{Champagne, false}}, 0, kAleCells},
        {{{Lager, false}}, 1, 1.5 / 0.75 * kAleCells},
        {{{Lager, false}, {Ale, false}}, 2, 1 / 0.75 * kAleCells},
        {{{Wheat, false}}, 2, 1 / 0.75 * kAleCells},
        {{{Lager, true}, {Ale, false}}, 0, kAleCells},  // the lager goes to the secondary
    };
    for (const auto& c : cases) {
        BData recipe = PaleRecipe();
        for (const Y& y : c.yeasts) AddFreshYeast(recipe, y.type, 0, y.toSecondary);
        EXPECT_EQ(recipe.GetInt(R::BeerType), c.beerType);
        EXPECT_NEAR(recipe.GetDouble(R::CellsNeeded), c.cells, 1e-6);
    }
}

// Without a yeast: form 0, no cells, 100 cells per unit, packs (193.29 / 100 + 0.99) = 2.
// A secondary yeast alone is no yeast. One fresh dry ale pack: 90 cells, (193.29 / 90 + 0.99) = 3.
TEST_F(YeastPitching, CellsAndPacksWithoutAndWithYeast) {
    const struct {
        const char* name;
        bool yeast, toSecondary;
        double cellsNoStarter, perUnit, packs;
    } cases[] = {
        {"none", false, false, 0, 100, 2},
        {"secondary only", true, true, 0, 100, 2},
        {"one ale pack", true, false, 90, 90, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BData recipe = PaleRecipe();
        if (c.yeast) AddFreshYeast(recipe, Ale, 1, c.toSecondary);
        EXPECT_EQ(recipe.GetInt(R::YeastForm), c.yeast && !c.toSecondary ? 1 : 0);
        EXPECT_NEAR(recipe.GetDouble(R::CellsNoStarter), c.cellsNoStarter, 1e-9);
        EXPECT_NEAR(CalcCellsPerYeastUnit(recipe), c.perUnit, 1e-9);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::PacksNoStarter), c.packs);
    }
}

// Dry yeast for 193.29 billion cells at 18 per gram and 90 % viable: 193.29 / (18 x 0.9) =
// 11.9316 g; 1.0375 packs of 11.5 g, 2.3863 of 5 g; 119.316 ml water = 4.0345 fl oz;
// nutrient 10 x 11.9316 x 0.125 = 14.914 g.
TEST_F(YeastPitching, DryYeastGramsPacksAndRehydration) {
    BData recipe = PaleRecipe();
    AddFreshYeast(recipe, Ale, 1);
    EXPECT_NEAR(recipe.GetDouble(R::YeastDryGrams), 11.931563, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::DryYeastPacks), 1.037527, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::DryYeast5), 2.386313, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::YeastHydrate), 119.31563 / 29.5735295625, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::GoFerm), 14.914454, 1e-6);
}

// base x growth still; on a stir plate 1 + factor x (growth - 1), at most 6. Rate 50 grows
// 2.05; rate 25 - 12 x 0.24 / 1.24 grows 3 (between the rows 25: 2.76 and 13: 4.0); rate 5
// grows 6.
TEST_F(YeastPitching, StarterCellsWithAndWithoutAStirPlate) {
    const double growsThree = 25 - 12 * 0.24 / 1.24;
    const struct {
        bool stirPlate;
        double factor, rate, cells;
    } cases[] = {
        {false, 2.66, 50, 205},  {true, 0.5, growsThree, 200}, {true, 2, 5, 600},  // k = 11, capped
        {false, 2.66, 0, 100},   {true, 2.66, -1, 100},
    };
    for (const auto& c : cases) {
        BData recipe = PaleRecipe();
        recipe.SetInt(R::StirPlate, c.stirPlate);
        Corekit::GetOptions().SetDouble(OptionId::StirPlateFactor, c.factor);
        EXPECT_NEAR(StarterCells(recipe, 100, c.rate), c.cells, 1e-6) << c.rate;
    }
}

// One pack of 97 cells in a 1-litre (33.814 fl oz) starter: rate 97, growth between the rows
// 100: 1.52 and 67: 1.81 = 1.52 + 3 x 0.29 / 33 = 1.546364; a second 2-litre step at
// 150.0 / 2 = 75.0 cells per litre.
TEST_F(YeastPitching, StarterStepsGrowTheCellsInTurn) {
    BData recipe = PaleRecipe();
    AddFreshYeast(recipe, Ale);
    recipe.SetDouble(R::StarterSize, 33.814022701843);
    EXPECT_NEAR(recipe.GetDouble(R::YeastInnoculation), 97, 1e-6);
    const double first = 97 * (1.52 + 3 * 0.29 / 33);
    EXPECT_NEAR(recipe.GetDouble(R::CellsWithStarter), first, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::SecCellsStarter), first, 1e-6);  // no second step size
    recipe.SetDouble(R::StarterSize2, 2 * 33.814022701843);
    EXPECT_NEAR(recipe.GetDouble(R::SecYeastInnoculation), first / 2, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::SecCellsStarter), first * GetStarterGrowthFactor(first / 2), 1e-6);
}

// The recipe's starter figures are the shared starter model's on the same inputs, and follow
// its options (largest growth 2 instead of 3).
TEST_F(YeastPitching, StarterFiguresAreTheSharedModels) {
    for (double largestGrowth : {3.0, 2.0}) {
        Corekit::GetOptions().SetDouble(OptionId::StarterMaxGrowth, largestGrowth);
        for (bool stirPlate : {false, true}) {
            BData recipe = PaleRecipe();
            AddFreshYeast(recipe, Ale, 0, false, 0.5);
            recipe.SetInt(R::StirPlate, stirPlate);
            const double needed = recipe.GetDouble(R::CellsNeeded);
            const double perUnit = CalcCellsPerYeastUnit(recipe);  // 48.5 / 0.5 = 97
            EXPECT_NEAR(perUnit, 97, 1e-9);
            EXPECT_EQ(needed, CalcCellsNeeded(0.75, 640, recipe.GetDouble(R::EstOg)));
            double packs = 0;
            CalcStarterSizeAndPacks(stirPlate, packs, needed, perUnit);
            EXPECT_EQ(recipe.GetDouble(R::PacksStarter), std::trunc(packs) + 0.1);
            EXPECT_EQ(recipe.GetDouble(R::RecommendedStarterSize), CalcYeastStarter(stirPlate, needed, perUnit, 0.5));
            EXPECT_GT(recipe.GetDouble(R::RecStart1), 0);
            EXPECT_GT(recipe.GetDouble(R::RecStart2), 0);
        }
    }
}

// Two steps without a stir plate: P = 97, G = 193.29 / 97 = 1.99269; g1 = min(2G/3, 3) =
// 1.32846, g2 = G / g1 = 1.5; rates from the shared table; sizes in litres to fl oz.
TEST_F(YeastPitching, TwoStepStarterSplitsTheGrowth) {
    BData recipe = PaleRecipe();
    AddFreshYeast(recipe, Ale);
    const double growth = kAleCells / 97, g1 = 2 * growth / 3, g2 = growth / g1;
    EXPECT_NEAR(g2, 1.5, 1e-12);
    const double litresPerFlOz = 0.0295735295625;
    EXPECT_NEAR(recipe.GetDouble(R::RecStart1), 97 / GetStarterInoculationRate(g1) / litresPerFlOz, 1e-6);
    EXPECT_NEAR(recipe.GetDouble(R::RecStart2), 97 * g1 / GetStarterInoculationRate(g2) / litresPerFlOz, 1e-6);
}

TEST_F(YeastPitching, PacksRichEnoughNeedNoStarter) {
    BData recipe = PaleRecipe();
    AddFreshYeast(recipe, Ale, 0, false, 1, 500);  // 485 viable > 193.29 needed
    EXPECT_EQ(recipe.GetDouble(R::PacksNoStarter), 1);
    EXPECT_EQ(recipe.GetDouble(R::RecommendedStarterSize), 0);
    EXPECT_EQ(recipe.GetDouble(R::RecStart1), 0);
    EXPECT_EQ(recipe.GetDouble(R::RecStart2), 0);
}

// The starter text by its order of tests: a dry yeast last, no starter, two steps, one step.
TEST_F(YeastPitching, StarterTextFollowsItsOrderOfTests) {
    auto withUnits = [](const BData& r, int id) {
        wxString text;
        r.ToString(id, text, TextWithUnits);
        return text;
    };
    BData recipe = PaleRecipe();
    AddFreshYeast(recipe, Ale, 0);
    recipe.SetDouble(R::StarterSize, 0);
    EXPECT_EQ(recipe.GetStringValue(R::YeastStarter), ResourceValue(8167));
    recipe.SetDouble(R::StarterSize, 64);
    recipe.SetDouble(R::StarterGravity, 1.04);
    EXPECT_EQ(recipe.GetStringValue(R::YeastStarter),
              wxString::Format(ResourceValue(8166), withUnits(recipe, R::StarterSize), withUnits(recipe, R::StarterDme)));
    recipe.SetInt(R::SecondStarterStep, 1);
    recipe.SetDouble(R::StarterSize2, 128);
    recipe.SetDouble(R::StarterGravity2, 1.04);
    EXPECT_EQ(recipe.GetStringValue(R::YeastStarter),
              wxString::Format(ResourceValue(9988), withUnits(recipe, R::StarterSize), withUnits(recipe, R::StarterDme),
                               withUnits(recipe, R::StarterSize2), withUnits(recipe, R::StarterDme2)));
    AddFreshYeast(recipe, Ale, 1);  // a dry yeast, last: rehydrate, whatever came before
    const wxString text = recipe.GetStringValue(R::YeastStarter);
    EXPECT_EQ(text, wxString::Format(ResourceValue(9989), withUnits(recipe, R::YeastHydrate), recipe.GetDouble(R::GoFerm)));
    EXPECT_FALSE(text.empty());
}

// Guards: a batch of 0, a viability of 0 (the yeast options at 0) and a cells-per-gram option
// of 0 give finite figures.
TEST_F(YeastPitching, NoFigureIsNanOrInfinite) {
    const int fields[] = {R::CellsNeeded, R::CellsNoStarter, R::YeastInnoculation, R::CellsWithStarter,
                          R::SecYeastInnoculation, R::SecCellsStarter, R::PacksNoStarter, R::PacksStarter,
                          R::YeastDryGrams, R::DryYeastPacks, R::DryYeast5, R::GoFerm, R::YeastHydrate,
                          R::RecommendedStarterSize, R::RecStart1, R::RecStart2};
    for (int type : {RecipeType::AllGrain, RecipeType::Mead}) {
        for (double batch : {640.0, 0.0}) {
            for (double options : {1.0, 0.0}) {
                for (int option : {7675, 7677, 7710, 7681, 7708})
                    if (options == 0) Corekit::GetOptions().SetDouble(option, 0);
                BData recipe = PaleRecipe(type, batch);
                AddFreshYeast(recipe, Ale, 1);
                recipe.SetDouble(R::StarterSize, 64);
                recipe.SetDouble(R::StarterSize2, 64);
                recipe.SetInt(R::StirPlate, 1);
                for (int id : fields)
                    EXPECT_TRUE(std::isfinite(recipe.GetDouble(id))) << type << " " << batch << " " << options << " " << id;
                for (int option : {7675, 7677, 7710, 7681, 7708}) Corekit::GetOptions().SetDefault(option);
            }
        }
    }
}
}  // namespace
