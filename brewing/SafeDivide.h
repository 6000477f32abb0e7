#pragma once
#include <cmath>

// A quotient that is never NaN or infinite: a zero divisor, or a quotient too large to hold,
// gives 0. Used where a user's figure or an unset option can make a formula's divisor vanish.
inline double SafeDivide(double numerator, double denominator) {
    if (denominator == 0.0) return 0.0;
    double quotient = numerator / denominator;
    return std::isfinite(quotient) ? quotient : 0.0;
}
