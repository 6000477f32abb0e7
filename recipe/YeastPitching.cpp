/*
 * Works out how many yeast cells a recipe needs, how many its packs bring, and the starter or dry
 * yeast that closes the gap. The supply side walks the ingredients through one filter that passes
 * the primary yeasts. The need comes from gravity, volume and recipe or beer type. Growth is a
 * chain from packs to first starter to second, where the cells of one stage set the inoculation
 * rate of the next. Nothing is cached here: the figures read the recipe again on each call.
 */
#include "recipe/YeastPitching.h"

#include <algorithm>
#include <cmath>

#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/RecordTypeText.h"
#include "brewing/SafeDivide.h"
#include "brewing/StarterModel.h"
#include "brewing/StoredUnits.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/YeastPitchingOptions.h"

namespace R = RecipeField;
using StoredUnits::LitresFromFlOz;

namespace {
constexpr int kDryYeastForm = 1;
constexpr double kCellsPerUnitWithoutYeast = 100;
constexpr double kViabilityWithoutYeast = 98;
constexpr double kStirPlateMostGrowth = 6;
constexpr double kDryPackGrams = 11.5, kSmallDryPackGrams = 5;
constexpr int kRehydrationFormat = 9989, kNoStarterText = 8167, kTwoStepFormat = 9988, kOneStepFormat = 8166;

double Option(int id) { return Corekit::GetOptions().GetDouble(id); }

// Calls f(yeast) for each primary yeast in table order; false without an ingredient table.
template <typename F>
bool ForEachPrimaryYeast(const BData& recipe, F f) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return false;
    for (int handle : ingredients.TableItems()) {
        const BData yeast(recipe.GetDb(), handle);
        // The validity test must stay first, since the schema and field reads need a live record.
        if (yeast.IsValid() && yeast.GetSchemaId() == YeastField::TypeId && !yeast.GetInt(YeastField::AddToSecondary))
            f(yeast);
    }
    return true;
}

double PrimaryYeastAmount(const BData& recipe, bool& hasTable) {
    double amount = 0;
    // The flag lets callers tell a missing table from a table whose yeasts add up to 0.
    hasTable = ForEachPrimaryYeast(recipe, [&](const BData& yeast) { amount += yeast.GetDouble(YeastField::Packages); });
    return amount;
}

wxString WithUnits(const BData& recipe, int fieldId) {
    wxString text;
    recipe.ToString(fieldId, text, TextWithUnits);
    return text;
}
}  // namespace

double CalcCellsPerYeastUnit(BData& recipe) {
    bool hasTable = false;
    const double amount = PrimaryYeastAmount(recipe, hasTable);
    if (!hasTable) return 0;
    const double cells = CellsNoStarter(recipe);
    // Two packs of 90 billion viable cells give 180 / 2 = 90 per unit. Without cells or amount
    // there is nothing to divide, so the fixed 100 stands in and the starter figures still have a
    // start.
    if (cells <= 0 || std::abs(amount) < 0.0001) return kCellsPerUnitWithoutYeast;
    return SafeDivide(cells, amount);
}

double SumPrimaryYeastAmount(BData& recipe) {
    bool hasTable = false;
    const double amount = PrimaryYeastAmount(recipe, hasTable);
    if (!hasTable) return 0;
    // With the fallback of CalcCellsPerYeastUnit, a recipe without yeast is treated as pitching
    // 100 * 1 = 100 billion cells.
    return amount == 0 ? 1 : amount;
}

double AverageYeastViability(BData& recipe) {
    double sum = 0;
    int count = 0;
    if (!ForEachPrimaryYeast(recipe, [&](const BData& yeast) {
            sum += yeast.GetDouble(YeastField::Viability);
            ++count;
        }))
        return 0;
    // Each yeast counts once, whatever its number of packages: viabilities of 90 and 70 give 80.
    return count ? sum / count : kViabilityWithoutYeast;
}

double StarterCells(BData& recipe, double base, double inoculationRate) {
    if (inoculationRate <= 0) return base;
    const double growth = GetStarterGrowthFactor(inoculationRate);
    if (!recipe.GetInt(R::StirPlate)) return base * growth;
    // The stir plate scales the new growth and not the original cells. With a factor of 1.5,
    // growth 3 becomes 1.5 * 2 + 1 = 4, while growth 5 would become 7 and is cut to 6.
    const double stirred = Option(OptionId::StirPlateFactor) * (growth - 1) + 1;
    return base * std::min(stirred, kStirPlateMostGrowth);
}

