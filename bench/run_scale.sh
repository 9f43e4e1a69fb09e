#!/usr/bin/env bash
# Scale and side-by-side benchmark of the standard run (bench/README.md).
#
#   bench/run_scale.sh [options] [scale|yosys|all]      (default: all)
#
#   scale  generates the designs (pwgen --atoms N --seed 1) once, runs the
#          runner `pwreport DESIGN --out DIR --timings` REPS times per size and
#          prints load, do_fitter_reports, total and peak resident memory, and
#          the largest size over the smallest (the growth of the run);
#          pwstages gives the memory after each stage once per size.
#   yosys  writes the same netlists as Yosys JSON (pwgen --yosys), runs
#          `yosys -q -p 'read_json FILE; tee -q -o STAT stat'` paired with the
#          runner on the same design, REPS times, checks that Yosys read every
#          cell, and prints both wall times, peaks and ratios.
#
# Options:
#   --build DIR        build with bin/pwgen, bin/pwreport, bin/pwstages
#                      (default: $PWBUILD or build/release; a Release build)
#   --scratch DIR      where the generated files go (default: $PWSCRATCH or /tmp)
#   --reps N           runs per size (default 3)
#   --atoms "N ..."    sizes of the scale part (default "100000 1000000")
#   --yosys-atoms "N ..." sizes of the Yosys part (default "1000000")
#   --cores LIST       CPU list for taskset (default 0-7)
#   --label TEXT       what was measured, for the header line (default: the
#                      source tree's commit)
#   --keep             keep the generated files
# The output is Markdown: the rows go into bench/README.md as they stand.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PWBUILD:-$root/build/release}
scratch=${PWSCRATCH:-/tmp}
reps=3
scale_atoms="100000 1000000"
yosys_atoms="1000000"
cores=0-7
keep=0
label=""
mode=all

while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --scratch) scratch=$2; shift 2 ;;
        --reps) reps=$2; shift 2 ;;
        --atoms) scale_atoms=$2; shift 2 ;;
        --yosys-atoms) yosys_atoms=$2; shift 2 ;;
        --cores) cores=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        --label) label=$2; shift 2 ;;
        scale|yosys|all) mode=$1; shift ;;
        -h|--help) sed -n '2,30p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "run_scale.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
    esac
done

die() { echo "run_scale.sh: $*" >&2; exit 1; }

for tool in pwgen pwreport pwstages; do
    [ -x "$build/bin/$tool" ] || die "no $build/bin/$tool; build it first:
  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build $build -j4 --target pwgen pwreport pwstages"
done
[ -x /usr/bin/time ] || die "/usr/bin/time is missing (Debian package 'time')"
command -v taskset > /dev/null || die "taskset is missing (Debian package 'util-linux')"
case $reps in ''|*[!0-9]*|0) die "--reps needs a whole number above 0" ;; esac

have_yosys=1
if [ "$mode" != scale ] && ! command -v yosys > /dev/null; then
    have_yosys=0
    msg="yosys is not installed; it is needed only for this benchmark (never for the tests):
  sudo apt-get install -y yosys"
    [ "$mode" = yosys ] && die "$msg"
    echo "run_scale.sh: $msg" >&2
    echo "run_scale.sh: running the scale part only" >&2
fi

work=$(mktemp -d "$scratch/pwbench-scale.XXXXXX")
if [ "$keep" = 0 ]; then
    trap 'rm -rf "$work"' EXIT
else
    echo "run_scale.sh: files kept in $work" >&2
fi

pin() { taskset -c "$cores" "$@"; }
now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mib_of_file() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.0f", b / 1048576 }'; }
# The value in ms of the runner's --timings row NAME, in seconds.
timing_s() { awk -v row="$1" '{ v = $(NF - 1); $(NF - 1) = ""; $NF = ""; sub(/ +$/, ""); if ($0 == row) printf "%.3f\n", v / 1000 }' "$2"; }
peak_mib() { awk -F': ' '/Maximum resident set size/ { printf "%.0f\n", $2 / 1024 }' "$1"; }
seconds_since() { awk -v a="$1" -v b="$(now_ns)" 'BEGIN { printf "%.3f\n", (b - a) / 1e9 }'; }
count() { awk -v n="$1" 'BEGIN { printf "%d", n }'; }

design_of() {
    local atoms=$1 file=$work/design-$1.json
    [ -f "$file" ] || "$build/bin/pwgen" --atoms "$atoms" --seed 1 --out "$file"
    echo "$file"
}

# One runner run: fills run_wall, run_peak, run_load, run_reports, run_text, run_total.
run_runner() {
    local design=$1 out=$work/out
    rm -rf "$out"
    local start
    start=$(now_ns)
    pin /usr/bin/time -v -o "$work/time.txt" "$build/bin/pwreport" "$design" --out "$out" --timings \
        > /dev/null 2> "$work/timings.txt" || { cat "$work/timings.txt" >&2; die "pwreport failed on $design"; }
    run_wall=$(seconds_since "$start")
    run_peak=$(peak_mib "$work/time.txt")
    run_load=$(timing_s load "$work/timings.txt")
    run_reports=$(timing_s reports "$work/timings.txt")
    run_text=$(timing_s "report text" "$work/timings.txt")
    run_total=$(timing_s total "$work/timings.txt")
}

