/*
 * Draws pseudo-random integers from one shared state: RandomDraw asks the replacement source while
 * one is set and the generator otherwise, so a new seed shows only in draws without a source.
 */
#include "corekit/services/Random.h"

#include <random>

namespace {
struct RandomState {
    std::minstd_rand generator;
    std::function<int()> source;
};

RandomState& State() {
    static RandomState state;
    return state;
}
}  // namespace

int RandomDraw() {
    RandomState& state = State();
    if (state.source) return state.source();
    // minstd_rand yields 1 .. 2^31 - 2, so the draw fits an int.
    return static_cast<int>(state.generator());
}

void SeedRandom(unsigned seed) { State().generator.seed(seed); }

void SetRandomSource(std::function<int()> source) { State().source = std::move(source); }
