/*
 * Computes mash temperatures and volumes, carbonation, alcohol, starter extract, boiling point and
 * pitch rate. The mash functions convert to kilograms, litres and Celsius, balance the heat gained
 * against the heat given, and convert back. Water counts as one unit of heat per litre and degree,
 * while grain and tun are weighted by their specific heats. Grain heat and grain volume come from
 * the program options, so changing those changes the results for the same arguments.
 */
#include "brewing/Kettlewise.h"

#include <algorithm>

#include "brewing/OptionIds.h"
#include "brewing/StoredUnits.h"
#include "corekit/services/BrewFormulas.h"
#include "corekit/services/Corekit.h"

using namespace StoredUnits;

namespace {
double GrainSpecificHeat() { return Corekit::GetOptions().GetDouble(OptionId::GrainSpecificHeat); }
double MashLitresPerKg() { return Corekit::GetOptions().GetDouble(OptionId::MashGrainVolume); }

// The tun only warms or cools with the share of it that the mash fills, measured against 80 %
// of its volume; a tun of unknown volume counts whole.
double TunShareKg(double tunOz, double tunFlOz, double mashLitres) {
    double tunKg = KgFromOz(tunOz);
    double usable = 0.8 * LitresFromFlOz(tunFlOz);
    // A 4 kg tun of 40 litres has 32 usable; a mash of 16 litres fills half of it, so 2 kg count.
    // A mash at or above the usable volume counts the whole tun.
    if (usable > 0 && usable > mashLitres) return tunKg * mashLitres / usable;
    return tunKg;
}
}  // namespace

double Kettlewise::GrainVolume(double grainOz) { return FlOzFromLitres(MashLitresPerKg() * KgFromOz(grainOz)); }

double Kettlewise::StrikeTemp(double infusionFlOz, double targetF, double grainOz, double grainTempF, double tunOz,
                              double tunSpecificHeat, double tunFlOz, double tunTempF) {
    // Without water there is nothing to heat, and the division below would have no divisor.
    if (infusionFlOz == 0) return targetF;
    double target = CFromF(targetF);
    double grainKg = KgFromOz(grainOz);
    double infusion = LitresFromFlOz(infusionFlOz);
    double tunKg = TunShareKg(tunOz, tunFlOz, LitresFromFlOz(GrainVolume(grainOz) + infusionFlOz));
    // The water must bring the heat that tun and grain lack. If they lack 200 units and 40 litres
    // go in, the water starts 5 degrees Celsius above the target.
    double heatNeeded = (target - CFromF(tunTempF)) * tunKg * tunSpecificHeat +
                        (target - CFromF(grainTempF)) * grainKg * GrainSpecificHeat();
    return FFromC(target + heatNeeded / infusion);
}

double Kettlewise::InfusionTemp(double infusionFlOz, double targetF, double mashWaterFlOz, double mashTempF,
                                double grainOz, double tunOz, double tunSpecificHeat, double tunFlOz) {
    if (infusionFlOz <= 0) return targetF;
    double target = CFromF(targetF);
    double grainKg = KgFromOz(grainOz);
    double infusion = LitresFromFlOz(infusionFlOz);
    double water = LitresFromFlOz(mashWaterFlOz);
    // The volume includes the new infusion, since it also fills the tun.
    double tunKg = TunShareKg(tunOz, tunFlOz, MashLitresPerKg() * grainKg + infusion + water);
    double heatCapacity = water + tunKg * tunSpecificHeat + grainKg * GrainSpecificHeat();
    // A mash of heat capacity 20 going from 50 to 65 degrees Celsius with 10 litres needs water at
    // 65 + 15 * 20 / 10 = 95.
    return FFromC(target + (target - CFromF(mashTempF)) * heatCapacity / infusion);
}

