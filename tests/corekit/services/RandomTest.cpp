/*
 * Checks that a seed fixes the sequence of RandomDraw and that a replaced source takes over for a
 * while. Both are shared by the process, so each test seeds first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "corekit/services/Random.h"
#include "support/TestSupport.h"

namespace random_test {
std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(RandomDraw());
    return out;
}

TEST(Random, ASeedGivesTheSameNonNegativeSequenceAgain) {
    SeedRandom(42);
    const std::vector<int> first = Draws(50);
    SeedRandom(42);
    EXPECT_EQ(Draws(50), first);
    for (int draw : first) EXPECT_GE(draw, 0);
    SeedRandom(43);
    EXPECT_NE(Draws(50), first);
}

TEST(Random, AReplacedSourceAnswersUntilItIsRemoved) {
    SeedRandom(7);
    const std::vector<int> seeded = Draws(3);
    // Rewinds the generator; had the scripted draws used it, the last three would not equal
    // seeded.
    SeedRandom(7);
    testsupport::ScriptDraws({5, 0, 123});
    EXPECT_EQ(Draws(3), (std::vector<int>{5, 0, 123}));
    EXPECT_EQ(testsupport::ScriptedDrawsTaken(), 3);
    SetRandomSource(nullptr);
    EXPECT_EQ(Draws(3), seeded);  // the generator did not move meanwhile
}
}  // namespace
