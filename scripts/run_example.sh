#!/usr/bin/env bash
# Builds panelworks and runs the report runner on the shipped example design.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install_deps.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPANELWORKS_TESTS=OFF >/dev/null
cmake --build "$top/build/release" --target pwreport vorpel
mkdir -p "$top/build/report"
"$top/build/release/bin/pwreport" --out "$top/build/report" "$@"
