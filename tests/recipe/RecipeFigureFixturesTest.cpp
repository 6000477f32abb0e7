// The four fixture recipes against figures worked by hand on the shipped option defaults:
// reference mash temperature 7537 = 152 F, attenuation change 7538 = -1.25 points per F with
// 8235 on, Tinseth (7544 = 0), pellet change 7878 = -10 % with 7543 on; the extract case sets
// the steep efficiency 7536 to 50 %. Points are yield x 0.46 per pound (x efficiency for mashed
// kinds); a gallon is 128 fl oz.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FigureFixtures.h"
#include "corekit/services/BrewFormulas.h"
#include "support/TestSupport.h"

namespace recipe_figure_fixtures_test {
namespace R = RecipeField;

struct HandWorked {
    const char* name;
    BData (FigureFixtureTest::*make)();
    double og, fg, fgTolerance, srm, ibu;
};

// 1. Extract, gravity volume = batch + trub = 704 fl oz = 5.5 gal.
//    LME 6 lb x 78 x 0.46 = 215.28; DME 1 lb x 95 x 0.46 = 43.70; crystal (steeped, 50 %)
//    0.5 lb x 74 x 0.46 x 0.5 = 8.51; total 267.49 -> og = 1 + 267.49 / 5.5 / 1000 = 1.048635.
//    Attenuation (68 + 76) / 2 = 72 %: 267.49 x 0.28 / 5.5 -> fg 1.013618 (4.6 % ABV, below 10).
//    Colour (4 x 6 + 3 x 1 + 40 x 0.5) / 5.5 = 8.5455 MCU -> 1.4922 x 8.5455^0.6859 = 6.4999.
//    Curve over the 3 gal boil, concentration 704 / 384: start (LME + crystal 223.79 points)
//    1.0820563 at 60 min; DME at 15 -> 1.0980797; end 1.0980797 at 0.
//    Tinseth at 212 F: 60-min hop: U(1.08206, 60) - U(1.08206, 15) = 0.087120 and U(1.09808, 15)
//    = 0.074298, combined 0.087120 + 0.912880 x 0.074298 = 0.154945; 10-min hop: U(1.09808, 10) = 0.054289.
//    IBU = alpha x oz x u x 12800 / (1.34 x 704) x 0.9 (pellets): 18.9214 + 3.3148 = 22.2362.
// 2. All Grain, volume 640 fl oz = 5 gal, 75 %.
//    Pale 12 x 80 x 0.46 x 0.75 = 331.2; Munich 2 x 78 x 0.46 x 0.75 = 53.82; sugar 46 (full);
//    431.02 -> og 1.086204. Mash temperature: 148 taken, 153 passed over (148 is at least 139
//    and below 152) -> a = 78 + (-1.25)(148 - 152) = 83 %: (385.02 x 0.17 - 46 x 0.231) / 5 ->
//    fg 1.010965, 10.09 % ABV, above the 8 % tolerance: the gravity where ABV = 8 % is 1.026678.
//    Colour (2 x 12 + 9 x 2) / 5 = 8.4 MCU -> 6.4238.
//    Curve: no late items, 640 / 768 x 431.02 / 5 -> 1.0718367 throughout.
//    U(1.07184, 60) = 0.189561 -> 6 x 2 x 0.189561 x 12800 / (1.34 x 640) x 0.9 = 30.5561.
// 3. All Grain at 5,000 ft: boiling point 100 - 5000 x 0.3048 x 0.00324 = 95.062 C, factor
//    2.39e11 e^(-9773 / 368.212) = 0.71033. Pale 11 x 80 x 0.46 x 0.70 = 283.36 -> og 1.056672;
//    one step at 152 -> a = 72 %: fg 1.015868. Colour 33 / (672 / 128) = 6.2857 MCU -> 5.2652.
//    Curve 672 / 704 x 283.36 / 5 -> 1.054096. Boil hop: U = 0.157925 at 95 C, stand 60 to 80
//    minutes (0.1-minute sum of the cooling line) 0.0077135, combined 0.164421 -> 25.2416 IBU
//    over 672 fl oz x 0.9. Whirlpool hop: Tinseth 20 min at 180 F (82.2 C) 0.036658 -> 7.5035.
//    Total 32.7450.
// 4. Extract, 5.5 gal: hopped LME 3.3 x 78 x 0.46 = 118.404, DME 2 x 95 x 0.46 = 87.4 -> og
//    1.037419, fg (x 0.28) 1.010477; colour (5 x 3.3 + 3 x 2) / 5.5 = 4.0909 -> 3.9217;
//    IBU 100 x 3.3 lb / 5.5 gal = 60.
const HandWorked kFixtures[] = {
    {"extract with late dry extract", &FigureFixtureTest::ExtractWithLateDme, 1.048635, 1.013618, 0.000002, 6.4999,
     22.2362},
    {"all grain, two steps, 8 % yeast", &FigureFixtureTest::AllGrainTwoStepStrongYeast, 1.086204, 1.026678, 0.0004,
     6.4238, 30.5561},
    {"whirlpool and hop stand", &FigureFixtureTest::WhirlpoolAndHopStand, 1.056672, 1.015868, 0.000002, 5.2652,
     32.7450},
    {"hopped extract only", &FigureFixtureTest::HoppedExtractOnly, 1.037419, 1.010477, 0.000002, 3.9217, 60.0},
};

// Every figure this library computes for the recipe, by field id.
const int kEveryFigure[] = {R::EstOg,      R::EstColor,     R::EstFg,       R::OneThirdBreak,
                            R::TwoThirdBreak, R::HalfBreak,  R::PreBoilOg,   R::PostMashOg,
                            R::RealExtract, R::ApparentAttenuation, R::EstApparentAttenuation,
                            R::RealAttenuation, R::EstAbv,   R::EstAbw,      R::Abv,
                            R::Abw,        R::EstCalories,  R::Calories,    R::EstMashEfficiency,
                            R::MashEfficiency, R::ActualEfficiency, R::Ibu, R::IbuTinseth,
                            R::IbuRager,   R::IbuGaretz,    R::BitternessRatio, R::Aau,
                            R::HopLbsBbl};

class RecipeFigureFixtures : public FigureFixtureTest {};

TEST_F(RecipeFigureFixtures, HandWorkedGravityColourAndBitterness) {
    for (const HandWorked& f : kFixtures) {
        SCOPED_TRACE(f.name);
        BData recipe = (this->*f.make)();
        EXPECT_NEAR(recipe.GetDouble(R::EstOg), f.og, 0.000002);
        EXPECT_NEAR(recipe.GetDouble(R::EstFg), f.fg, f.fgTolerance);
        EXPECT_NEAR(recipe.GetDouble(R::EstColor), f.srm, 0.0001);
        EXPECT_NEAR(recipe.GetDouble(R::Ibu), f.ibu, 0.0002);
        EXPECT_TRUE(testsupport::Failures().assertions.empty());
    }
}

TEST_F(RecipeFigureFixtures, ToleranceCapsTheAlcoholWithinTheBisectionsTolerance) {
    BData recipe = AllGrainTwoStepStrongYeast();
    EXPECT_NEAR(AlcoholByVolume(recipe.GetDouble(R::EstOg), recipe.GetDouble(R::EstFg)), 8, 0.04);
    EXPECT_NEAR(recipe.GetDouble(R::EstAbv), 8, 0.04);
}

TEST_F(RecipeFigureFixtures, EveryFigureIsFiniteIbuNotNegativeOgAtLeastOne) {
    std::vector<std::pair<const char*, BData>> recipes;
    for (const HandWorked& f : kFixtures) recipes.emplace_back(f.name, (this->*f.make)());
    recipes.emplace_back("no ingredients", Recalculated(NewRecipe(RecipeType::AllGrain)));
    recipes.emplace_back("no ingredients, no volumes", MakeRecipe(RecipeType::Extract, {0, 0, 0}));
    for (auto& [name, recipe] : recipes) {
        SCOPED_TRACE(name);
        for (int id : kEveryFigure) EXPECT_TRUE(std::isfinite(recipe.GetDouble(id))) << id;
        for (int id : {R::Ibu, R::IbuTinseth, R::IbuRager, R::IbuGaretz}) EXPECT_GE(recipe.GetDouble(id), 0) << id;
        EXPECT_GE(recipe.GetDouble(R::EstOg), 1);
    }
}

TEST_F(RecipeFigureFixtures, ReadingFiguresLeavesTheDatabaseTheSameSize) {
    for (const HandWorked& f : kFixtures) {
        SCOPED_TRACE(f.name);
        BData recipe = (this->*f.make)();
        for (int id : kEveryFigure) {
            const size_t blocks = db.BlockCount();
            recipe.GetDouble(id);
            EXPECT_EQ(db.BlockCount(), blocks) << id;
        }
    }
}
}  // namespace
