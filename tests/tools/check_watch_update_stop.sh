#!/usr/bin/env bash
# Starts qv_watch_update, stops it as a user would (SIGTERM to it, Ctrl-C to
# its whole process group) once the editor is connected, and checks that it
# ends and leaves neither its temporary folder nor a database server behind.
# Usage: check_watch_update_stop.sh QV_WATCH_UPDATE
set -uo pipefail

program=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$output" >&2; exit 1; }

# stop SIGNAL TARGET(process|group)
stop() {
    local signal=$1 target=$2 launcher child scratch i
    QT_QPA_PLATFORM=offscreen setsid "$program" >"$output" 2>&1 &
    launcher=$!
    for ((i = 0; i < 600; i++)); do
        grep -q '^\[WATCH\] editor: connected' "$output" && break
        kill -0 "$launcher" 2>/dev/null || fail "ended before the editor connected"
        sleep 0.1
    done
    grep -q '^\[WATCH\] editor: connected' "$output" || fail "the editor did not connect within 60 s"
    # The program runs itself again under umockdev with a temporary folder of its own.
    child=$(pgrep -P "$launcher" | head -n 1)
    scratch=$(tr '\0' '\n' <"/proc/$child/environ" | sed -n 's/^TMPDIR=//p')
    [[ -d $scratch ]] || fail "no temporary folder found for process $child"

    if [[ $target == group ]]; then
        kill -s "$signal" -- "-$launcher"
    else
        kill -s "$signal" "$launcher"
    fi
    wait "$launcher"
    local status=$?
    ((status == 130)) || fail "$signal to the $target: status $status, not 130"
    [[ ! -e $scratch ]] || fail "$signal to the $target left $scratch behind: $(du -sh "$scratch")"
    ! pgrep -f -- "--datadir=$scratch/" >/dev/null || fail "$signal to the $target left mariadbd running"
    echo "$signal to the $target: status 130, nothing left behind"
}

stop TERM process
stop INT group
