#pragma once
// Small recipes for the gravity, colour and bitterness figures, built on the shipped options
// (Corekit::Init from resources/Res.xml). Every field a figure reads is set here or is a
// shipped default named in the comment beside it.
#include <cmath>
#include <initializer_list>

#include "RecipeOpsFixture.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MashStepSchema.h"

class FigureFixtureTest : public RecipeOpsTest {
protected:
    // The options record is the process's shipped one: every option a case changes goes back
    // to its Res.xml default.
    void TearDown() override {
        for (int option : {7518, 7536, 7537, 7538, 7543, 7544, 8235}) Corekit::GetOptions().SetDefault(option);
        RecipeOpsTest::TearDown();
    }

    struct Equipment {
        double batchFlOz = 640;  // 5 gal
        double trubFlOz = 0;
        double boilFlOz = 768;   // 6 gal
        double efficiencyPct = 72;
        double altitudeFt = 0;
        bool hopStand = false;
        int hopStandMinutes = 0;
    };

    // A recipe of the type with its own equipment set as given (boil volume typed, not
    // computed; 60-minute boil; hop utilisation 100 %).
    BData MakeRecipe(int recipeType, const Equipment& e) {
        BData recipe = NewRecipe(recipeType);
        BData equipment = LinkedOf(recipe, RecipeField::Equipment);
        equipment.SetInt(EquipmentField::CalcBoilVolume, 0);
        equipment.SetDouble(EquipmentField::BatchSize, e.batchFlOz);
        equipment.SetDouble(EquipmentField::TrubChillerLoss, e.trubFlOz);
        equipment.SetDouble(EquipmentField::BoilSize, e.boilFlOz);
        equipment.SetDouble(EquipmentField::BoilTime, 60);
        equipment.SetDouble(EquipmentField::Efficiency, e.efficiencyPct);
        equipment.SetDouble(EquipmentField::HopUtilization, 100);
        equipment.SetDouble(EquipmentField::Elevation, e.altitudeFt);
        equipment.SetInt(EquipmentField::CoolingHopUse, e.hopStand ? 1 : 0);
        equipment.SetInt(EquipmentField::CoolingMinutes, e.hopStandMinutes);
        return recipe;
    }

    BData Fermentable(BData& recipe, const wxString& name, int type, double ounces, double yieldPct, double srm,
                      int phase, double ownMinutes = 0) {
        BData grain = AddGrain(recipe, name, ounces, phase, type);
        grain.SetDouble(GrainField::Yield, yieldPct);
        grain.SetDouble(GrainField::Colour, srm);
        grain.SetDouble(GrainField::LateBoilMinutes, ownMinutes);
        return grain;
    }

    BData Hop(BData& recipe, const wxString& name, double ounces, double alpha, int use, double minutes,
              int form = HopForm::Pellet) {
        BData hop = AddHop(recipe, name, ounces, use, minutes);
        hop.SetDouble(HopsField::Alpha, alpha);
        hop.SetInt(HopsField::Form, form);
        return hop;
    }

    BData Yeast(BData& recipe, double minPct, double maxPct, double tolerancePct, bool toSecondary = false) {
        BData yeast = AddYeast(recipe, "Yeast", toSecondary);
        yeast.SetDouble(YeastField::MinAttenuation, minPct);
        yeast.SetDouble(YeastField::MaxAttenuation, maxPct);
        yeast.SetDouble(YeastField::Tolerance, tolerancePct);
        return yeast;
    }

    void MashSteps(BData& recipe, std::initializer_list<double> temperaturesF) {
        BData steps(&db, LinkedOf(recipe, RecipeField::Mash).GetInt(MashField::Steps));
        for (double temp : temperaturesF) {
            BData step = New(MashStepField::TypeId);
            step.SetDouble(MashStepField::StepTemp, temp);
            steps.TableAppend(step.GetId());
        }
    }

