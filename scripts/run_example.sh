#!/usr/bin/env bash
# Builds panelworks and runs the report runner on the shipped example design,
# or on the design and options given: the arguments go to the runner. The
# report goes to build/report/ unless the arguments name an --out directory.
# Standard output holds the report alone: the package installation and the
# build print to standard error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install_deps.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPANELWORKS_TESTS=OFF >&2
cmake --build "$top/build/release" --target pwreport vorpel >&2
out=(--out "$top/build/report")
for argument in "$@"; do
    case $argument in
    --out | --out=*) out=() ;;
    esac
done
exec "$top/build/release/bin/pwreport" "${out[@]}" "$@"
