#!/usr/bin/env bash
# Installs what is missing, builds everything (tests, benchmarks and test
# tools included), and runs every test through CTest, then each fuzz target
# for a few seconds when clang is there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DBUILD_TESTING=ON "$@"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
if command -v clang++ >/dev/null; then
    "$root/scripts/fuzz.sh" 5
fi
