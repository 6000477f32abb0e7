#pragma once
// What every readings import shares: the readings table it fills, one reading per interval
// (counted from the last time considered, whatever became of that line), the plausible range of
// values and the times the record store can hold.
#include <cstdint>

#include "corekit/data/BData.h"

class ReadingsTaker {
public:
    ReadingsTaker(const BData& recipe, int64_t intervalSeconds);

    // The recipe's minimum minutes between imported readings in seconds; 120 minutes when negative.
    static int64_t IntervalOf(const BData& recipe);
    static bool Plausible(double fahrenheit, double gravity);
    // From 1970 up to the last second the store holds; any other time would be stored as "now".
    static bool Storable(int64_t seconds);

    BData& Table() { return m_table; }
    // Whether the time lies an interval or more from the last one considered; if so it becomes
    // the reference, whether or not its reading is then taken.
    bool MovesOn(int64_t seconds);
    void Take(int64_t seconds, double fahrenheit, double gravity);
    int Taken() const { return m_taken; }

private:
    BData m_table;
    int64_t m_interval;
    int64_t m_reference = 0;
    int m_taken = 0;
};
