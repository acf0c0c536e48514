#!/usr/bin/env bash
# Plays seeded games with grisk-sim, writing their trace, and replays the
# trace with replay-trace.py, which checks every rule of every move.
#
#   check-sim-trace.sh GRISK_SIM [--need-recovery] [grisk-sim options...]
#       passes when no check of the simulator failed, no game hung, the
#       replay found no fault and, with --need-recovery, at least one
#       stalemate was recovered;
#   check-sim-trace.sh GRISK_SIM --refuse-faults
#       passes when the replay refuses a trace of a real game changed in one
#       place: a play moved onto a centre pile it does not fit, a discard
#       made by a seat that is not on turn;
#   check-sim-trace.sh GRISK_SIM --alone SEED K[,K...] [grisk-sim options...]
#       passes when game K of a run seeded with SEED moves every card as
#       the game of its own seed (SEED + K - 1) played alone does, for each
#       K: the seed the simulator prints for a game replays that game.
set -euo pipefail

sim=$1
shift
replay="$(dirname "$0")/replay-trace.py"
work=$(mktemp -d "${TMPDIR:-/tmp}/grisk-trace.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = --refuse-faults ]; then
    "$sim" --games 2 --players 2 --seed 5 --trace "$work/good.txt" >/dev/null
    python3 "$replay" "$work/good.txt"
    awk 'BEGIN { d = 0 } { if (!d && $4 ~ /^hand/ && $5 == "centre1") { $5 = "centre2"; d = 1 } print }' \
        "$work/good.txt" >"$work/misplayed.txt"
    awk 'BEGIN { d = 0 } { if (!d && $4 == "hand2" && $5 ~ /^hold/) { $3 = 1; d = 1 } print }' \
        "$work/good.txt" >"$work/wrong-seat.txt"
    for bad in misplayed wrong-seat; do
        cmp -s "$work/good.txt" "$work/$bad.txt" && { echo "the $bad trace was not made"; exit 1; }
        if python3 "$replay" "$work/$bad.txt" >"$work/$bad.out"; then
            echo "the replay took the $bad trace"
            exit 1
        fi
        echo "the $bad trace is refused: $(head -n1 "$work/$bad.out")"
    done
    exit 0
fi

if [ "${1:-}" = --alone ]; then
    seed=$2
    games=$3
    shift 3
    last=$(tr ',' '\n' <<<"$games" | sort -n | tail -n1)
    "$sim" "$@" --games "$last" --seed "$seed" --trace "$work/run.txt" >/dev/null
    # The header and moves of game g, numbered as game 1.
    game_of() { awk -v g="$1" '($1 == "GAME" && $2 == g) || $1 == g { if ($1 == "GAME") $2 = 1; else $1 = 1; print }' "$2"; }
    failed=0
    for k in ${games//,/ }; do
        "$sim" "$@" --games 1 --seed $((seed + k - 1)) --trace "$work/alone.txt" >/dev/null
        game_of "$k" "$work/run.txt" >"$work/in-run.txt"
        game_of 1 "$work/alone.txt" >"$work/by-itself.txt"
        if [ ! -s "$work/in-run.txt" ]; then
            echo "game $k of the run left no trace"
            failed=1
        elif ! cmp -s "$work/in-run.txt" "$work/by-itself.txt"; then
            echo "game $k of the run (seed $((seed + k - 1))) plays otherwise than that seed alone:"
            diff "$work/in-run.txt" "$work/by-itself.txt" | head -n 5
            failed=1
        fi
    done
    [ "$failed" = 0 ] && echo "games $games of the run replay alone"
    exit "$failed"
fi

need_recovery=0
if [ "${1:-}" = --need-recovery ]; then
    need_recovery=1
    shift
fi
out=$("$sim" "$@" --trace "$work/trace.txt") || { echo "$out"; exit 1; }
echo "$out"
grep -q "violations=0 hung=0" <<<"$out" || exit 1
if [ "$need_recovery" = 1 ] && ! grep -q "recoveries=[1-9]" <<<"$out"; then
    echo "no stalemate was recovered"
    exit 1
fi
python3 "$replay" "$work/trace.txt"
