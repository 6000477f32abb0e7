/*
 * Answers how much water one numbered batch of a batch sparge takes, recomputing everything from
 * the recipe and mash on each call, so no state passes between batches. The free capacity of the
 * tun and the first runnings decide whether batch 0 drains or adds water. Later batches are either
 * evenly shared or filled to capacity until the sparge water is used up.
 */
#include "recipe/BatchSparge.h"

#include <algorithm>

#include "brewing/Kettlewise.h"
#include "brewing/MashSchema.h"
#include "corekit/data/BData.h"
#include "recipe/RecipeSchema.h"
#include "recipe/VolumeFigures.h"

namespace R = RecipeField;

namespace {
constexpr int kMostEvenBatches = 10;

// Not drained first, even batches: the sparge (with the first runnings, unless the first
// addition does not fit) spread over as few batches as the capacity allows.
double EvenSpargeBatch(int batch, double sparge, double firstRunnings, double room, double capacity,
                       bool& drainFirst) {
    const bool noFirstAddition = batch > 0 && room < 0;
    double each = noFirstAddition ? sparge : (sparge + firstRunnings) / 2;
    int batches = 2;
    if (each > capacity) {
        int w = 3;
        for (;; ++w) {
            each = noFirstAddition ? sparge / (w - 1) : (sparge + firstRunnings) / w;
            // The search stops at ten even if a batch is still larger than the capacity.
            if (w >= kMostEvenBatches || each <= capacity) break;
        }
        batches = static_cast<int>(w + 0.3);
    }
    // Batch 0 counts as one of the batches. With 800 of sparge, 200 of first runnings and a
    // capacity of 400, three shares of 333.3 result: batch 0 adds 133.3, batches 1 and 2 take
    // 333.3, and batch 3 gets 0.
    if (batch > 0) return batch < batches ? each : 0;
    if (each - firstRunnings < 0) {
        drainFirst = true;
        return firstRunnings;
    }
    return each - firstRunnings;
}
}  // namespace

double BatchSpargeVolume(BData& recipe, BData& mash, int batch, bool& drainFirst) {
    double sparge = std::max(0.0, recipe.GetDouble(R::SpargeVolume));
    const double absorbed = recipe.GetDouble(R::GrainAbsorb) + recipe.GetDouble(R::SpargeAbsorb);
    const double grainKeeps = Kettlewise::GrainVolume(mash.GetDouble(MashField::GrainWeight));
    const double tunShare = mash.GetDouble(MashField::BatchSpargePct) * recipe.GetDouble(R::TunVolume) / 100;
    double capacity = tunShare - grainKeeps - absorbed;
    if (capacity < 0) capacity = tunShare;
    const double firstRunnings = mash.GetDouble(MashField::TotalWater) - absorbed;
    const double room = capacity - firstRunnings;
    const bool drained = mash.GetInt(MashField::BatchDrainFirst) != 0;
    const bool even = mash.GetInt(MashField::EvenBatchSparge) != 0;

    drainFirst = false;
    if (batch == 0 && (drained || room <= 0)) {
        drainFirst = true;
        return firstRunnings;
    }
    if (!drained && even) return EvenSpargeBatch(batch, sparge, firstRunnings, room, capacity, drainFirst);

    const double firstAddition = std::max(0.0, room);
    if (batch == 0) return std::min(firstAddition, sparge);
    if (!drained && !even) sparge -= firstAddition;
    if (even) {
        const double perBatch = capacity > 0 ? capacity : 1;
        // Adding 0.99 rounds up: 900 over 400 is 2.25, giving 3 batches of 300. The limit keeps
        // the conversion to int in range.
        const int batches = static_cast<int>(std::min(sparge / perBatch + 0.99, 1e6));
        return batches > 0 && batch <= batches ? sparge / batches : 0;
    }
    const double before = (batch - 1) * capacity;
    if (before > sparge) return 0;
    // With 750 left and a capacity of 400, batch 1 takes 400, batch 2 takes 350, and batch 3 finds
    // 800 already before it and gets 0.
    return std::min(sparge - before, capacity);
}
