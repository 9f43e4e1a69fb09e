#!/usr/bin/env bash
# Builds and runs every test twice: a plain build with warnings as errors,
# then a build under AddressSanitizer and UndefinedBehaviorSanitizer. The
# configure and build output goes to a log that is shown only when they fail;
# of the test run, the output of failing tests and CTest's summary are shown.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install_deps.sh"
jobs=${PANELWORKS_JOBS:-$(nproc)}

run_suite() {
    local dir=$1
    shift
    mkdir -p "$dir"
    local log="$dir/build.log"
    if ! { cmake -S "$top" -B "$dir" -G Ninja -DPANELWORKS_WERROR=ON "$@" &&
        cmake --build "$dir" -j "$jobs"; } >"$log" 2>&1; then
        cat "$log"
        echo "build failed; the log is $log" >&2
        return 1
    fi
    local test_log="$dir/test.log"
    local status=0
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure >"$test_log" 2>&1 || status=$?
    # The lines of passing tests go; everything else (failing tests with their
    # output, the summary) stays.
    grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' \
        "$test_log" || true
    return $status
}

echo "== plain build =="
run_suite "$top/build/test-plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build (address, undefined) =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$top/build/test-sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DPANELWORKS_SANITIZE=address,undefined -DPANELWORKS_BENCH=OFF
