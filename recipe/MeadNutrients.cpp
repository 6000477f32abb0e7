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
constexpr int kHoneyType = 7;            // the grain type meads are made of
constexpr int kLastFermentingPhase = GrainPhase::ThirdStage;
constexpr int kNutrientFormat = 9622;    // one floating-point number: grams per addition
constexpr double kAdditions = 4;
constexpr double kLitresPerGallon = 3.785;
constexpr double kSo2PerGram = 576;      // grams per gallon-ppm of potassium metabisulphite
constexpr double kSorbatePerGallon = 1.25;

// The yeast's nutrient demand by the recipe's yeast factor (low, medium, high).
double YeastFactor(const BData& recipe) {
    switch (recipe.GetInt(R::YeastFactor)) {
        case 1: return 0.9;
        case 2: return 1.25;
        default: return 0.75;
    }
}

// gal x Plato x 10 x factor: the nutrient demand before the method's divisor.
double NutrientDemand(const BData& recipe) {
    const double gallons = recipe.GetDouble(R::BatchSize) * 0.0078125;
    return gallons * PlatoFromSG(recipe.GetDouble(R::EstOg)) * 10 * YeastFactor(recipe);
}

double BottlingGallons(BData& recipe) { return BottlingVolume(recipe) * 0.0078125; }
}  // namespace

double TotalNutrientMethod0(BData& recipe) {
    return recipe.GetInt(R::MeadMethod) == 0 ? NutrientDemand(recipe) / 50 : 0;
}

double TotalNutrientMethod1(BData& recipe) {
    return recipe.GetInt(R::MeadMethod) == 1 ? NutrientDemand(recipe) / 100 : 0;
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
    if (std::abs(total) < 0.0001) return 0;
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    const double efficiency = recipe.GetDouble(R::Efficiency);
    double honey = 0;
    for (int handle : ingredients.TableItems()) {
        const BData grain(recipe.GetDb(), handle);
        if (grain.IsValid() && grain.GetSchemaId() == GrainField::TypeId && grain.GetInt(GrainField::Type) == kHoneyType &&
            grain.GetInt(GrainField::GrainPhase) <= kLastFermentingPhase)
            honey += GrainGravityPoints(grain, efficiency);
    }
    return honey * 100 / total;
}

// The pH scale bounds the exponent, so a mistyped pH gives a large figure, never infinity.
double RecommendedSo2(BData& recipe) {
    const double ph = std::clamp(recipe.GetDouble(R::FinalPh), 0.0, 14.0);
    return std::exp(2.21828 * ph - 4.27809);
}

double So2Grams(BData& recipe) {
    return BottlingGallons(recipe) * kLitresPerGallon * (recipe.GetDouble(R::So2Target) - recipe.GetDouble(R::FreeSo2)) /
           kSo2PerGram;
}

double SorbateGrams(BData& recipe) { return BottlingGallons(recipe) * kSorbatePerGallon; }
