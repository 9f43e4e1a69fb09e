#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time over a copy
# of the shipped designs.
#
#   tests/fuzz/run_fuzz.sh [seconds [workers]]
#
# seconds: the run's length (default 120); workers: parallel fuzzing processes
# (default 1: one process, the same inputs for the same seed). Environment:
#   PANELWORKS_FUZZ_BUILD_DIR  build directory (default build/fuzz)
#   PANELWORKS_FUZZ_SEED       libFuzzer -seed (default 1)
#   PANELWORKS_FUZZ_RUNS       at most this many inputs as well (default no
#                              bound): with one worker and a fixed seed the
#                              run is then a prefix of one fixed sequence, so a
#                              faster machine does not go further than the
#                              runs checked before landing
#   PANELWORKS_FUZZ_ARTIFACTS  where crash inputs go (default a temp folder,
#                              kept only when it holds one)
#   PANELWORKS_FUZZ_JOBS       build parallelism (default 5)
#   PANELWORKS_FUZZ_SURVEY=1   do not stop at the first finding: internal
#                              errors are counted (and the first input of each
#                              place saved to the artifacts folder), and
#                              sanitizer reports, timeouts and out-of-memory
#                              inputs are collected while the run goes on.
# Exits 0 when the run found nothing, 1 when it did, 2 when clang is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
seconds=${1:-120}
workers=${2:-1}
build=${PANELWORKS_FUZZ_BUILD_DIR:-$root/build/fuzz}
seed=${PANELWORKS_FUZZ_SEED:-1}
jobs=${PANELWORKS_FUZZ_JOBS:-5}

if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
    echo "run_fuzz.sh: clang is not installed; the fuzz target needs it" >&2
    exit 2
fi

started=$(date +%s)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPANELWORKS_FUZZ=ON -DPANELWORKS_TESTS=OFF -DPANELWORKS_BENCH=OFF \
    -DPANELWORKS_SANITIZE=address,undefined >/dev/null
cmake --build "$build" -j "$jobs" --target design_run_fuzz
built=$(date +%s)
echo "run_fuzz.sh: built in $((built - started)) s"

work=$(mktemp -d "${TMPDIR:-/tmp}/pwfuzz-run.XXXXXX")
artifacts=${PANELWORKS_FUZZ_ARTIFACTS:-$work/artifacts}
mkdir -p "$work/corpus" "$artifacts"
trap 'rm -rf "$work/corpus"' EXIT
cp "$root/examples/example.json" "$root"/examples/samples/*.json "$work/corpus/"

args=(-seed="$seed" -max_total_time="$seconds" -dict="$here/design.dict"
      -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=2048 -print_final_stats=1
      -artifact_prefix="$artifacts/")
if [ -n "${PANELWORKS_FUZZ_RUNS:-}" ]; then
    args+=(-runs="$PANELWORKS_FUZZ_RUNS")
fi
if [ "$workers" -gt 1 ]; then
    args+=(-fork="$workers")
fi
if [ "${PANELWORKS_FUZZ_SURVEY:-0}" != 0 ]; then
    export PANELWORKS_FUZZ_COUNT_ONLY=1 PANELWORKS_FUZZ_SAVE_DIR="$artifacts"
    [ "$workers" -gt 1 ] || args+=(-fork=1)
    args+=(-ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi

status=0
(cd "$work" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/bin/design_run_fuzz" "${args[@]}" "$work/corpus") || status=1
echo "run_fuzz.sh: fuzzed for $(( $(date +%s) - built )) s"

if [ -n "$(ls -A "$artifacts")" ]; then
    echo "run_fuzz.sh: findings in $artifacts:" >&2
    ls "$artifacts" >&2
    status=1
fi
# The temporary folder goes unless it holds the findings.
if [ -n "${PANELWORKS_FUZZ_ARTIFACTS:-}" ] || [ -z "$(ls -A "$artifacts")" ]; then
    rm -rf "$work"
fi
exit $status
