#!/usr/bin/env bash
# Installs what building and running QV Editor needs (install-deps.sh --run,
# which asks for root through sudo for that step alone), builds QV_Editor and
# qvctl into build/ (or $QV_BUILD_DIR) without the tests, and starts the
# editor as the user who called this script, also when it was started with
# sudo. Without a QV device plugged in it starts with the simulated one
# (--demo). Extra arguments go to QV_Editor, e.g.
# scripts/run.sh --update-server https://updates.example/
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
qvctl needs no display at all.
NOTE
    exit 1
fi

# Started with sudo: build and run as the user behind it, so that the build
# and the editor's settings and update logs belong to that user.
as_user=()
user=$(id -un)
if ((EUID == 0)) && [[ -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
    user=$SUDO_USER
    as_user=(runuser -u "$user" --)
fi

"$root/scripts/install-deps.sh" --run

# An earlier run as root may have left a build folder that the user cannot write.
if [[ -f $build/CMakeCache.txt ]] && ! "${as_user[@]}" test -w "$build/CMakeCache.txt"; then
    if ((${#as_user[@]})); then
        echo "Giving $build, left by an earlier run as root, to $user."
        chown -R "$user:" "$build"
    else
        echo "$build was left by an earlier run as root and $user cannot write it. Give it back with" >&2
        echo "    sudo chown -R $user: $build" >&2
        exit 1
    fi
fi

"${as_user[@]}" cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF
"${as_user[@]}" cmake --build "$build" -j "$(nproc)" --target QV_Editor qvctl

args=("$@")
if ! qv_device_present; then
    echo "No QV device found: starting with the simulated controller (--demo)."
    args=(--demo "${args[@]}")
fi
exec "${as_user[@]}" "$build/host/QV_Editor" "${args[@]}"
