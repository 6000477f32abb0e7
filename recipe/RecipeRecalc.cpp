/*
 * Brings the records that hang on a recipe up to date after a change. The main pass walks the
 * ingredients once, writing their recipe-dependent fields while it adds up the mashed grain and
 * collects the water agents. That weight then goes to the mash, and only afterwards are the
 * agents' water volumes read, since they depend on the mash. Brew order and the ages of the
 * readings close the pass. Results are left in the records, not returned.
 */
#include "recipe/RecipeRecalc.h"

#include <vector>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashCalculation.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "recipe/BrewOrder.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr int kWaterAgent = 5;
constexpr int kMiscSparge = 5;

// Both tests are needed: an extract or sugar given a mash phase still adds nothing to the mash
// weight.
bool IsMashed(const BData& grain) {
    const int type = grain.GetInt(GrainField::Type);
    return grain.GetInt(GrainField::GrainPhase) <= GrainPhase::Mash &&
           (type == GrainType::Grain || type == GrainType::Adjunct);
}

bool IsLateSugar(int grainType) {
    return grainType == GrainType::Extract || grainType == GrainType::Sugar || grainType == GrainType::DryExtract;
}

// Grist percentage and effective time of a grain; answers the weight it adds to the mash.
double UpdateGrain(BData& grain, double totalGrainOz, double boilMinutes) {
    grain.SetInt(GrainField::InRecipe, 1);
    const double amount = grain.GetDouble(GrainField::Amount);
    // 40 oz in a grist of 160 oz is 25 percent. The caller makes sure that the total is above
    // zero.
    grain.SetDouble(GrainField::Percent, amount * 100 / totalGrainOz);
    const int type = grain.GetInt(GrainField::Type);
    const double ownTime = grain.GetDouble(GrainField::LateBoilMinutes);
    // With a 60 minute boil, a dry extract with its own time of 15 gets 15, while a grain gets 60
    // whatever its own time says. An own time of 0 means the whole boil.
    grain.SetDouble(GrainField::BoilTime, ownTime > 0 && IsLateSugar(type) ? ownTime : boilMinutes);
    return IsMashed(grain) ? amount : 0;
}

// The recipe's own mash takes the tun data of its equipment and the weight of the mashed grain.
void UpdateMash(const BData& recipe, double mashedGrainOz) {
    BData mash(recipe.GetDb(), recipe.GetLink(R::Mash));
    if (!mash.IsValid()) return;
    // The tun figures and additions go in before the grain weight, because setting that weight
    // starts the mash's recalculation and later values would miss it.
    mash.SetDouble(MashField::TunWeight, recipe.GetDouble(R::TunMass));
    mash.SetDouble(MashField::TunSpecificHeat, recipe.GetDouble(R::TunSpecificHeat));
    mash.SetDouble(MashField::TunVolume, recipe.GetDouble(R::TunVolume));
    double addition = recipe.GetDouble(R::MashAddition);
    if (recipe.GetInt(R::AdjustMashForDeadspace)) addition += recipe.GetDouble(R::TunDeadspace);
    mash.SetDouble(MashField::FirstStepAddition, addition);
    if (mash.GetInt(MashField::Biab)) mash.SetDouble(MashField::BiabWater, recipe.GetDouble(R::BiabMashVol));
    // Setting the grain weight runs the mash's own recalculation.
    SetMashGrainWeight(mash, mashedGrainOz);
}

// The water volume each agent is dosed into. Read after the mash is recalculated, so that a
// change of grain weight reaches the dosing volumes in the same pass.
void SetAgentVolumes(std::vector<BData>& agents, const BData& recipe, int recipeType) {
    if (agents.empty()) return;
    if (!RecipeTypeHasMash(recipeType)) {
        const double total = recipe.GetDouble(R::TotalWater);
        for (BData& agent : agents) agent.SetDouble(MiscField::WaterVolume, total);
        return;
    }
    // Sparge agents are dosed into the sparge water; the other uses go by the mash water.
    const double sparge = recipe.GetDouble(R::SpargeVolume);
    const double mashWater = recipe.GetDouble(R::MashTotalWater);
    for (BData& agent : agents)
        agent.SetDouble(MiscField::WaterVolume, agent.GetInt(MiscField::Use) == kMiscSparge ? sparge : mashWater);
}
}  // namespace

