/*
 * Computes calories, alcohol, extract and attenuation from an original and a final gravity, and
 * the loss of hop alpha acid in storage. The alcohol and attenuation functions turn the gravities
 * into Plato through ExtractsOf, while the calorie formulas use the gravities directly.
 * FinalGravityForAbv works backwards by searching over AlcoholByVolume.
 */
#include "corekit/services/BrewFormulas.h"

#include <algorithm>
#include <cmath>

#include "corekit/services/Units.h"

namespace {
// Extracts of a gravity pair. The larger of the two stands for the original extract so that a
// final gravity above the original never gives negative alcohol.
struct Extracts {
    double original;
    double apparent;
    double larger;
    double real;
};

Extracts ExtractsOf(double og, double fg) {
    Extracts e;
    e.original = PlatoFromSG(og);
    e.apparent = PlatoFromSG(fg);
    e.larger = std::max(e.original, e.apparent);
    // The weights add up to 1, so the real extract lies between the other two. An original of 12
    // and an apparent of 3 give 4.6272.
    e.real = 0.8192 * e.apparent + 0.1808 * e.larger;
    return e;
}

// Keeps the attenuation functions from dividing by zero when the larger extract is exactly 0.
double AttenuationDivisor(const Extracts& e) { return e.larger == 0 ? 0.0001 : e.larger; }
}  // namespace

double AlcoholCalories(double og, double fg) { return 1881.22 * fg * (og - fg) / (1.775 - og); }

double ExtractCalories(double og, double fg) { return 3550 * fg * (0.1808 * og + 0.8192 * fg - 1.0004); }

double AlcoholByWeight(double og, double fg, double* realExtract) {
    const Extracts e = ExtractsOf(og, fg);
    if (realExtract) *realExtract = e.real;
    return (e.larger - e.real) / (2.0665 - 0.010665 * e.larger);
}

double AlcoholByVolume(double og, double fg) { return AlcoholByWeight(og, fg) * fg / 0.79661; }

double RealExtract(double og, double fg, double* originalExtract) {
    const Extracts e = ExtractsOf(og, fg);
    if (originalExtract) *originalExtract = e.original;
    return e.real;
}

double RealAttenuation(double og, double fg, double* ratio) {
    const Extracts e = ExtractsOf(og, fg);
    const double r = e.real / AttenuationDivisor(e);
    if (ratio) *ratio = r;
    return (1 - r) * 100;
}

double ApparentAttenuation(double og, double fg) {
    const Extracts e = ExtractsOf(og, fg);
    const double d = AttenuationDivisor(e);
    return (d - e.apparent) / d * 100;
}

// Halves the range between fgStart and 1.18, relying on alcohol falling as final gravity rises. It
// stops within 0.04 of the target or after 50 steps; a target above what fgStart yields ends close
// to fgStart.
double FinalGravityForAbv(double og, double fgStart, double targetAbv) {
    double low = fgStart;
    double high = 1.18;
    double mid = low;
    for (int step = 0; step < 50; ++step) {
        mid = (low + high) * 0.5;
        const double abv = AlcoholByVolume(og, mid);
        if (std::fabs(abv - targetAbv) < 0.04) break;
        if (abv > targetAbv) low = mid;  // more sugar must remain
        else high = mid;
    }
    return mid;
}

double HopAlphaAfterStorage(double alpha, double hsi, double tempF, double days, double storageFactor) {
    // The logarithm is negative, so the exponential below shrinks alpha. The cap at 99 keeps its
    // argument above zero.
    const double lossPerDay = std::log(1 - std::min(hsi, 99.0) / 100) / 180;
    // The rate halves for every 27 degrees below 68. With alpha 10, hsi 50, 90 days and factor 1,
    // about 7.07 is left at 68 degrees and 8.41 at 41.
    const double temperatureFactor = std::pow(0.5, (68 - tempF) / 27);
    return alpha * std::exp(temperatureFactor * lossPerDay * days * storageFactor);
}