double Kettlewise::DecoctionAmount(double targetF, double mashWaterFlOz, double mashTempF, double grainOz,
                                   double tunOz, double tunSpecificHeat, double tunFlOz, double decoctionTempF) {
    double mash = CFromF(mashTempF);
    double boiled = CFromF(decoctionTempF);
    // A decoction no hotter than the mash cannot warm it; this also keeps the divisor below
    // positive.
    if (mash >= boiled) return 0;
    double grainKg = KgFromOz(grainOz);
    double water = LitresFromFlOz(mashWaterFlOz);
    if (grainKg == 0 && water == 0) return 0;
    double mashLitres = MashLitresPerKg() * grainKg + water;
    double tunKg = TunShareKg(tunOz, tunFlOz, mashLitres);
    // The drawn-off part carries only grain and water; with neither holding heat there is
    // nothing to boil (and no finite share to draw).
    double drawnCapacity = grainKg * GrainSpecificHeat() + water;
    if (drawnCapacity <= 0) return 0;
    double wholeCapacity = tunKg * tunSpecificHeat + drawnCapacity;
    // The tun takes heat but is not drawn off, hence the ratio. From 50 to 65 degrees Celsius with
    // a decoction at 100 and capacities 22 and 20, the share is 15 * 1.1 / 50 = 0.33. It is capped
    // at the whole mash.
    double share = (CFromF(targetF) - mash) * (wholeCapacity / drawnCapacity) / (boiled - mash);
    return FlOzFromLitres(mashLitres * std::min(1.0, share));
}

double Kettlewise::MashAdjustWater(double waterTempF, double targetF, double mashWaterFlOz, double mashTempF,
                                   double grainOz, double tunOz, double tunSpecificHeat, double tunFlOz) {
    // Added water helps only when the target lies between its temperature and the mash's.
    // Otherwise the answer is 0, which also rules out a zero divisor in the last step.
    bool warms = waterTempF > targetF && mashTempF < targetF;
    bool cools = waterTempF < targetF && mashTempF > targetF;
    if (!warms && !cools) return 0;
    double target = CFromF(targetF);
    double grainKg = KgFromOz(grainOz);
    double water = LitresFromFlOz(mashWaterFlOz);
    double tunKg = TunShareKg(tunOz, tunFlOz, MashLitresPerKg() * grainKg + water);
    double heatCapacity = water + tunKg * tunSpecificHeat + grainKg * GrainSpecificHeat();
    return FlOzFromLitres((target - CFromF(mashTempF)) * heatCapacity / (CFromF(waterTempF) - target));
}

double Kettlewise::CarbonationPressure(double volumesCo2, double tempF) {
    // Temperatures below freezing are taken as 32 degrees Fahrenheit, here and in PrimingSugar.
    double t = std::max(32.0, tempF);
    double v = volumesCo2;
    double psi = -16.6999 - 0.0101059 * t + 0.00116512 * t * t + 0.173354 * t * v + 4.24267 * v -
                 0.0684226 * v * v;
    // A beer that needs less than no pressure by the formula answers 0.
    return std::max(0.0, psi);
}

double Kettlewise::PrimingSugar(bool scale, double volumesCo2, double tempF, double gallons) {
    double t = std::max(32.0, tempF);
    // The temperature terms estimate the carbon dioxide already in the beer: about 0.86 volumes at
    // 68 degrees. Reaching 2.4 volumes in 5 gallons then takes about 117 g, or 4.1 oz.
    double grams = (volumesCo2 - 3.0378 + 0.050062 * t - 0.00026555 * t * t) * 15.195 * gallons;
    if (scale) grams *= 1.538;
    return ConvertWeight(Unit::G, Unit::Oz, grams);
}

double Kettlewise::AlcoholContent(double& alcoholByWeight, double og, double fg) {
    // Two results: the content by weight goes out through the reference, the content by volume is
    // returned.
    alcoholByWeight = AlcoholByWeight(og, fg);
    return AlcoholByVolume(og, fg);
}

double Kettlewise::StarterExtractOz(double starterFlOz, double starterGravity) {
    // Gravity points times gallons, at 45 points per pound and gallon, then 16 ounces to the
    // pound: 64 fl oz at 1.040 need about 7.1 oz.
    return (starterGravity - 1) * 1000 * starterFlOz / 128 / 45 * 16;
}

// Feet become metres, and each metre lowers the boiling point by 0.00324 degrees Celsius: 5000
// feet give about 95.1, or 203 Fahrenheit.
double Kettlewise::BoilingPoint(double altitudeFeet) { return FFromC(100 - altitudeFeet * 0.3048 * 0.00324); }

double Kettlewise::PitchRate(double og) {
    double plato = PlatoFromSG(og);
    if (plato <= 24) return 0.25;
    if (plato >= 28) return 0.5;
    // Rises evenly between the two limits and meets both: 26 Plato gives 0.375.
    return 0.25 + (plato - 24) * 0.0625;
}
