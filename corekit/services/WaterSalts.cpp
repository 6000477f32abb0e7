#include "corekit/services/WaterSalts.h"

#include <algorithm>

#include "corekit/services/Nnls.h"

namespace {
// ppm that one gram of each salt adds to one US gallon, one column per salt.
constexpr double kIonsPerSalt[kSaltCount][kIonCount] = {
    // Ca    Mg    Na     SO4    Cl     HCO3
    {61.5, 0, 0, 147.4, 0, 0},      // gypsum
    {0, 0, 103.9, 0, 165.0, 0},     // table salt
    {0, 26.1, 0, 103.0, 0, 0},      // epsom salt
    {72.0, 0, 0, 0, 127.4, 0},      // calcium chloride
    {0, 0, 72.0, 0, 0, 190.0},      // baking soda
    {105.8, 0, 0, 0, 0, 158.4},     // chalk
};
}  // namespace

void MatchWaterSalts(double ionGap[kIonCount], double saltsOut[kSaltCount], bool useChalk) {
    std::fill(saltsOut, saltsOut + kSaltCount, 1.0);
    if (!useChalk) saltsOut[SaltChalk] = 0;
    double work[kSaltCount][kIonCount];
    std::copy(&kIonsPerSalt[0][0], &kIonsPerSalt[0][0] + kSaltCount * kIonCount, &work[0][0]);
    double rnorm;
    double dual[kSaltCount];
    double zz[kIonCount];
    int index[kSaltCount];
    int mode;
    SolveNNLS(&work[0][0], kIonCount, kIonCount, useChalk ? kSaltCount : kSaltCount - 1, ionGap, saltsOut, rnorm,
              dual, zz, index, mode);
}

void AddSaltIons(const double salts[kSaltCount], double ions[kIonCount]) {
    for (int salt = 0; salt < kSaltCount; ++salt)
        for (int ion = 0; ion < kIonCount; ++ion) ions[ion] += kIonsPerSalt[salt][ion] * salts[salt];
}
