#!/usr/bin/env bash
# Starts qv_watch_update, stops it as a user would (SIGTERM to it, Ctrl-C to
# its whole process group) once the editor is connected, and checks that it
# ends and leaves neither its temporary folder nor a database server behind.
# However the script ends, it first ends what it started.
# Usage: check_watch_update_stop.sh QV_WATCH_UPDATE
set -uo pipefail

program=$1
work=$(mktemp -d)
launcher=
scratch=
output=

fail() {
    echo "FAIL: $*" >&2
    cat "$output" >&2
    exit 1
}

# The program runs itself again under umockdev with a temporary folder of its own.
find_scratch() {
    local child
    child=$(pgrep -P "$launcher" | head -n 1)
    [[ -n $child ]] && tr '\0' '\n' <"/proc/$child/environ" 2>/dev/null | sed -n 's/^TMPDIR=//p'
}

# Ends whatever is left of the row's program: SIGTERM to its process group,
# which lets it stop its database server and remove its folder, then SIGKILL
# to what still runs 15 s later.
end_row() {
    local i
    [[ -n $launcher ]] || return 0
    if kill -0 -- "-$launcher" 2>/dev/null; then
        [[ -n $scratch ]] || scratch=$(find_scratch)
        kill -TERM -- "-$launcher" 2>/dev/null
        for ((i = 0; i < 150; i++)); do
            kill -0 -- "-$launcher" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$launcher" 2>/dev/null
    fi
    wait "$launcher" 2>/dev/null
    [[ -n $scratch ]] && rm -rf "$scratch"
    launcher= scratch=
}
trap 'end_row; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# stop SIGNAL TARGET(process|group)
stop() {
    local signal=$1 target=$2 status i
    # A file of the row's own, made before the program starts: the redirection
    # below happens in the background, and an earlier row's text must never
    # be read as this row's.
    output=$work/$signal-$target.log
    : >"$output"
    QT_QPA_PLATFORM=offscreen setsid "$program" >"$output" 2>&1 &
    launcher=$!
    for ((i = 0; i < 600; i++)); do
        grep -q '^\[WATCH\] editor: connected' "$output" && break
        kill -0 "$launcher" 2>/dev/null || fail "ended before the editor connected"
        sleep 0.1
    done
    ((i < 600)) || fail "the editor did not connect within 60 s"
    scratch=$(find_scratch)
    [[ -d $scratch ]] || fail "no temporary folder found for the program's child"

    if [[ $target == group ]]; then
        kill -s "$signal" -- "-$launcher"
    else
        kill -s "$signal" "$launcher"
    fi
    for ((i = 0; i < 300; i++)); do
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.1
    done
    ((i < 300)) || fail "$signal to the $target: still running 30 s later"
    wait "$launcher"
    status=$?
    ((status == 130)) || fail "$signal to the $target: status $status, not 130"
    [[ ! -e $scratch ]] || fail "$signal to the $target left $scratch behind: $(du -sh "$scratch")"
    ! pgrep -f -- "--datadir=$scratch/" >/dev/null || fail "$signal to the $target left mariadbd running"
    echo "$signal to the $target: status 130, nothing left behind"
    end_row
}

stop TERM process
stop INT group
