#!/usr/bin/env bash
# Installs what is missing, builds, and starts QV Editor. Without a QV device
# plugged in it starts with the simulated one (--demo). Extra arguments go to
# QV_Editor, e.g. scripts/run.sh --update-server https://updates.example/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}

# True when a USB serial port of a QV controller (vendor 0x303A, product
# 0x8161, or 0x1001 in its boot loader) is present.
qv_device_present() {
    local tty dir
    for tty in /sys/class/tty/ttyACM* /sys/class/tty/ttyUSB*; do
        [[ -e $tty/device ]] || continue
        dir=$(readlink -f "$tty/device")
        while [[ $dir != / ]]; do
            if [[ -r $dir/idVendor && -r $dir/idProduct ]]; then
                if [[ $(<"$dir/idVendor") == 303a && $(<"$dir/idProduct") =~ ^(8161|1001)$ ]]; then
                    return 0
                fi
                break
            fi
            dir=$(dirname "$dir")
        done
    done
    return 1
}

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<'NOTE'
No display found: QV Editor is a desktop program and needs a graphical session.
Run this script from a desktop terminal, or over SSH with X forwarding (ssh -X).
On a machine without any screen, Qt can serve the window over VNC instead:
    QT_QPA_PLATFORM=vnc:size=1200x720 scripts/run.sh
and then connect a VNC viewer to port 5900 of this machine.
NOTE
    exit 1
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

args=("$@")
if ! qv_device_present; then
    echo "No QV device found: starting with the simulated controller (--demo)."
    args=(--demo "${args[@]}")
fi
exec "$build/host/QV_Editor" "${args[@]}"