machine() {
    local model
    model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
    local what=$label
    [ -n "$what" ] || what="$(git -C "$root" rev-parse --short HEAD 2> /dev/null || echo '?')$(git -C "$root" diff --quiet 2> /dev/null || echo ' + working tree')"
    echo "Machine: $(nproc) cores (\`nproc\`), ${model:-unknown CPU}; runs pinned with" \
        "\`taskset -c $cores\`; load average $(cut -d' ' -f1 /proc/loadavg) at the start." \
        "Measured: $what, $(date +%Y-%m-%d). Medians of $reps runs."
}

scale() {
    echo "### Scale: the standard run"
    echo
    machine
    echo
    echo "| atoms | design MiB | load s | do_fitter_reports s | report text s | runner total s | wall s | peak MiB | peak after load MiB | peak after reports MiB |"
    echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
    local first="" last="" atoms
    for atoms in $scale_atoms; do
        local design
        design=$(design_of "$atoms")
        : > "$work/rows.txt"
        local rep
        for rep in $(seq "$reps"); do
            run_runner "$design"
            echo "$run_load $run_reports $run_text $run_total $run_wall $run_peak" >> "$work/rows.txt"
        done
        local column values=()
        for column in 1 2 3 4 5 6; do
            values+=("$(awk -v c=$column '{ print $c }' "$work/rows.txt" | median)")
        done
        # The peak by stage, from the stages run once.
        pin "$build/bin/pwstages" "$design" --out "$work/stages" > "$work/stages.txt" ||
            die "pwstages failed on $design"
        local loaded reported
        loaded=$(awk '$2 == "load" { printf "%.0f", $4 }' "$work/stages.txt")
        reported=$(awk '$2 == "reports" { printf "%.0f", $4 }' "$work/stages.txt")
        printf '| %s | %s | %.2f | %.2f | %.3f | %.2f | %.2f | %s | %s | %s |\n' "$(count "$atoms")" \
            "$(mib_of_file "$design")" "${values[0]}" "${values[1]}" "${values[2]}" "${values[3]}" \
            "${values[4]}" "${values[5]}" "$loaded" "$reported"
        local bytes
        bytes=$(stat -c %s "$design")
        [ -n "$first" ] || first="$atoms $bytes ${values[*]}"
        last="$atoms $bytes ${values[*]}"
    done
    if [ "$first" != "$last" ]; then
        # The largest size over the smallest, column by column.
        awk -v a="$first" -v b="$last" 'BEGIN {
            n = split(a, x, " "); split(b, y, " ")
            printf "| ratio %d/%d |", y[1], x[1]
            for (i = 2; i <= n; ++i)
                if (x[i] > 0)
                    printf " %.2f |", y[i] / x[i]
                else
                    printf " - |"
            print " | |"
        }'
    fi
    echo
}

yosys_side_by_side() {
    echo "### Side by side: the standard run and Yosys's \`read_json; stat\`"
    echo
    machine
    echo "$(yosys -V | head -1)."
    echo
    echo "| atoms | design MiB | Yosys netlist MiB | Yosys cells | Yosys wall s | Yosys peak MiB | runner wall s | runner peak MiB | time runner/Yosys | peak runner/Yosys |"
    echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
    local atoms
    for atoms in $yosys_atoms; do
        local design netlist=$work/yosys-$atoms.json
        design=$(design_of "$atoms")
        "$build/bin/pwgen" --atoms "$atoms" --seed 1 --yosys --out "$netlist"
        : > "$work/pairs.txt"
        local rep cells=""
        for rep in $(seq "$reps"); do
            run_runner "$design"
            rm -f "$work/stat.txt"
            local start
            start=$(now_ns)
            pin /usr/bin/time -v -o "$work/ytime.txt" \
                yosys -q -p "read_json $netlist; tee -q -o $work/stat.txt stat" > "$work/yosys.log" 2>&1 ||
                { cat "$work/yosys.log" >&2; die "yosys failed on $netlist"; }
            local ywall
            ywall=$(seconds_since "$start")
            cells=$(awk '/Number of cells:/ { print $NF; exit }' "$work/stat.txt")
            [ "$cells" = "$atoms" ] || die "Yosys read $cells cells of $netlist, not $atoms"
            echo "$ywall $(peak_mib "$work/ytime.txt") $run_wall $run_peak" >> "$work/pairs.txt"
        done
        local column values=()
        for column in 1 2 3 4; do
            values+=("$(awk -v c=$column '{ print $c }' "$work/pairs.txt" | median)")
        done
        printf '| %s | %s | %s | %s | %.2f | %s | %.2f | %s | %.3f | %.2f |\n' "$(count "$atoms")" \
            "$(mib_of_file "$design")" "$(mib_of_file "$netlist")" "$(count "$cells")" \
            "${values[0]}" "${values[1]}" "${values[2]}" "${values[3]}" \
            "$(awk -v r="${values[2]}" -v y="${values[0]}" 'BEGIN { print r / y }')" \
            "$(awk -v r="${values[3]}" -v y="${values[1]}" 'BEGIN { print r / y }')"
        rm -f "$netlist"
    done
    echo
}

case $mode in
    scale) scale ;;
    yosys) yosys_side_by_side ;;
    all)
        scale
        if [ "$have_yosys" = 1 ]; then yosys_side_by_side; else exit 1; fi
        ;;
esac
