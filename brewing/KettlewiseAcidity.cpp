/*
 * Computes acid doses and the carbonate chemistry behind them from pH values and bicarbonate
 * content, with no state kept between calls. AcidCharge sits at the centre: AlkalinityAcid divides
 * the charge carbonate gives up by it to get moles of acid, and AcidVolume uses it under model 1
 * to turn milliequivalents into a volume. CarbonateShift stands apart, with its own equilibrium
 * constants and no acid, and answers in equivalents.
 */
#include <cmath>

#include "brewing/Kettlewise.h"
#include "brewing/SafeDivide.h"

namespace {
constexpr int kNoAcid = 0;
constexpr int kLactic = 1;
constexpr int kAcidMalt = 3;

struct AcidConstants {
    double pk1;
    double pk2;
    double pk3;
};

// A pK of 20 makes that dissociation step negligible.
AcidConstants ConstantsOf(int acid) {
    switch (acid) {
        case 2: return {2.12, 7.2, 12.44};    // phosphoric
        case 4: return {3.14, 4.77, 6.39};    // citric
        case 5: return {4.75, 20, 20};        // acetic
        case 6: return {-7, 20, 20};          // hydrochloric
        case 7: return {-1, 1.92, 20};        // sulfuric
        case 8: return {2.98, 4.34, 20};      // tartaric
        default: return {3.86, 20, 20};       // lactic, acid malt and unknown codes
    }
}

bool IsLactic(int acid) { return acid == kLactic || acid == kAcidMalt; }

double MolarMass(int acid) { return IsLactic(acid) ? 90.09 : 98; }

// Density of the acid solution; acid malt is weighed, so it has none.
double SolutionDensity(int acid, double strengthPercent) {
    double s = strengthPercent / 100;
    if (acid == kAcidMalt) return 1;
    if (acid == kLactic) return 1 + 0.237 * s;
    return 1 + 0.49 * s + 0.375 * s * s;
}

// Carbonate species fractions at a pH, with the alkalinity titrated to pH 4.3.
struct CarbonateFractions {
    double f0;  // carbonic acid
    double f2;  // carbonate
};

// a1 is bicarbonate and a1 * a2 carbonate, both relative to carbonic acid, so dividing by their
// sum d gives shares of the total. At pH 6.38 a1 is 1 and f0 is about 0.5.
CarbonateFractions FractionsAt(double ph) {
    double a1 = std::pow(10.0, ph - 6.38);
    double a2 = std::pow(10.0, ph - 10.373);
    double d = 1 + a1 + a1 * a2;
    return {1 / d, a1 * a2 / d};
}

// f0 and f2 at pH 4.3, the end point of an alkalinity titration.
constexpr double kF0AtEndPoint = 0.9917509677777381;
// Both end-point values follow from the pK values 6.38 and 10.373 in FractionsAt and must be
// recomputed if those change.
constexpr double kF2AtEndPoint = 6.9727265366253195e-9;

constexpr double kK1 = 4.4435e-7;
constexpr double kK1K2 = 2.0737814499999997e-17;
constexpr double kTwoK1K2 = 4.1475628999999995e-17;
constexpr double kK2 = 4.667e-11;
constexpr double kBicarbonateMgPerMole = 61016;
}  // namespace

double Kettlewise::AcidCharge(int acid, double ph) {
    AcidConstants k = ConstantsOf(acid);
    double r1 = std::pow(10.0, ph - k.pk1);
    double r2 = std::pow(10.0, ph - k.pk2);
    double r3 = std::pow(10.0, ph - k.pk3);
    double d = 1 + r1 + r1 * r2 + r1 * r2 * r3;
    // Weights each dissociation step by the protons released. Lactic acid at pH 5.4 has r1 =
    // 10^1.54, about 34.7, so the charge is 34.7 / 35.7, about 0.97.
    return SafeDivide(r1 + 2 * r1 * r2 + 3 * r1 * r2 * r3, d);
}

double Kettlewise::MaltAcidity(int model, double litresPerKg) {
    if (model == 1) return litresPerKg * 0.47930613 * 0.17 / 1.5;
    return 0.014 * litresPerKg + 0.037;
}

double Kettlewise::AcidVolume(int acid, int model, double milliEquivalents, double strengthPercent) {
    if (acid == kNoAcid) return 0;
    double charge = model == 1 ? AcidCharge(acid, 5.4) : 1;
    // Milliequivalents times molar mass over 1000 gives grams of pure acid; strength and density
    // turn that into millilitres. With charge 1, 10 mEq of 88% lactic acid needs about 0.85 ml.
    return SafeDivide(milliEquivalents * 100 * MolarMass(acid),
                      charge * strengthPercent * SolutionDensity(acid, strengthPercent) * 1000);
}

double Kettlewise::AlkalinityAcid(int acid, double bicarbonatePpm, double phFrom, double phTo) {
    double alkalinity = bicarbonatePpm * 50 / 61 / 50;
    CarbonateFractions from = FractionsAt(phFrom);
    CarbonateFractions to = FractionsAt(phTo);
    // Mean carbonate charge is 1 - f0 + f2, so the divisor is the charge lost per mole between
    // phFrom and pH 4.3.
    double totalCarbonate = SafeDivide(alkalinity, (from.f2 - from.f0) + kF0AtEndPoint - kF2AtEndPoint);
    double change = (from.f2 - to.f2) + (to.f0 - from.f0);
    return SafeDivide(totalCarbonate * change, AcidCharge(acid, phTo) * 1000);
}

double Kettlewise::CarbonateShift(double bicarbonatePpm, double phFrom, double phTo) {
    double c = bicarbonatePpm / kBicarbonateMgPerMole;
    double h1 = std::pow(10.0, -phFrom);
    double h2 = std::pow(10.0, -phTo);
    double totalCarbonate = c * (1 + kK1 / h1 + kK1K2 / (h1 * h1)) / (kK1 / h1);
    double alkalinity = c + 2 * c * kK2 / h1 + std::pow(10.0, phFrom - 14) - h1;
    double carbonateCharge =
        totalCarbonate * (kK1 / h2 + kTwoK1K2 / (h2 * h2)) / (1 + kK1 / h2 + kK1K2 / (h2 * h2));
    // The charge balance includes free hydrogen and hydroxide ions, and comes to zero when both pH
    // values are equal.
    return alkalinity + h2 - std::pow(10.0, phTo - 14) - carbonateCharge;
}
