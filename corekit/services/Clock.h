#pragma once
#include <cstdint>
#include <functional>

// "Now" for the whole program, in milliseconds since 1970. Tests replace it to fix time.
int64_t NowMs();
inline int64_t NowSeconds() { return NowMs() / 1000; }
void SetClock(std::function<int64_t()> clock);  // an empty function restores the system clock
