// The batch-sparge split over its four modes. Unless a case keeps grain, the mash holds no
// grain (the grain keeps F = 0 and absorbs A = 0), the batch size is 90 % of a 100 fl oz tun
// (capacity L = 90), the first runnings M are the mash water, and the sparge S is the boil
// size less the mash water (no deadspace, no kettle top-up).
#include <gtest/gtest.h>

#include <vector>

#include "BrewDayFixture.h"
#include "recipe/BatchSparge.h"
#include "support/TestSupport.h"

namespace batch_sparge_test {
namespace R = RecipeField;

struct Batch {
    double volume;
    bool drainFirst;
};

class BatchSparge : public BrewDayTest {
protected:
    // Batches 0, 1, ... up to and with the first 0 (at most 12).
    std::vector<Batch> Split(double boil, double grainOz, double mashWater, bool drained, bool even) {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {.boil = boil, .tun = 100});
        BData mash = SetMash(recipe, grainOz, mashWater);
        mash.SetDouble(MashField::BatchSpargePct, 90);
        mash.SetInt(MashField::BatchDrainFirst, drained);
        mash.SetInt(MashField::EvenBatchSparge, even);
        std::vector<Batch> batches;
        for (int n = 0; n < 12; ++n) {
            bool flag = true;
            const double volume = BatchSpargeVolume(recipe, mash, n, flag);
            batches.push_back({volume, flag});
            if (n > 0 && volume == 0) break;
        }
        return batches;
    }
};

TEST_F(BatchSparge, FourModesWithTheirCapacityAndFirstAddition) {
    constexpr double third = 200.0 / 3, twoSixtyThird = 260.0 / 3;
    const struct {
        const char* name;
        double boil, grainOz, mashWater;
        bool drained, even;
        std::vector<Batch> expected;
    } cases[] = {
        // Drained first, even: M = 100 out; k = 200 / 90 + 0.99 = 3.21 -> 3 batches of 66.7.
        {"drained even", 300, 0, 100, true, true, {{100, true}, {third, false}, {third, false}, {third, false}, {0, false}}},
        // Not drained, not even: O = 90 - 60 = 30 first; S = 200 - 30 = 170: 90, 80, 0.
        {"first addition 30", 260, 0, 60, false, false, {{30, false}, {90, false}, {80, false}, {0, false}}},
        // Not drained, not even, O = 90 - 100 = -10: drain M first; O' = 0, S = 200: 90, 90, 20.
        {"negative first addition", 300, 0, 100, false, false,
         {{100, true}, {90, false}, {90, false}, {20, false}, {0, false}}},
        // Drained first, not even: 90, 90, 20 of S = 200 (the first addition is not taken off).
        {"drained uneven", 300, 0, 100, true, false, {{100, true}, {90, false}, {90, false}, {20, false}, {0, false}}},
        // Not drained, even, O = 30: u = (200 + 60) / 2 = 130 > 90; w = 3: 86.7 -> 3 batches;
        // n = 0 gives 86.7 - 60 = 26.7, then 86.7 while n < 3.
        {"even with first addition", 260, 0, 60, false, true,
         {{twoSixtyThird - 60, false}, {twoSixtyThird, false}, {twoSixtyThird, false}, {0, false}}},
        // Not drained, even, M = 80 (O = 10), S = 20: u = 50, not above L: 2 batches; 50 - 80 < 0
        // drains M first.
        {"even, first runnings exceed the batch", 100, 0, 80, false, true, {{80, true}, {50, false}, {0, false}}},
        // L negative: 160 oz of grain keeps F = 0.652 l/kg x 4.536 kg = 100.0 fl oz and absorbs
        // A = 160 x 0.96 = 153.6, so 90 - F - A < 0 and L = 90. M = 253.6 - 153.6 = 100, O = -10,
        // S = 300 + 153.6 - 253.6 = 200. Even, not drained, no first addition (t): u = S = 200;
        // w = 3: 100; w = 4: 66.7 -> 4 batches, n = 1..3.
        {"negative capacity", 300, 160, 253.6, false, true,
         {{100, true}, {third, false}, {third, false}, {third, false}, {0, false}}},
        // At most 10 batches: S = 2000 with t: w stops at 10, u = 2000 / 9 for n = 1..9.
        {"ten batches at most", 2100, 0, 100, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Batch> got = Split(c.boil, c.grainOz, c.mashWater, c.drained, c.even);
        std::vector<Batch> expected = c.expected;
        if (expected.empty()) {
            expected.push_back({100, true});
            for (int n = 1; n <= 9; ++n) expected.push_back({2000.0 / 9, false});
            expected.push_back({0, false});
        }
        ASSERT_EQ(got.size(), expected.size());
        for (size_t n = 0; n < got.size(); ++n) {
            EXPECT_NEAR(got[n].volume, expected[n].volume, 0.01) << n;
            EXPECT_EQ(got[n].drainFirst, expected[n].drainFirst) << n;
        }
    }
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

// A negative sparge volume counts as none: no batches after the first runnings.
TEST_F(BatchSparge, NegativeSpargeGivesNoBatches) {
    const std::vector<Batch> got = Split(50, 0, 100, true, false);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].volume, 0);
}
}  // namespace
