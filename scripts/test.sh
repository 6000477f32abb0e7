#!/usr/bin/env bash
# Installs what is needed, builds the program exactly as scripts/run.sh does and runs every test
# there, then every test again with AddressSanitizer and UndefinedBehaviorSanitizer (a leak, a
# double free or undefined behaviour fails the run), the transfer queue under ThreadSanitizer,
# and fuzzes each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

# The program users run, with its tests and benchmarks: the same preset as scripts/run.sh.
cmake --preset program >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
# Every allocation and free records its call stack; ten frames name the code that made it, and
# walking the default thirty took a tenth of the sanitizer run.
ASAN_OPTIONS=detect_leaks=1:malloc_context_size=10 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The transfer queue's threads once more under ThreadSanitizer: that test program alone and the
# two libraries it links, without the window code.
cmake --preset tsan >/dev/null
cmake --build build-tsan -j "$jobs" --target test_corekit_transfers
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -R '^test_corekit_transfers$' --output-on-failure

if ls fuzz/*.cpp >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  # Only the fuzz programs and what they link: the libraries alone are already checked above.
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
  # The programs fuzz side by side, one a core, each for its full 20 s.
  find build-fuzz/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' | sort |
    xargs -P "$jobs" -n 1 bash scripts/fuzz-one.sh
fi
