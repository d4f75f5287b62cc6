#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ (or
# $QV_FUZZ_BUILD_DIR) and runs each on its seed corpus for the given number
# of seconds (default 10). New inputs go to a scratch directory; the seed
# corpora in the repository are only read. A crash stops the script and
# leaves its input in the build directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-10}

cmake -S "$root" -B "$build" -G Ninja -DQV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for seeds in "$root"/tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    mkdir -p "$scratch/$name"
    echo "== fuzz_$name for $seconds s"
    "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz_$name-" "$scratch/$name" "$seeds"
done
