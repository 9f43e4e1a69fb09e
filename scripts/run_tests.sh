#!/usr/bin/env bash
# Builds and runs every test twice: a plain build with warnings as errors,
# then a build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install_deps.sh"
jobs=$(nproc)

run_suite() {
    local dir=$1
    shift
    cmake -S "$top" -B "$dir" -G Ninja -DPANELWORKS_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

echo "== plain build =="
run_suite "$top/build/test-plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build (address, undefined) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$top/build/test-sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DPANELWORKS_SANITIZE=address,undefined -DPANELWORKS_BENCH=OFF