double CalcTwoStepStarter(BData& recipe, double& secondStep) {
    secondStep = 0;
    const double needed = CellsNeeded(recipe);
    const double perUnit = CalcCellsPerYeastUnit(recipe);
    // One unit alone covers the need, so both steps stay 0; secondStep was cleared above for this
    // exit.
    if (perUnit > needed) return 0;
    const double pitched = perUnit * SumPrimaryYeastAmount(recipe);
    double growth = SafeDivide(needed, pitched);
    // Turns the stir plate formula of StarterCells round to get the growth without stirring: with
    // a factor of 1.5, a needed growth of 4 becomes 3 / 1.5 + 1 = 3. The floor of 0.001 keeps a
    // zero option from dividing by 0.
    if (recipe.GetInt(R::StirPlate)) growth = (growth - 1) / std::max(Option(OptionId::StirPlateFactor), 0.001) + 1;
    // The first step takes two thirds of the growth factor unless the option caps it, and the
    // second takes the quotient. Growth 6 splits into 4 and 1.5; with a cap of 3 it splits into 3
    // and 2.
    const double firstGrowth = std::min(2 * growth / 3, Option(OptionId::StarterMaxGrowth));
    const double secondGrowth = SafeDivide(growth, firstGrowth);
    // Cells divided by billions per litre give litres. The second step starts from the cells the
    // first one grew, hence the extra firstGrowth.
    secondStep = StoredUnits::FlOzFromLitres(pitched * firstGrowth / GetStarterInoculationRate(secondGrowth));
    return StoredUnits::FlOzFromLitres(pitched / GetStarterInoculationRate(firstGrowth));
}

int YeastFormOfRecipe(BData& recipe) {
    int form = 0;
    // Later yeasts overwrite earlier ones, so the last primary yeast decides the form; it is 0
    // when there is none.
    ForEachPrimaryYeast(recipe, [&](const BData& yeast) { form = yeast.GetInt(YeastField::Form); });
    return form;
}

int BeerType(BData& recipe) {
    int flags = 0;
    ForEachPrimaryYeast(recipe, [&](const BData& yeast) {
        switch (yeast.GetInt(YeastField::Type)) {
            case 0: case 2: case 3: flags |= 1; break;
            case 1: flags |= 2; break;
            case 4: flags |= 4; break;
            default: break;
        }
    });
    // Bit 1 marks types 0, 2 and 3, bit 2 marks type 1 and bit 4 marks type 4. Types 0 and 1
    // together give flags 3 and the answer 2, as does type 4 beside anything else. No yeast gives
    // 0.
    if ((flags & 3) == 3 || (flags & 4)) return 2;
    return (flags & 2) ? 1 : 0;
}

double CellsNeeded(BData& recipe) {
    const double og = recipe.GetDouble(R::EstOg);
    const double batch = recipe.GetDouble(R::BatchSize);
    const int type = recipe.GetInt(R::Type);
    // Mead and wine skip the beer type: their rate is multiplied by the cells in a gram of dry
    // yeast and by the litres.
    if (type == RecipeType::Mead || type == RecipeType::Wine)
        return Kettlewise::PitchRate(og) * Option(YeastOption::CellsPerDryGram) * LitresFromFlOz(batch);
    // Indexed by BeerType's answer, so the order must stay 0 ale, 1 lager, 2 mixed.
    static const int kRateByBeerType[] = {YeastOption::AleRate, YeastOption::LagerRate, YeastOption::MixedRate};
    return CalcCellsNeeded(Option(kRateByBeerType[BeerType(recipe)]), batch, og);
}

double CellsNoStarter(BData& recipe) {
    double cells = 0;
    ForEachPrimaryYeast(recipe, [&](const BData& yeast) {
        cells += yeast.GetDouble(YeastField::ViableCells) * yeast.GetDouble(YeastField::Packages);
    });
    return cells;
}

double YeastInoculation(BData& recipe) {
    const double litres = LitresFromFlOz(recipe.GetDouble(R::StarterSize));
    // Without a starter the rate is 0, which makes StarterCells hand the packs' cells through
    // unchanged.
    return litres > 0 ? CellsNoStarter(recipe) / litres : 0;
}