double RecalcRecipe(BData& recipe) {
    if (!recipe.IsValid()) return 0;
    // Read for its effect, with the value dropped, ahead of the recipe figures used below.
    GetLinkedDouble(recipe, R::Equipment, EquipmentField::Recalc);
    BData ingredients = RecipeIngredients(recipe);
    // Without an ingredient table the pass ends here, before the mash, the brew order and the
    // reading ages.
    if (!ingredients.IsValid()) return 0;
    const int recipeType = recipe.GetInt(R::Type);
    double totalGrain = recipe.GetDouble(R::GrainWeight);
    // The negated test also catches a NaN, which a plain "<= 0" would let through.
    if (!(totalGrain > 0)) totalGrain = 0.001;  // grist percentages stay finite without grains
    const double boilMinutes = recipe.GetDouble(R::BoilTime);
    int64_t brewDateMs = 0;
    recipe.GetDate(R::BrewDate, brewDateMs);

    double mashedGrain = 0;
    std::vector<BData> agents;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        BData item(recipe.GetDb(), ingredients.TableGetAt(i));
        switch (item.GetSchemaId()) {
            case GrainField::TypeId: mashedGrain += UpdateGrain(item, totalGrain, boilMinutes); break;
            case YeastField::TypeId:
                item.SetInt(YeastField::InRecipe, 1);
                item.SetDate(YeastField::ReferenceDate, brewDateMs);
                break;
            case HopsField::TypeId: item.SetInt(HopsField::InRecipe, 1); break;
            case WaterField::Type: item.SetInt(WaterField::InRecipe, 1); break;
            case MiscField::Type:
                // Agents are only collected here, as their volumes wait for a mash weight that is
                // not complete until the loop ends.
                if (item.GetInt(MiscField::Kind) == kWaterAgent) agents.push_back(item);
                break;
            default: break;
        }
    }
    if (RecipeTypeHasMash(recipeType)) UpdateMash(recipe, mashedGrain);
    SetAgentVolumes(agents, recipe, recipeType);
    NumberIngredientsInBrewOrder(recipe);
    SetReadingAges(recipe);
    // The pass is installed as the getter of a computed field, so it has to return a number.
    return 0;
}

// Uses the same test as the pass, so it matches the weight given to the mash, but it writes
// nothing.
double MashedGrainWeight(const BData& recipe) {
    double mashed = 0;
    for (int item : RecipeIngredients(recipe).TableItems()) {
        const BData grain(recipe.GetDb(), item);
        if (grain.GetSchemaId() == GrainField::TypeId && IsMashed(grain)) mashed += grain.GetDouble(GrainField::Amount);
    }
    return mashed;
}

void SetReadingAges(BData& recipe) {
    BData readings(recipe.GetDb(), recipe.GetInt(R::Readings));
    if (!readings.IsTable()) return;
    int64_t brewMs = 0;
    recipe.GetDate(R::BrewDate, brewMs);
    const int size = readings.TableSize();
    for (int i = 0; i < size; ++i) {
        BData reading(recipe.GetDb(), readings.TableGetAt(i));
        if (!reading.IsValid()) continue;
        int64_t readMs = 0;
        reading.GetDate(AgeDataField::Date, readMs);
        // A reading 36 hours after the brew date gives 2160 minutes, or 1.5 days. One dated before
        // it would be negative and is stored as 0.
        const int64_t minutes = (readMs - brewMs) / 60000;  // whole minutes, truncated toward zero
        const double days = static_cast<double>(minutes) / 1440;
        reading.SetDouble(AgeDataField::Days, days < 0 ? 0 : days);
    }
}

void RecalcAsShown(BData& recipe) {
    RecalcRecipe(recipe);
    const BData ingredients = RecipeIngredients(recipe);
    for (int item : ingredients.TableItems()) {
        BData yeast(recipe.GetDb(), item);
        // The value is dropped; the read is there for its effect. It follows the pass because that
        // sets the yeast's reference date.
        if (yeast.GetSchemaId() == YeastField::TypeId) yeast.GetDouble(YeastField::Viability);
    }
}
