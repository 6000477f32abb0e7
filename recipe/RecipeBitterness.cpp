/*
 * Computes hop bitterness for a recipe and for single hops. On the recipe route a boil gravity
 * curve and a HopContext feed HopUtilizationIn, whose result HopIbuIn turns into IBU.
 * CalcRecipeIbu adds these up and also writes each hop's IBU and weight share into its record, so
 * asking for the total changes the ingredients. CalcHopIbuForBoil needs no recipe and works from
 * one gravity and volume. Both routes end in HopUtilizationFactor for the corrections by form, use
 * and equipment.
 */
#include "recipe/RecipeBitterness.h"

#include <algorithm>
#include <vector>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/StoredUnits.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "recipe/BoilGravityCurve.h"
#include "recipe/FigureOptions.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace R = RecipeField;

namespace {
constexpr const char* kSource = "RecipeBitterness.cpp";
constexpr int kTinseth = 0, kRager = 1, kGaretz = 2;
constexpr double kIbuDivisorPerGallon = 1.34;     // 0.0134 per gallon, alpha in percent
constexpr double kSmallestIbuDivisor = 0.0134;    // a recipe without volume: one gallon's worth
constexpr double kSmallestExtractGallons = 0.0001;
// Ounces / 16 over gallons / 31 is ounces / (16/31 x gallons), and 16/31 is this factor.
constexpr double kLbsPerBblFactor = 0.516129032;  // 31 gallons to the barrel, 16 oz to the pound
constexpr double kShortestAlphaUnitMinutes = 15;

int ResolveModel(int model) {
    // Anything outside the three models, such as the -1 that RecipeIbu passes, means the model set
    // in the options.
    if (model >= kTinseth && model <= kGaretz) return model;
    return Corekit::GetOptions().GetInt(OptionId::BitternessModel);
}

// An option of 10 gives 1.1, -10 gives 0.9, and 0 changes nothing.
double PercentChange(int optionId) { return (Corekit::GetOptions().GetDouble(optionId) + 100) / 100; }

// Each term acts on the alpha acids the earlier ones left unconverted.
double CombineTerms(const std::vector<double>& terms) {
    double converted = 0;
    // Terms of 0.2 and 0.1 give 0.2 + 0.8 x 0.1 = 0.28, not 0.3, so the sum cannot pass 1 while
    // each term is between 0 and 1.
    for (double term : terms) converted += (1 - converted) * term;
    return converted;
}

// The terms of a hop boiled for `minutes`: before the boil's start when it boils longer than
// the boil, then each stretch of the curve from the time it went in.
void AddBoilTerms(std::vector<double>& terms, const BoilGravityCurve& curve, int model, double minutes, double boilingF) {
    auto utilization = [&](double gravity, double m) {
        return Kettlewise::HopUtilization(static_cast<unsigned int>(model), false, gravity, m, boilingF);
    };
    // The lines below read the first point, so an empty curve must leave here.
    if (curve.size() == 0) return;
    if (minutes > curve.times[0])
        terms.push_back(utilization(curve.gravities[0], minutes) - utilization(curve.gravities[0], curve.times[0]));
    // The curve's times are minutes left in the boil, falling to 0. With times 60, 30, 0 a
    // 45-minute hop gets the stretches 45 to 30 and 30 to 0, each at its own gravity, while a
    // 20-minute hop skips the first stretch and gets 20 to 0.
    for (size_t j = 0; j + 1 < curve.size() && curve.times[j] != 0; ++j) {
        if (curve.times[j + 1] > minutes) continue;  // the hop was not in yet
        const double from = std::min(curve.times[j], minutes);
        // A stretch counts as the utilization for its longer time less that for its shorter time,
        // both at the same gravity.
        terms.push_back(utilization(curve.gravities[j], from) - utilization(curve.gravities[j], curve.times[j + 1]));
    }
}

// What every hop of one recipe shares, read once: each read of an equipment figure goes
// through the recipe's link.
struct HopContext {
    explicit HopContext(const BData& recipe) {
        // Bitterness is spread over the batch and the trub loss together.
        volumeFlOz = recipe.GetDouble(R::BatchSize) + recipe.GetDouble(R::TrubLoss);
        extractRecipe = recipe.GetInt(R::Type) == RecipeType::Extract;
        boilingF = Kettlewise::BoilingPoint(recipe.GetDouble(R::Altitude));
        const BData equipment(recipe.GetDb(), recipe.GetLink(R::Equipment));
        // Without equipment the utilization stays 0 percent, so HopUtilizationFactor gives 0 and
        // no hop adds IBU except iso extract. The fields set above do not depend on the equipment.
        if (!equipment.IsValid()) return;
        utilizationPct = equipment.GetDouble(EquipmentField::HopUtilization);
        hopStand = equipment.GetInt(EquipmentField::CoolingHopUse) != 0;
        standMinutes = equipment.GetInt(EquipmentField::CoolingMinutes);
    }
    double volumeFlOz;
    bool extractRecipe;
    double boilingF;
    double utilizationPct = 0;
    bool hopStand = false;
    int standMinutes = 0;
};

double HopUtilizationIn(const BData& hop, const HopContext& context, const BoilGravityCurve& curve, int model) {
    // Iso extract needs no boil to convert it, so it counts in full, and this test must come
    // before the one on use.
    if (hop.GetInt(HopsField::Form) == HopForm::IsoExtract) return 1;
    const int use = hop.GetInt(HopsField::Use);
    // Written as a negated comparison so that an amount that is not a number also gives 0.
    if (!(hop.GetDouble(HopsField::Amount) > 0) || use == HopUse::DryHop) return 0;
    model = ResolveModel(model);
    const double minutes = hop.GetDouble(HopsField::BoilTime);
    std::vector<double> terms;
    // A whirlpool hop never sees the boil: it gets one term, at the gravity of the curve's end and
    // its own temperature, and the equipment's hop stand is not added to it.
    if (use == HopUse::Whirlpool) {
        terms.push_back(Kettlewise::HopUtilization(static_cast<unsigned int>(model), true, curve.EndGravity(), minutes,
                                                   hop.GetDouble(HopsField::WhirlpoolTemp)));
        return CombineTerms(terms);
    }
    AddBoilTerms(terms, curve, model, minutes, context.boilingF);
    // Hops from the boil go on converting while the wort stands hot. As the last term, this acts
    // only on what the boil left.
    if (context.hopStand) terms.push_back(Kettlewise::HopStandUtilization(curve.EndGravity(), minutes, context.standMinutes));
    return CombineTerms(terms);
}

double HopIbuIn(const BData& hop, const HopContext& context, const BoilGravityCurve& curve, int model) {
    const double utilization = HopUtilizationIn(hop, context, curve, model);
    const double divisor = context.volumeFlOz > 0 ? kIbuDivisorPerGallon * context.volumeFlOz : kSmallestIbuDivisor;
    const double factor = HopUtilizationFactor(hop, context.extractRecipe, context.utilizationPct);
    // 1 oz at 10% alpha in 640 fl oz with a utilization of 0.2 and a factor of 1 gives 10 x 0.2 x
    // 12800 / 857.6, about 29.9 IBU.
    return hop.GetDouble(HopsField::Alpha) * hop.GetDouble(HopsField::Amount) * utilization * 100 * 128 / divisor *
           factor;
}

// Hopped extract carries its bitterness: IBU-gallons per pound over the batch gallons.
double HoppedExtractIbu(const BData& grain, double volumeFlOz) {
    if (grain.GetInt(GrainField::Type) != GrainType::Extract) return 0;
    const double ibuGallonsPerLb = grain.GetDouble(GrainField::IbuGalPerLb);
    if (!(ibuGallonsPerLb > 0)) return 0;
    double gallons = volumeFlOz * 0.0078125;
    // Keeps the division finite for a recipe without volume.
    if (!(gallons > kSmallestExtractGallons)) gallons = kSmallestExtractGallons;
    // Weight is in ounces, hence the 1/16: 52.8 oz at 50 IBU-gallons per pound in 5 gallons add
    // 3.3 x 50 / 5 = 33 IBU.
    return ibuGallonsPerLb * grain.GetDouble(GrainField::Amount) * 0.0625 / gallons;
}
}  // namespace

