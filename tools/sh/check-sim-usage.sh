#!/usr/bin/env bash
# The simulator's answers to a command line it cannot take: the reason on
# one line, then the usage once, and the exit status 2; --help prints the
# usage alone.
#
#   check-sim-usage.sh GRISK_SIM
set -euo pipefail

sim=$1
failed=0

# expect REASON ARGS...: REASON is the text after "grisk-sim: " (empty for
# none).
expect() {
    local reason=$1 out status=0
    shift
    out=$("$sim" "$@" 2>&1 >/dev/null) || status=$?
    local usages reasons
    usages=$(grep -c '^usage: grisk-sim ' <<<"$out" || true)
    reasons=$(grep '^grisk-sim: ' <<<"$out" || true)
    if [ "$status" != 2 ] || [ "$usages" != 1 ] || [ "$reasons" != "${reason:+grisk-sim: $reason}" ]; then
        echo "grisk-sim $*: exit $status, $usages usages, reason \"$reasons\"; expected exit 2, one usage, reason \"$reason\""
        echo "$out"
        failed=1
    fi
}

expect "--levels names 1 level, but a game of 3 players has 2 computer seats: one level for each, in seat order" \
    --players 3 --levels clever
expect "--levels names 2 levels, but a game of 2 players has 1 computer seat: one level for each, in seat order" \
    --levels clever,ruthless
expect "--levels names 4 levels, but a game of 4 players has 3 computer seats: one level for each, in seat order" \
    --players 4 --levels clever,average,ruthless,clever
expect 'a level is average, clever or ruthless, not "smart"' --players 3 --levels clever,smart
expect "--players must be a whole number from 2 to 4" --players 5
expect "--side must be 9, 14, 19 or 25" --side 12
expect "Unknown option 'bogus'." --bogus
expect "unexpected argument" --games 3 extra
expect "" --help
exit "$failed"