    // The recalculation pass, as the recipe editor runs it before showing figures.
    static BData Recalculated(BData recipe) {
        recipe.GetDouble(RecipeField::Recalc);
        return recipe;
    }

public:
    // The four hand-worked recipes (public: the tests list them in tables of member pointers).

    // 1. Extract: 6 lb liquid extract for the whole boil, 1 lb dry extract added with 15
    // minutes left, 8 oz crystal steeped (at 50 %: the case sets the steeping option); a 60- and
    // a 10-minute pellet hop; the default yeast. 5 gal batch, 0.5 gal trub loss, 3 gal boil.
    BData ExtractWithLateDme() {
        Corekit::GetOptions().SetDouble(7536, 50);
        BData recipe = MakeRecipe(RecipeType::Extract, {640, 64, 384});
        Fermentable(recipe, "Light LME", GrainType::Extract, 96, 78, 4, GrainPhase::Boil);
        Fermentable(recipe, "Light DME", GrainType::DryExtract, 16, 95, 3, GrainPhase::Boil, 15);
        Fermentable(recipe, "Crystal 40", GrainType::Grain, 8, 74, 40, GrainPhase::Steep);
        Hop(recipe, "Bittering", 1, 10, HopUse::Boil, 60);
        Hop(recipe, "Flavour", 1, 5, HopUse::Boil, 10);
        Yeast(recipe, 68, 76, 10);
        return Recalculated(recipe);
    }

    // 2. All Grain, mash steps 148 then 153 F, 75 % efficiency: 12 lb pale, 2 lb Munich, 1 lb
    // sugar in the boil; one 60-minute pellet hop; a yeast of 75-81 % and 8 % tolerance.
    BData AllGrainTwoStepStrongYeast() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 0, 768, 75});
        MashSteps(recipe, {148, 153});
        Fermentable(recipe, "Pale", GrainType::Grain, 192, 80, 2, GrainPhase::Mash);
        Fermentable(recipe, "Munich", GrainType::Grain, 32, 78, 9, GrainPhase::Mash);
        Fermentable(recipe, "Sugar", GrainType::Sugar, 16, 100, 0, GrainPhase::Boil);
        Hop(recipe, "Bittering", 2, 6, HopUse::Boil, 60);
        Yeast(recipe, 75, 81, 8);
        return Recalculated(recipe);
    }

    // 3. All Grain at 5,000 ft with a 20-minute hop stand: 11 lb pale at 70 %, one step at
    // 152 F; a 60-minute pellet hop and a whirlpool pellet hop of 20 minutes at 180 F.
    // 5 gal batch, 0.25 gal trub loss, 5.5 gal boil.
    BData WhirlpoolAndHopStand() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {640, 32, 704, 70, 5000, true, 20});
        MashSteps(recipe, {152});
        Fermentable(recipe, "Pale", GrainType::Grain, 176, 80, 3, GrainPhase::Mash);
        Hop(recipe, "Bittering", 1, 12, HopUse::Boil, 60);
        Hop(recipe, "Whirlpool", 2, 8, HopUse::Whirlpool, 20).SetDouble(HopsField::WhirlpoolTemp, 180);
        Yeast(recipe, 68, 76, 10);
        return Recalculated(recipe);
    }

    // 4. Extract bittered only by hopped extract: 3.3 lb hopped liquid extract (100 IBU-gal
    // per lb) and 2 lb dry extract, both for the whole boil; no hops. 5 gal batch, 0.5 gal trub.
    BData HoppedExtractOnly() {
        BData recipe = MakeRecipe(RecipeType::Extract, {640, 64, 384});
        Fermentable(recipe, "Hopped LME", GrainType::Extract, 52.8, 78, 5, GrainPhase::Boil)
            .SetDouble(GrainField::IbuGalPerLb, 100);
        Fermentable(recipe, "Light DME", GrainType::DryExtract, 32, 95, 3, GrainPhase::Boil);
        Yeast(recipe, 68, 76, 10);
        return Recalculated(recipe);
    }
};
