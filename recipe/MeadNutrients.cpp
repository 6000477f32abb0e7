/*
 * Works out mead nutrients, the honey share, and the sulphite and sorbate doses. The formulas
 * stand in functions on plain values, and the recipe getters only read the fields and pass them
 * on. Nutrients go by the batch size, while sulphite and sorbate go by the bottling volume.
 */
#include "recipe/MeadNutrients.h"

#include <algorithm>
#include <cmath>

#include "brewing/GrainSchema.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/services/Units.h"
#include "recipe/FermentationSchedule.h"
#include "recipe/GravityFigures.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr int kLastFermentingPhase = GrainPhase::ThirdStage;
constexpr int kNutrientFormat = 9622;    // one floating-point number: grams per addition
constexpr double kAdditions = 4;
constexpr double kLitresPerGallon = 3.785;
constexpr double kSo2PerGram = 576;      // grams per gallon-ppm of potassium metabisulphite
constexpr double kSorbatePerGallon = 1.25;

// The factor is 1/128, so 640 fl oz are 5 gallons.
double Gallons(double volumeFlOz) { return volumeFlOz * 0.0078125; }

// The yeast's nutrient demand by its factor (low, medium, high).
double YeastFactor(int factor) {
    switch (factor) {
        case 1: return 0.9;
        case 2: return 1.25;
        // Factor 0 and every unknown value count as low demand.
        default: return 0.75;
    }
}

double RecipeNutrientTotal(BData& recipe, int method) {
    return MeadNutrientTotal(method, recipe.GetDouble(R::EstOg), recipe.GetDouble(R::BatchSize),
                             recipe.GetInt(R::YeastFactor));
}
}  // namespace

// gal x Plato x 10 x factor is the demand; the organic method gives a fiftieth of it, the
// inorganic one a hundredth.
double MeadNutrientTotal(int method, double og, double volumeFlOz, int yeastFactor) {
    // 5 gallons at 25 Plato with low demand need 5 x 25 x 10 x 0.75 = 937.5, which becomes 18.75 g
    // by method 0 and 9.375 g by method 1.
    const double demand = Gallons(volumeFlOz) * PlatoFromSG(og) * 10 * YeastFactor(yeastFactor);
    return demand / (method == 0 ? 50 : 100);
}

double TotalNutrientMethod0(BData& recipe) {
    // The method that the recipe does not use gives 0, so at most one of the two totals is above
    // zero.
    return recipe.GetInt(R::MeadMethod) == 0 ? RecipeNutrientTotal(recipe, 0) : 0;
}

double TotalNutrientMethod1(BData& recipe) {
    return recipe.GetInt(R::MeadMethod) == 1 ? RecipeNutrientTotal(recipe, 1) : 0;
}

double NutrientAdditionMethod0(BData& recipe) { return TotalNutrientMethod0(recipe) / kAdditions; }
double NutrientAdditionMethod1(BData& recipe) { return TotalNutrientMethod1(recipe) / kAdditions; }

void NutrientText(BData& recipe, wxString& out) {
    const double grams =
        recipe.GetInt(R::MeadMethod) != 0 ? NutrientAdditionMethod1(recipe) : NutrientAdditionMethod0(recipe);
    out = wxString::Format(ResourceValue(kNutrientFormat), grams);
}

double HoneySharePct(BData& recipe) {
    const double total = GravityPointsUpToPhase(recipe, kLastFermentingPhase);
    // Without gravity points there is no share to give, and the division below would fail.
    if (std::abs(total) < 0.0001) return 0;
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    const double efficiency = recipe.GetDouble(R::Efficiency);
    double honey = 0;
    for (int handle : ingredients.TableItems()) {
        const BData grain(recipe.GetDb(), handle);
        // Honey added after the last fermenting phase is left out. With 180 honey points in a
        // total of 200 the share is 90.
        if (grain.IsValid() && grain.GetSchemaId() == GrainField::TypeId && grain.GetInt(GrainField::Type) == GrainType::Honey &&
            grain.GetInt(GrainField::GrainPhase) <= kLastFermentingPhase)
            honey += GrainGravityPoints(grain, efficiency);
    }
    return honey * 100 / total;
}

// The pH scale bounds the exponent, so a mistyped pH gives a large figure, never infinity.
double FreeSo2ForPh(double ph) { return std::exp(2.21828 * std::clamp(ph, 0.0, 14.0) - 4.27809); }
// A final pH of 3.5 gives about 33 ppm.
double RecommendedSo2(BData& recipe) { return FreeSo2ForPh(recipe.GetDouble(R::FinalPh)); }

double SulfiteGramsFor(double volumeFlOz, double freeSo2Ppm, double targetSo2Ppm) {
    // 5 gallons at 10 ppm with a target of 50 ppm need 5 x 3.785 x 40 / 576, about 1.31 g.
    return Gallons(volumeFlOz) * kLitresPerGallon * (targetSo2Ppm - freeSo2Ppm) / kSo2PerGram;
}

double So2Grams(BData& recipe) {
    return SulfiteGramsFor(BottlingVolume(recipe), recipe.GetDouble(R::FreeSo2), recipe.GetDouble(R::So2Target));
}

// 5 gallons take 6.25 g.
double SorbateGramsFor(double volumeFlOz) { return Gallons(volumeFlOz) * kSorbatePerGallon; }
double SorbateGrams(BData& recipe) { return SorbateGramsFor(BottlingVolume(recipe)); }
