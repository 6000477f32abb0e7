#pragma once
#include <functional>

// The program's one source of pseudo-random choices (autosave turns, archive file names). The
// main frame seeds it once with the time at its first idle; tests replace it with a scripted
// sequence. The generator's draws are never negative.
int RandomDraw();
void SeedRandom(unsigned seed);
// An empty function restores the seeded generator.
void SetRandomSource(std::function<int()> source);
