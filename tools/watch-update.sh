#!/usr/bin/env bash
# Shows a whole firmware update on screen without hardware: a local update
# database and HTTPS server with a test image, a simulated QV controller on
# the real libserialport (umockdev), the stand-in esptool, and the editor,
# which checks for the update, installs it and reconnects the controller.
# MariaDB runs for the while on port 3306 of a free loopback address
# (127.0.33.1 or the next free one), away from a server on 127.0.0.1:3306.
# Extra arguments go to qv_watch_update, e.g. --installed 1.2 --available 1.3,
# or --without-esptool to see the update stop before it touches the controller.
# Ctrl-C or SIGTERM stops it and removes its temporary folders, the
# database's included.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<'NOTE'
No display found: run this from a desktop terminal, over SSH with X forwarding
(ssh -X), or serve the window over VNC:
    QT_QPA_PLATFORM=vnc:size=1200x720 tools/watch-update.sh
NOTE
    exit 1
fi

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON
cmake --build "$build" -j "$(nproc)" --target qv_watch_update
exec "$build/tools/watch_update/qv_watch_update" "$@"