double CalcHopUtilization(BData& hop, BData& recipe, const BoilGravityCurve& curve, int model) {
    // Reads the shared figures anew on each call. CalcRecipeIbu instead builds them once for all
    // its hops.
    return HopUtilizationIn(hop, HopContext(recipe), curve, model);
}

double HopUtilizationFactor(const BData& hop, bool withoutUseChanges, double utilizationPct) {
    const int form = hop.GetInt(HopsField::Form);
    if (form == HopForm::IsoExtract) return 1;
    const int use = hop.GetInt(HopsField::Use);
    // Comes before the percentages, so no option can give a dry hop bitterness.
    if (use == HopUse::DryHop) return 0;
    double factor = 1;
    if (!withoutUseChanges && use == HopUse::FirstWort) factor = PercentChange(FigureOption::FirstWortChange);
    // The form changes depend on this option alone. The flag withoutUseChanges holds back only the
    // first wort and mash changes, and HopIbuIn sets it for extract recipes.
    if (Corekit::GetOptions().GetInt(FigureOption::FormChangesOn)) {
        if (form == HopForm::Leaf) factor *= PercentChange(FigureOption::LeafChange);
        if (form == HopForm::Plug) factor *= PercentChange(FigureOption::PlugChange);
        if (form == HopForm::Pellet) factor *= PercentChange(FigureOption::PelletChange);
    }
    if (!withoutUseChanges && use == HopUse::Mash) factor *= PercentChange(FigureOption::MashHopChange);
    // Equipment at 90 percent with a first wort change of 10 and a pellet change of 10 gives 0.9 x
    // 1.1 x 1.1 = 1.089.
    return utilizationPct / 100 * factor;
}

