/*
 * Answers the time from a replaceable source held in a function-local static; while that source is
 * empty, the system clock answers.
 */
#include "corekit/services/Clock.h"

#include <chrono>

namespace {
std::function<int64_t()>& Source() {
    static std::function<int64_t()> source;
    return source;
}
}  // namespace

int64_t NowMs() {
    if (Source()) return Source()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetClock(std::function<int64_t()> clock) { Source() = std::move(clock); }
