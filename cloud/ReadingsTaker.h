#pragma once
// What every readings import shares: the readings it takes, which reach the recipe only when
// there is at least one, one reading per interval (counted from the last time considered,
// whatever became of that line), the plausible range of values and the times the record store
// can hold.
#include <cstdint>
#include <vector>

#include "corekit/data/BData.h"

class ReadingsTaker {
public:
    ReadingsTaker(const BData& recipe, int64_t intervalSeconds);

    // The recipe's minimum minutes between imported readings in seconds; 120 minutes when negative.
    static int64_t IntervalOf(const BData& recipe);
    static bool Plausible(double fahrenheit, double gravity);
    // From 1970 up to the last second the store holds; any other time would be stored as "now".
    static bool Storable(int64_t seconds);

    // Whether the time lies an interval or more from the last one considered; if so it becomes
    // the reference, whether or not its reading is then taken.
    bool MovesOn(int64_t seconds);
    void Take(int64_t seconds, double fahrenheit, double gravity);
    int Taken() const { return static_cast<int>(m_taken.size()); }
    // The readings taken become the recipe's, replacing those it held when clear, else joining
    // them. With none taken the recipe's readings stay as they are: false.
    bool PutIntoRecipe(bool clear);

private:
    BData m_table;
    int64_t m_interval;
    int64_t m_reference = 0;
    std::vector<int> m_taken;
};
