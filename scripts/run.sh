#!/usr/bin/env bash
# Installs what is needed, builds Kettlewise and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The "program" preset (CMakePresets.json) is the one build users run and the tests run first.
cmake --preset program >/dev/null
cmake --build build --target kettlewise
exec ./build/app/kettlewise "$@"
