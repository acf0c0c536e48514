#!/usr/bin/env bash
# The build prints no warning and no failure that is not one: the
# configuration as ./run makes it says nothing that looks like either, and
# the tools the build runs, run as the build runs them (in the environment
# of the build's commands), make their files and print nothing on their
# error stream. (A compiler warning stops the sanitizer build by itself.)
#
#   check-build-quiet.sh CMAKE SOURCE_DIR SOUNDS CARD_PICTURES TUTORIAL HELP SETUP
set -euo pipefail

cmake=$1 source_dir=$2 sounds=$3 pictures=$4 tutorial=$5 help=$6 setup=$7
work=$(mktemp -d "${TMPDIR:-/tmp}/grisk-tools.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

# run NAME COMMAND...: runs the tool, its output aside.
run() {
    local name=$1 status=0
    shift
    "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    if [ "$status" != 0 ]; then
        echo "$name failed (exit $status):"
        head -n 5 "$work/$name.err"
        failed=1
    elif [ -s "$work/$name.err" ]; then
        echo "$name printed on its error stream ($(wc -l <"$work/$name.err") lines):"
        head -n 5 "$work/$name.err"
        failed=1
    fi
}

"$cmake" -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRISK_TESTS=OFF \
    >"$work/configure.txt" 2>&1 || { echo "the configuration failed:"; cat "$work/configure.txt"; exit 1; }
if grep -iE "warn|error|fail|could not" "$work/configure.txt"; then
    echo "(said by the configuration)"
    failed=1
fi

mkdir -p "$work/app"
run grisk-sounds "$sounds" "$work/sounds"
run grisk-card-pictures "$pictures" "$work/card-pictures"
run grisk-tutorial "$tutorial" "$work/positions.sav"
run grisk-help "$help" "$source_dir/data/help" "$work/app/GriskAndVarnok.chm"
run grisk-setup "$setup" --app-data "$work/app" --voices "$work/sounds/pms"
[ "$failed" = 0 ] && echo "The configuration and the build's tools say nothing of a warning or a failure."
exit "$failed"
