// The grist and mash figures: grist pH, diastatic power, the tun volume the mash needs and the
// sparge-step texts, on the shipped options (volumes in gallons with 2 decimals).
#include <gtest/gtest.h>

#include <vector>

#include "WaterFixture.h"
#include "brewing/RecordTypeText.h"
#include "support/TestSupport.h"

namespace mash_figures_test {
namespace R = RecipeField;

struct Grist {
    double ounces, srm;
    int phase = GrainPhase::Mash;
    int type = GrainType::Grain;
};

class MashFigures : public WaterTest {
protected:
    BData WithGrist(double mashGrainOz, const std::vector<Grist>& grist) {
        BData recipe = NewRecipe();
        SetMash(recipe, mashGrainOz, 200);
        for (const Grist& g : grist)
            AddGrain(recipe, "Grain", g.ounces, g.phase, g.type).SetDouble(GrainField::Colour, g.srm);
        return recipe;
    }
};

// pH 5.72 - 0.0337 S, S the grist's colour acidity by share of the mash grain weight.
TEST_F(MashFigures, GristPhByColourAndShare) {
    const struct {
        const char* what;
        double mashGrainOz;
        std::vector<Grist> grist;
        double ph;
    } cases[] = {
        {"no mash grain", 0, {{160, 20}}, 7},
        {"pale, S = 0.1", 160, {{160, 2}}, 5.71663},
        {"black, S = 42", 160, {{160, 500}}, 4.3046},
        {"crystal at 14, S = 11.342", 160, {{160, 14}}, 5.3377746},
        {"just below 14, S = 12", 160, {{160, 13.9}}, 5.3156},
        // Only grains and adjuncts of the mash count, by their share of the mash weight.
        {"half the weight", 320, {{160, 500}}, 5.72 - 0.0337 * 21},
        {"later phases and sugars", 160,
         {{160, 2},
          {80, 500, GrainPhase::Steep},
          {80, 500, GrainPhase::Sparge},
          {80, 500, GrainPhase::Mash, GrainType::Sugar}},
         5.71663},
        {"an adjunct", 160, {{80, 2}, {80, 500, GrainPhase::Mash, GrainType::Adjunct}}, 5.72 - 0.0337 * 21.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(WithGrist(c.mashGrainOz, c.grist).GetDouble(R::GristPh), c.ph, 1e-9);
    }
}

// Amount-weighted over the mash grains and adjuncts: (120 x 140 + 40 x 0) / 160 = 105.
TEST_F(MashFigures, DiastaticPowerOfTheMashGrains) {
    BData recipe = NewRecipe();
    EXPECT_DOUBLE_EQ(recipe.GetDouble(R::DiastaticPower), 0);
    AddGrain(recipe, "Pale", 120, GrainPhase::Mash).SetDouble(GrainField::DiastaticPower, 140);
    AddGrain(recipe, "Flaked", 40, GrainPhase::Mash, GrainType::Adjunct).SetDouble(GrainField::DiastaticPower, 0);
    AddGrain(recipe, "Munich", 40, GrainPhase::Sparge).SetDouble(GrainField::DiastaticPower, 40);
    AddGrain(recipe, "Sugar", 16, GrainPhase::Mash, GrainType::Sugar).SetDouble(GrainField::DiastaticPower, 100);
    EXPECT_NEAR(recipe.GetDouble(R::DiastaticPower), 105, 1e-9);
}

// Grains added at the sparge need room beside the mash: 32 oz = 0.90718 kg x 0.652 l/kg =
// 0.59148 l = 20.000469 fl oz. Sugar at the sparge and steeped grain take none.
TEST_F(MashFigures, TunVolumeMakesRoomForTheSpargeGrains) {
    BData recipe = NewRecipe();
    SetMash(recipe, 160, 400);
    const double mashVolume = LinkedOf(recipe, R::Mash).GetDouble(MashField::MashVolume);
    ASSERT_GT(mashVolume, 400);
    EXPECT_NEAR(recipe.GetDouble(R::TunVolNeeded), mashVolume, 1e-9);
    AddGrain(recipe, "Steeped", 16, GrainPhase::Steep);
    AddGrain(recipe, "Sparge sugar", 16, GrainPhase::Sparge, GrainType::Sugar);
    EXPECT_NEAR(recipe.GetDouble(R::TunVolNeeded), mashVolume, 1e-9);
    AddGrain(recipe, "Sparge grain", 32, GrainPhase::Sparge);
    EXPECT_NEAR(recipe.GetDouble(R::TunVolNeeded), mashVolume + 20.0005, 1e-4);
}

class SpargeSteps : public WaterTest {
protected:
    // No grain; 100 fl oz mash water drained first; a sparge of the boil less the mash water in
    // batches of 80 % of the tun.
    BData BatchSparged(double boil, double tun) {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {.boil = boil, .tun = tun});
        BData mash = SetMash(recipe, 0, 100);
        mash.SetInt(MashField::BatchSparge, 1);
        mash.SetDouble(MashField::BatchSpargePct, 80);
        mash.SetInt(MashField::BatchDrainFirst, 1);
        mash.SetDouble(MashField::SpargeTemp, 168);
        return recipe;
    }
};

// The texts on the shipped resources, worked by hand for the shipped units (gallons with 2
// decimals, degrees F with 1).
TEST_F(SpargeSteps, TextsOfEachWayToSparge) {
    // Sparge 740 - 100 = 640 fl oz in two batches of 320 (80 % of 400) after the drain.
    EXPECT_EQ(BatchSparged(740, 400).GetStringValue(R::SpargeSteps),
              "Batch sparge in 3 steps: Drain , 2.50gal, 2.50gal of water at 168.0 F");
    // Batches of 1 fl oz never end the list: it stops at 50 entries, the drain among them.
    wxString tiny = BatchSparged(740, 1.25).GetStringValue(R::SpargeSteps);
    EXPECT_TRUE(tiny.StartsWith("Batch sparge in 50 steps: Drain , 0.01gal, 0.01gal")) << tiny;
    EXPECT_EQ(tiny.Freq(','), 49);

    BData fly = BatchSparged(740, 400);
    LinkedOf(fly, R::Mash).SetInt(MashField::BatchSparge, 0);
    EXPECT_EQ(fly.GetStringValue(R::SpargeSteps), "Fly sparge with 5.00 gal of water at 168.0 F");

    BData bag = BatchSparged(740, 400);
    LinkedOf(bag, R::Mash).SetInt(MashField::Biab, 1);
    EXPECT_EQ(bag.GetStringValue(R::SpargeSteps), ResourceValue(8203));
    EXPECT_EQ(NewRecipe(RecipeType::Extract).GetStringValue(R::SpargeSteps), ResourceValue(8203));
}
}  // namespace
