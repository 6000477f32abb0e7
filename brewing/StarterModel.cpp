/*
 * Works out the cells a batch needs, the yeast packs to buy and the starter volume that grows
 * those packs to the needed count. Growth is the needed cells divided by the cells in the packs;
 * stir-plate growth is first reduced to its still equivalent, because the table describes still
 * starters. The table then gives an inoculation rate, and the cells divided by that rate give the
 * volume.
 */
#include "brewing/StarterModel.h"

#include <cmath>

#include "brewing/OptionIds.h"
#include "brewing/StoredUnits.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"

const StarterGrowthRow StarterGrowthTable[9] = {
    {200, 1.12}, {125, 1.38}, {100, 1.52}, {67, 1.81}, {50, 2.05}, {25, 2.76}, {13, 4.0}, {5, 6.0}, {0, 0},
};

namespace {
bool IsEnd(int row) { return StarterGrowthTable[row].inoculationRate == 0; }

// The stir-plate multiplier divides when a stir-plate growth is taken back to a still one; a
// multiplier of 0 or less (an unset option) counts as 1: the stir plate adds nothing.
double StirPlateFactor() {
    double factor = Corekit::GetOptions().GetDouble(OptionId::StirPlateFactor);
    return factor > 0 ? factor : 1;
}

// Undoes the scaling in CalcYeastPacks, where only the part above 1 is multiplied: with a factor
// of 2, a stirred growth of 3 becomes (3 - 1) / 2 + 1 = 2.
double StillStarterGrowth(bool stirPlate, double growth) {
    return stirPlate ? (growth - 1) / StirPlateFactor() + 1 : growth;
}

struct RateLookup {
    double rate;
    int row;           // where the walk stopped
    bool pastFirstRow; // interpolated, or past the last row
};

RateLookup InoculationRateForGrowth(double growth) {
    // Stops at the first row with a larger growth factor and interpolates from the row before.
    // Growth 1.45 stops at 1.52, giving 125 + 25 * 0.07 / -0.14 = 112.5. Below 1.12 the rate stays
    // at 200, and from 6 up it stays at 5.
    int row = 0;
    while (!IsEnd(row) && !(StarterGrowthTable[row].growthFactor > growth)) ++row;
    if (row == 0) return {200, row, false};
    if (IsEnd(row)) return {5, row, true};
    const StarterGrowthRow& r0 = StarterGrowthTable[row - 1];
    const StarterGrowthRow& r1 = StarterGrowthTable[row];
    double rate = r0.inoculationRate + (r0.inoculationRate - r1.inoculationRate) * (growth - r0.growthFactor) /
                                           (r0.growthFactor - r1.growthFactor);
    return {rate, row, true};
}
}  // namespace

// Millions per millilitre equal billions per litre, so 0.75 * 20 litres * 12 Plato gives 180
// billion.
double CalcCellsNeeded(double pitchRate, double volumeFlOz, double og) {
    return pitchRate * StoredUnits::LitresFromFlOz(volumeFlOz) * PlatoFromSG(og);
}

double CalcYeastPacks(bool stirPlate, double cellsNeeded, double cellsPerPack) {
    double growth = Corekit::GetOptions().GetDouble(OptionId::StarterMaxGrowth);
    if (stirPlate) {
        double stirred = 1 + (growth - 1) * StirPlateFactor();
        growth = stirred > 6 ? 6 : stirred;
    }
    if (cellsPerPack > cellsNeeded) return 1;
    // Together with the next line this keeps the divisor above zero.
    if (growth <= 0) growth = 1.2;
    if (cellsPerPack <= 0) cellsPerPack = 1;
    // Deliberately not a true ceiling: a need just 1 % over whole packs still rounds down.
    return std::trunc(cellsNeeded / (growth * cellsPerPack) + 0.99);
}

double CalcStarterSizeAndPacks(bool stirPlate, double& packsOut, double cellsNeeded, double cellsPerPack) {
    if (cellsPerPack > cellsNeeded) {
        packsOut = 1;
        return 0;
    }
    double packs = CalcYeastPacks(stirPlate, cellsNeeded, cellsPerPack);
    packsOut = packs;
    // The packs are already rounded, so growth is recomputed from them: 300 cells from 2 packs of
    // 100 need 1.5.
    double growth = StillStarterGrowth(stirPlate, cellsNeeded / (packs * cellsPerPack));
    return CalcYeastStarterSize(growth, cellsPerPack, packs);
}

double CalcYeastStarter(bool stirPlate, double cellsNeeded, double cellsPerPack, double packs) {
    if (cellsPerPack > cellsNeeded) return 0;
    double growth = StillStarterGrowth(stirPlate, cellsNeeded / (cellsPerPack * packs));
    SLog(L"CalcYeastStarter: growth_no_stir = %3.2f", growth);
    return CalcYeastStarterSize(growth, cellsPerPack, packs);
}

double CalcYeastStarterSize(double growth, double cellsPerPack, double packs) {
    double cells = cellsPerPack * packs;
    double rate = 200;
    if (growth > 1) {
        RateLookup lookup = InoculationRateForGrowth(growth);
        rate = lookup.rate;
        if (lookup.pastFirstRow)
            SLog(L"CalcYeastStarterSize innoc_rate = %4.2f based on table entries i=%d", rate, lookup.row);
    }
    // Billions divided by millions per millilitre are litres: 200 / 100 gives 2.
    return StoredUnits::FlOzFromLitres(cells / rate);
}

double GetStarterInoculationRate(double growth) { return InoculationRateForGrowth(growth).rate; }

double GetStarterGrowthFactor(double inoculationRate) {
    if (inoculationRate <= 0) return 0;
    if (inoculationRate <= 5) return 6;
    if (inoculationRate > 200) return 1.05;
    // Starts at 1 because interpolation needs a row before it. A rate of 112.5 lies between 125
    // and 100 and gives 1.45, the reverse of the lookup above.
    int row = 1;
    while (!IsEnd(row) && !(StarterGrowthTable[row].inoculationRate < inoculationRate)) ++row;
    if (IsEnd(row)) return StarterGrowthTable[row - 1].growthFactor;
    const StarterGrowthRow& r0 = StarterGrowthTable[row - 1];
    const StarterGrowthRow& r1 = StarterGrowthTable[row];
    return r0.growthFactor + (inoculationRate - r0.inoculationRate) * (r1.growthFactor - r0.growthFactor) /
                                 (r1.inoculationRate - r0.inoculationRate);
}
