// No brew-day figure is NaN or infinite: for a new recipe of each type, for the hand-worked
// fixture recipes, and with a batch size and yeast viability of 0.
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixtures.h"
#include "corekit/services/Corekit.h"

namespace brew_day_figures_finite_test {
namespace R = RecipeField;

// Figures read as numbers. A field is covered by these tests once its id stands here; text figures
// are read separately in ExpectFinite.
const int kFigures[] = {
    R::GrainAbsorb, R::SpargeAbsorb, R::BiabMashVol, R::SpargeVolume, R::TotalWater, R::WaterIngVol,
    R::MashWaterAvailable, R::PostBoilVolume, R::StarterDme, R::StarterDme2, R::BottlingVolume, R::SteepGrainWt,
    R::SteepGrainVol, R::BoilFermWt, R::BoilFermVol, R::SteepVol, R::BoilWaterAdd, R::PrimaryFermWt,
    R::PrimaryFermVol, R::PrimaryWaterAdd, R::SecondaryFermWt, R::SecondaryFermVol, R::CellsNeeded,
    R::CellsNoStarter, R::YeastInnoculation, R::CellsWithStarter, R::SecYeastInnoculation, R::SecCellsStarter,
    R::PacksNoStarter, R::PacksStarter, R::YeastDryGrams, R::DryYeastPacks, R::DryYeast5, R::GoFerm,
    R::YeastHydrate, R::RecommendedStarterSize, R::RecStart1, R::RecStart2, R::TotFermO, R::TotFermK, R::FermO,
    R::FermK, R::PctHoney, R::RecommendSo2, R::So2Grams, R::Sorbate,
};

class BrewDayFiguresFinite : public FigureFixtureTest {
protected:
    void TearDown() override {
        // Options outlive a single recipe, so a test that stops while they are 0 would pass them
        // on. They are reset before the base fixture is taken down.
        for (int option : {7675, 7677, 7679}) Corekit::GetOptions().SetDefault(option);
        FigureFixtureTest::TearDown();
    }
    void ExpectFinite(const BData& recipe, const char* what) {
        for (int id : kFigures) EXPECT_TRUE(std::isfinite(recipe.GetDouble(id))) << what << " field " << id;
        const size_t blocks = db.BlockCount();
        // These two figures are text and cannot be tested for being finite. They are read for
        // their effect on the block count, and the results are dropped.
        recipe.GetStringValue(R::YeastStarter);
        recipe.GetStringValue(R::PrimaryStep);
        EXPECT_EQ(db.BlockCount(), blocks) << what;  // no figure leaves a work table behind
    }
};

TEST_F(BrewDayFiguresFinite, NewRecipesOfEveryTypeAndTheFixtures) {
    // Relies on the recipe types being consecutive numbers from Extract to Wine.
    for (int type = RecipeType::Extract; type <= RecipeType::Wine; ++type) {
        BData recipe = NewRecipe(type);
        ExpectFinite(recipe, "new recipe");
        // The zero goes into the linked equipment record, and the yeast is added so that the cell
        // and starter figures have something to work on.
        LinkedOf(recipe, R::Equipment).SetDouble(EquipmentField::BatchSize, 0);
        AddYeast(recipe, "Yeast", false);
        for (int option : {7675, 7677, 7679}) Corekit::GetOptions().SetDouble(option, 0);
        ExpectFinite(recipe, "no batch, dead yeast");
        // Without this reset the next type's "new recipe" check would already run with the options
        // at 0.
        for (int option : {7675, 7677, 7679}) Corekit::GetOptions().SetDefault(option);
    }
    using Fixture = BData (FigureFixtureTest::*)();
    // Pointers to members let one loop build and check the fixtures in turn, each on this test's
    // own database.
    for (Fixture fixture : {&FigureFixtureTest::ExtractWithLateDme, &FigureFixtureTest::AllGrainTwoStepStrongYeast,
                            &FigureFixtureTest::WhirlpoolAndHopStand, &FigureFixtureTest::HoppedExtractOnly})
        ExpectFinite((this->*fixture)(), "fixture");
}
}  // namespace
