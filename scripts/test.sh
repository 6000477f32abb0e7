#!/usr/bin/env bash
# Installs what is needed, builds everything once with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test in that build (a leak, a double free or
# undefined behaviour fails the run), then fuzzes each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKW_FUZZ=ON -DKW_GUI=OFF >/dev/null
  # Only the fuzz programs and what they link: the libraries alone are already checked above.
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    corpus="fuzz/corpus/$(basename "$target" | sed 's/^fuzz_//')"
    mkdir -p "$corpus"
    echo "fuzzing $(basename "$target") for 20 s"
    "$target" -max_total_time=20 -rss_limit_mb=2048 -timeout=10 "$corpus" 2>&1 | tail -n 2
  done
fi