double CalcHopIbu(BData& hop, BData& recipe, const BoilGravityCurve& curve, int model) {
    return HopIbuIn(hop, HopContext(recipe), curve, model);
}

double CalcRecipeIbu(BData& recipe, int model) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    // Resolved once, so that every hop of the sum uses the same model.
    model = ResolveModel(model);
    const double hopWeight = recipe.GetDouble(R::TotalHops);
    BoilGravityCurve curve;
    CalcBoilGravityCurve(recipe, curve, recipe.GetDouble(R::BoilSize));
    const HopContext context(recipe);
    double ibu = 0;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        BData item(recipe.GetDb(), ingredients.TableGetAt(i));
        if (!item.IsValid()) continue;
        if (item.GetSchemaId() == HopsField::TypeId) {
            const double hopIbu = HopIbuIn(item, context, curve, model);
            // The record keeps the figure of whichever model ran last: after RecipeIbuRager the
            // hops hold Rager values.
            item.SetDouble(HopsField::Ibu, hopIbu);
            item.SetDouble(HopsField::Percent,
                           hopWeight > 0 ? item.GetDouble(HopsField::Amount) * 100 / hopWeight : 0);
            ibu += hopIbu;
        } else if (item.GetSchemaId() == GrainField::TypeId) {
            // Bitterness from hopped extract is the same under every model and is not written to
            // the grain's record.
            ibu += HoppedExtractIbu(item, context.volumeFlOz);
        }
    }
    return ibu;
}

double CalcHopAlphaUnits(const BData& hop) {
    if (hop.GetSchemaId() != HopsField::TypeId) {
        SAssert(false, kSource, __LINE__, __DATE__);
        return 0;
    }
    const int use = hop.GetInt(HopsField::Use);
    // Only hops that go through the boil, for at least the shortest time, count. 1.5 oz at 6%
    // alpha make 9 units.
    if (use != HopUse::Boil && use != HopUse::FirstWort) return 0;
    if (hop.GetDouble(HopsField::BoilTime) < kShortestAlphaUnitMinutes) return 0;
    return hop.GetDouble(HopsField::Amount) * hop.GetDouble(HopsField::Alpha);
}

