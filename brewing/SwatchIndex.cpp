#include "brewing/SwatchIndex.h"

#include <algorithm>
#include <cmath>

int SrmSwatchIndex(double srm) {
    // Limited before the truncation, so no value (not a number included) converts out of range.
    if (!(srm >= 0)) return 0;
    return static_cast<int>(std::min(srm + 0.5, double{kSrmSwatchCount - 1}));
}

int ColorChoiceSwatchIndex(int code) { return std::clamp(code / 100, 0, kColorChoiceSwatchCount - 1); }

SwatchImage SrmSwatchImage(int index, bool nsrm) {
    return {nsrm ? "NSRM" : "SRM", std::clamp(index, 0, kSrmSwatchCount - 1)};
}

SwatchImage ColorChoiceSwatchImage(int index) {
    const int n = std::clamp(index, 0, kColorChoiceSwatchCount - 1);
    if (n <= 5) return {"WHITE", n + 1};
    if (n > 17) return {"NSRM", 2 * n - 35};
    return {"RED", n - 5};
}
