#pragma once
// A recipe whose equipment and mash are set field by field for the volume, schedule and
// pitching figures, on the shipped options (grain absorption 0.96 fl oz per oz, in a bag
// 0.586; grain volume 0.652 l/kg; steeping water 1.5 qt per lb).
#include "RecipeOpsFixture.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"

class BrewDayTest : public RecipeOpsTest {
protected:
    struct Kit {
        double batch = 640, boil = 768, boilOff = 128, fermenterLoss = 0, topUp = 0, topUpKettle = 0;
        double deadspace = 0, tun = 0;
    };
    // The recipe's own equipment with a typed boil size (not computed from the batch).
    BData MakeRecipe(int recipeType, const Kit& k) {
        BData recipe = NewRecipe(recipeType);
        BData e = LinkedOf(recipe, RecipeField::Equipment);
        e.SetInt(EquipmentField::CalcBoilVolume, 0);
        e.SetDouble(EquipmentField::BatchSize, k.batch);
        e.SetDouble(EquipmentField::BoilSize, k.boil);
        e.SetInt(EquipmentField::BoilOffHourly, 0);  // the boil-off is for the whole boil
        e.SetDouble(EquipmentField::BoilOff, k.boilOff);
        e.SetDouble(EquipmentField::FermenterLoss, k.fermenterLoss);
        e.SetDouble(EquipmentField::TopUpWater, k.topUp);
        e.SetDouble(EquipmentField::TopUpKettle, k.topUpKettle);
        e.SetDouble(EquipmentField::LauterDeadspace, k.deadspace);
        e.SetDouble(EquipmentField::TunVolume, k.tun);
        return recipe;
    }
    // The recipe's mash: its grain weight and one infusion of the given water.
    BData SetMash(BData& recipe, double grainOz, double waterFlOz) {
        BData mash = LinkedOf(recipe, RecipeField::Mash);
        mash.SetDouble(MashField::GrainWeight, grainOz);
        BData steps(&db, mash.GetInt(MashField::Steps));
        steps.ClearTable(false);
        BData step = New(MashStepField::TypeId);
        step.SetInt(MashStepField::StepType, 0);
        step.SetDouble(MashStepField::InfuseAmount, waterFlOz);
        steps.TableAppend(step.GetId());
        return mash;
    }
};