double CalcHopIbuForBoil(const BData& hop, bool withoutUseChanges, int model, double gravity, double volumeFlOz,
                         double utilizationPct) {
    const double ounces = hop.GetDouble(HopsField::Amount);
    const double alpha = hop.GetDouble(HopsField::Alpha);
    // No volume gives no bitterness, whatever the form: never a division by zero.
    if (!(volumeFlOz > 0)) return 0;
    // Full utilization with no correction for form, use or equipment, matching the iso extract
    // rule of the recipe route.
    if (hop.GetInt(HopsField::Form) == HopForm::IsoExtract)
        return ounces * alpha * 100 * 128 / (volumeFlOz * kIbuDivisorPerGallon);
    const int use = hop.GetInt(HopsField::Use);
    if (!(ounces > 0) || use == HopUse::DryHop) return 0;
    const double gallons = volumeFlOz * 0.0078125;
    const double minutes = hop.GetDouble(HopsField::BoilTime);
    double ibu;
    if (use == HopUse::Whirlpool) {
        // Whirlpool hops use the Tinseth formula whatever model was asked for. The stored
        // temperature is Fahrenheit and this function takes Celsius.
        ibu = Kettlewise::TinsethIbuAtTemp(ounces, alpha, minutes, gravity, gallons,
                                           StoredUnits::CFromF(hop.GetDouble(HopsField::WhirlpoolTemp)));
    } else {
        // A model number from the options that is neither Garetz nor Rager also ends in Tinseth.
        switch (ResolveModel(model)) {
            case kGaretz: ibu = Kettlewise::GaretzIbu(ounces, alpha, minutes, gravity, gallons, gallons); break;
            case kRager: ibu = Kettlewise::RagerIbu(ounces, alpha, minutes, gravity, gallons); break;
            default: ibu = Kettlewise::TinsethIbu(ounces, alpha, minutes, gravity, gallons); break;
        }
    }
    return ibu * HopUtilizationFactor(hop, withoutUseChanges, utilizationPct);
}

double RecipeIbu(BData& recipe) { return CalcRecipeIbu(recipe, -1); }
double RecipeIbuTinseth(BData& recipe) { return CalcRecipeIbu(recipe, kTinseth); }
double RecipeIbuRager(BData& recipe) { return CalcRecipeIbu(recipe, kRager); }
double RecipeIbuGaretz(BData& recipe) { return CalcRecipeIbu(recipe, kGaretz); }

double BitternessRatio(BData& recipe) {
    const double ibu = CalcRecipeIbu(recipe, -1);
    const double points = (recipe.GetDouble(R::EstOg) - 1) * 1000;
    // 40 IBU at a gravity of 1.050 give 40 / 50 = 0.8. The 0.1 stands in for the points when the
    // gravity is 1 or less, which avoids a division by zero.
    return ibu / (points > 0 ? points : 0.1);
}

double RecipeAau(BData& recipe) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    double units = 0;
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        const BData item(recipe.GetDb(), ingredients.TableGetAt(i));
        // Reads the hops without changing them, unlike CalcRecipeIbu, and needs neither model nor
        // curve.
        if (item.IsValid() && item.GetSchemaId() == HopsField::TypeId) units += CalcHopAlphaUnits(item);
    }
    return units;
}

double HopLbsPerBarrel(BData& recipe) {
    const double gallons = recipe.GetDouble(R::BatchSize) * 0.0078125;
    // 2 oz in 5 gallons give 2 / 2.58, about 0.775 lb per barrel. A recipe without volume is
    // reckoned as a hundredth of a gallon.
    const double divisor = gallons > 0 ? kLbsPerBblFactor * gallons : kLbsPerBblFactor / 100;
    return recipe.GetDouble(R::TotalHops) / divisor;
}