double CellsWithStarter(BData& recipe) { return StarterCells(recipe, CellsNoStarter(recipe), YeastInoculation(recipe)); }

// The second starter is inoculated with what the first one grew, so its rate uses
// CellsWithStarter.
double SecondYeastInoculation(BData& recipe) {
    const double litres = LitresFromFlOz(recipe.GetDouble(R::StarterSize2));
    return litres > 0 ? CellsWithStarter(recipe) / litres : 0;
}

double CellsWithSecondStarter(BData& recipe) {
    return StarterCells(recipe, CellsWithStarter(recipe), SecondYeastInoculation(recipe));
}

double PacksNoStarter(BData& recipe) {
    const double needed = CellsNeeded(recipe);
    double perUnit = CalcCellsPerYeastUnit(recipe);
    if (perUnit > needed) return 1;
    if (perUnit <= 0) perUnit = 1;
    // Rounds up, but forgives an excess below about 0.01: 2.3 packs become 3, while 2.005 stay 2.
    return std::trunc(needed / perUnit + 0.99);
}

double PacksWithStarter(BData& recipe) {
    double packs = 0;
    // The pack count comes back through packs; the function's own result is dropped.
    CalcStarterSizeAndPacks(recipe.GetInt(R::StirPlate) != 0, packs, CellsNeeded(recipe), CalcCellsPerYeastUnit(recipe));
    return std::trunc(packs) + 0.1;
}

double YeastDryGrams(BData& recipe) {
    const double needed = CellsNeeded(recipe);
    double perGram = Option(YeastOption::CellsPerDryGram);
    if (perGram <= 0) perGram = 0.1;
    double viability = AverageYeastViability(recipe);
    if (viability <= 0) viability = 1;
    SLog(L"yeastDryGrams: cells=%g cells_per_gram=%g viability=%g", needed, perGram, viability);
    // Dead cells raise the weight: 200 billion needed at 10 billion per gram and 80 percent
    // viability take 200 / 8 = 25 g. The floors above keep the divisor over 0.
    return needed / (perGram * viability / 100);
}

double DryYeastPacks(BData& recipe) { return YeastDryGrams(recipe) / kDryPackGrams; }
double DryYeastFiveGramPacks(BData& recipe) { return YeastDryGrams(recipe) / kSmallDryPackGrams; }

double RehydrationNutrient(BData& recipe) {
    return Option(YeastOption::RehydrationMlPerGram) * YeastDryGrams(recipe) * Option(YeastOption::NutrientPerMl);
}

double RehydrationWater(BData& recipe) {
    // Millilitres per gram times grams, divided by 1000 for litres.
    return StoredUnits::FlOzFromLitres(Option(YeastOption::RehydrationMlPerGram) * YeastDryGrams(recipe) / 1000);
}

double RecommendedStarterSize(BData& recipe) {
    return CalcYeastStarter(recipe.GetInt(R::StirPlate) != 0, CellsNeeded(recipe), CalcCellsPerYeastUnit(recipe),
                            SumPrimaryYeastAmount(recipe));
}

double RecommendedFirstStep(BData& recipe) {
    double second = 0;
    return CalcTwoStepStarter(recipe, second);
}

double RecommendedSecondStep(BData& recipe) {
    double second = 0;
    CalcTwoStepStarter(recipe, second);
    return second;
}

void YeastStarterText(BData& recipe, wxString& out) {
    // Dry yeast is tested first, so its rehydration text wins even when a starter size is set. The
    // arguments of each Format call must match the placeholders of its resource text in number,
    // type and order.
    if (YeastFormOfRecipe(recipe) == kDryYeastForm)
        out = wxString::Format(ResourceValue(kRehydrationFormat), WithUnits(recipe, R::YeastHydrate),
                               recipe.GetDouble(R::GoFerm));
    else if (std::abs(recipe.GetDouble(R::StarterSize)) < 0.0001)
        out = ResourceValue(kNoStarterText);
    else if (recipe.GetInt(R::SecondStarterStep))
        out = wxString::Format(ResourceValue(kTwoStepFormat), WithUnits(recipe, R::StarterSize),
                               WithUnits(recipe, R::StarterDme), WithUnits(recipe, R::StarterSize2),
                               WithUnits(recipe, R::StarterDme2));
    else
        out = wxString::Format(ResourceValue(kOneStepFormat), WithUnits(recipe, R::StarterSize),
                               WithUnits(recipe, R::StarterDme));
}
