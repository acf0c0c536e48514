#!/usr/bin/env bash
# Coverage-guided fuzzing of the readers of untrusted bytes (tools/fuzz/).
#
#   tools/fuzz/fuzz.sh TARGET|all [--seconds N] [--jobs J] [--list]
#
# Installs clang and its libFuzzer runtime when missing (with the packages
# ./test needs), builds every target with clang (-fsanitize=fuzzer,address,
# undefined) in build-fuzz/, and runs each target named (all: every one, J
# at a time, default 1) for N seconds (default 60) on a working corpus in
# build-fuzz/work/TARGET/ that starts from the seeds in tools/fuzz/corpus/
# TARGET/ and build-fuzz/fuzz-seeds/TARGET/ (the shipped files as the build
# made them), with the target's dictionary (tools/fuzz/dict/TARGET.dict, or
# net.dict for the peer-line targets net_*) and options
# (tools/fuzz/options/TARGET). For each target it prints the
# executions, the coverage (libFuzzer's cov and ft), the corpus size and
# every crash input it wrote (build-fuzz/crashes/TARGET/). A crash input
# that shows a fault belongs in tools/fuzz/crashes/TARGET/ with its mend:
# ./test replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD

seconds=60
jobs_wanted=1
list=0
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --jobs) jobs_wanted=$2; shift 2 ;;
        --list) list=1; shift ;;
        -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "fuzz: unknown argument $1" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done

all_targets=$(cd tools/fuzz/targets && ls *.cpp | sed 's/\.cpp$//')
if [ "$list" = 1 ]; then echo "$all_targets"; exit 0; fi
[ ${#targets[@]} -gt 0 ] || { echo "usage: tools/fuzz/fuzz.sh TARGET|all [--seconds N] [--jobs J]" >&2; exit 2; }
if [ "${targets[0]}" = all ]; then
    # shellcheck disable=SC2206
    targets=($all_targets)
fi
for t in "${targets[@]}"; do
    [ -f "tools/fuzz/targets/$t.cpp" ] || { echo "fuzz: no target $t (tools/fuzz/fuzz.sh --list)" >&2; exit 2; }
done

. tools/sh/setup-machine.sh
need_packages="$need_packages clang libclang-rt-14-dev"
install_missing_packages

build=$source_dir/build-fuzz
echo "fuzz: building the targets with clang in $build" >&2
mkdir -p "$build/logs"
if ! { CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
           "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DGRISK_FUZZ=ON -DGRISK_TESTS=OFF &&
       cmake --build "$build" -j "$(jobs)" --target $(printf 'fuzz-%s ' "${targets[@]}"); } > "$build/logs/build.log" 2>&1; then
    tail -30 "$build/logs/build.log" >&2
    echo "fuzz: the build failed (whole output in $build/logs/build.log)" >&2
    exit 1
fi

# A small quarantine: the targets free and make a table's worth of memory
# for every input.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What system libraries keep for the life of the process is no leak of ours.
export LSAN_OPTIONS=suppressions=$source_dir/tools/fuzz/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

# Runs one target; its summary goes to build-fuzz/logs/TARGET.summary.
run_target() {
    local t=$1
    local work=$build/work/$t crashes=$build/crashes/$t log=$build/logs/$t.log
    mkdir -p "$work" "$crashes" "$build/logs"
    local args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/"
                -timeout=10 -rss_limit_mb=4096 -detect_leaks=1)
    # A target's own dictionary, or its family's (net.dict for every peer-line target).
    if [ -f "tools/fuzz/dict/$t.dict" ]; then
        args+=(-dict="$source_dir/tools/fuzz/dict/$t.dict")
    elif [ -f "tools/fuzz/dict/${t%%_*}.dict" ]; then
        args+=(-dict="$source_dir/tools/fuzz/dict/${t%%_*}.dict")
    fi
    [ -f "tools/fuzz/options/$t" ] && read -r -a extra < "tools/fuzz/options/$t" && args+=("${extra[@]}")
    local status=0
    # The seeds: the corpus, and the shipped files as the build made them.
    local seeds=("$source_dir/tools/fuzz/corpus/$t")
    [ -d "$build/fuzz-seeds/$t" ] && seeds+=("$build/fuzz-seeds/$t")
    (cd "$build/logs" && "$build/fuzz-$t" "${args[@]}" "$work" "${seeds[@]}") \
        > "$log" 2>&1 || status=$?
    {
        local execs cov ft corpus
        execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
        cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+' || true)
        ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+' || true)
        # The corpus libFuzzer works on (the seeds that count and what it
        # found), and the inputs it added to the working corpus.
        corpus=$(grep -oE 'corp: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+' || true)
        printf '%-18s execs=%-9s cov=%-6s ft=%-6s corpus=%-5s new=%-5s status=%s\n' "$t" "${execs:-?}" "${cov:-?}" \
            "${ft:-?}" "${corpus:-?}" "$(ls "$work" | wc -l)" "$status"
        for c in "$crashes"/*; do
            [ -e "$c" ] && echo "    crash input: $c"
        done
        if [ "$status" != 0 ]; then grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -5 | sed 's/^/    /'; fi
    } > "$build/logs/$t.summary"
    cat "$build/logs/$t.summary"
}

running=0
for t in "${targets[@]}"; do
    run_target "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs_wanted" ]; then wait -n || true; running=$((running - 1)); fi
done
wait || true
echo "fuzz: logs in $build/logs/" >&2
