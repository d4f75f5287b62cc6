#!/usr/bin/env bash
# Builds the benchmark programs in release mode into build-release/ (or
# $QV_BENCH_BUILD_DIR), runs them and prints the table: each figure beside
# what it is compared with in the same run. Details go to standard error.
# The start-up, memory, idle, Home page and connect rows run under their own
# Xvfb server.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BENCH_BUILD_DIR:-$root/build-release}
benchmarks=(bench_line_protocol bench_configuration_document bench_receive_step bench_home_page bench_startup bench_connect)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" --target "${benchmarks[@]}" >/dev/null || exit 1

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
load_before=$(uptime)

for benchmark in "${benchmarks[@]}"; do
    echo "$benchmark" >&2
    if [[ $benchmark == bench_startup || $benchmark == bench_home_page || $benchmark == bench_connect ]]; then
        xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/$benchmark" | grep $'^row\t' >>"$rows"
    else
        "$build/bench/$benchmark" | grep $'^row\t' >>"$rows"
    fi
done

echo
echo "Machine: $(nproc) cores; load before:$load_before"
echo "                            after: $(uptime)"
echo
echo "| figure | measured | reference | ratio | target | result |"
echo "|---|---|---|---|---|---|"
cut -f 2- "$rows" | awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }'
