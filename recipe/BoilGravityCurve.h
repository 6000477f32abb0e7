#pragma once
#include <cstddef>
#include <vector>

class BData;

// The wort's gravity through the boil: extracts and sugars added late raise it part-way, so a
// hop sees a different gravity in each stretch. Entry 0 is the start of the boil (time = the
// boil time), then one entry per distinct late-addition time in falling order; the last entry
// has time 0 and holds the after-boil fermentables too. Times are minutes left in the boil.
struct BoilGravityCurve {
    std::vector<double> gravities;
    std::vector<double> times;

    std::size_t size() const { return times.size(); }
    // The gravity at the end of the boil (the last entry, time 0); 1 for an empty curve.
    double EndGravity() const;
};

// Fills the curve for a boil volume in fl oz (0 or less: the recipe's boil volume). Every
// distinct late time is kept. Without an ingredient table it asserts, leaves the curve as it
// was and answers false.
bool CalcBoilGravityCurve(BData& recipe, BoilGravityCurve& curve, double boilVolumeFlOz);
