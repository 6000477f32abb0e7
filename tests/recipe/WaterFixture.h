#pragma once
// Recipes with waters, salt and acid agents and acid malt for the water chemistry, acid and
// salt-matching figures, on the shipped options.
#include <array>

#include "BrewDayFixture.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"

class WaterTest : public BrewDayTest {
protected:
    // Calcium, magnesium, sodium, sulfate, chloride, bicarbonate (ppm).
    using Ions = std::array<double, 6>;

    BData AddWaterProfile(BData& recipe, const wxString& name, double flOz, const Ions& ions, double ph = 7) {
        BData water = AddWater(recipe, name);
        water.SetDouble(WaterField::Amount, flOz);
        for (int i = 0; i < 6; ++i) water.SetDouble(WaterField::Calcium + i, ions[i]);
        water.SetDouble(WaterField::Ph, ph);
        return water;
    }
    // A water agent named like the salt or acid, its amount in the unit choice (grams unless said).
    BData AddAgent(BData& recipe, const wxString& name, int use, double amount, int unit = MiscUnit::G) {
        BData agent = AddMisc(recipe, name, use, 5);
        agent.SetInt(MiscField::Units, unit);
        agent.SetDouble(MiscField::Amount, amount);
        return agent;
    }
    BData AddAcidAgent(BData& recipe, const wxString& name, int use, double ml, double percent) {
        BData acid = AddAgent(recipe, name, use, ml, MiscUnit::Ml);
        acid.SetDouble(MiscField::AcidPercent, percent);
        return acid;
    }
    BData AddMashGrain(BData& recipe, const wxString& name, double ounces, double srm) {
        BData grain = AddGrain(recipe, name, ounces, GrainPhase::Mash);
        grain.SetDouble(GrainField::Colour, srm);
        return grain;
    }
    // The number of records of a type in the recipe's ingredients.
    int CountOf(const BData& recipe, int typeId) {
        int count = 0;
        const BData table = Ingredients(recipe);
        for (int i = 0; i < table.TableSize(); ++i) count += BData(&db, table.TableGetAt(i)).GetSchemaId() == typeId;
        return count;
    }
    // The recalculation pass: among others it gives each agent the water volume it doses.
    static void Recalculate(BData& recipe) { recipe.GetDouble(RecipeField::Recalc); }
};
