#!/usr/bin/env bash
# Installs what is needed, builds everything once with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test in that build (a leak, a double free or
# undefined behaviour fails the run), then fuzzes each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# Line tables are all a sanitizer's report needs, and they compile and link far faster than full
# debug information. Clang builds the instrumented code in well under half of GCC's time.
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DKW_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The transfer queue's threads once more under ThreadSanitizer: that test program alone and the
# two libraries it links, without the window code.
CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DKW_TSAN=ON -DKW_GUI=OFF -DKW_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target test_corekit_transfers
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -R '^test_corekit_transfers$' --output-on-failure

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DKW_FUZZ=ON -DKW_GUI=OFF >/dev/null
  # Only the fuzz programs and what they link: the libraries alone are already checked above.
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  # The programs fuzz side by side, one a core, each for its full 20 s.
  find build-fuzz/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' | sort |
    xargs -P "$jobs" -n 1 bash scripts/fuzz-one.sh
fi
