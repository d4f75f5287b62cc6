#!/usr/bin/env bash
# Runs the real udev rule processing (udevadm test) on simulated USB serial
# ports (umockdev) with the package's rule in place of /etc/udev/rules.d, and
# checks that the QV controller and its boot loader, and nothing else, get
# the seat user's access tag and are kept away from ModemManager.
# Usage: check_udev_rule.sh RULE_FILE
set -euo pipefail
source "$(dirname "$0")/usb_serial_device.sh"

rule=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A mount namespace of its own keeps the system's udev folders untouched.
if ! unshare --mount true 2>/dev/null; then
    echo "SKIP: no mount namespace here (unshare --mount needs root)"
    exit 77
fi
mkdir "$scratch/rules"
cp "$rule" "$scratch/rules/"

# check NAME VENDOR PRODUCT EXPECTED(yes|no)
check() {
    local name=$1 vendor=$2 product=$3 expected=$4
    usb_serial_device "$vendor" "$product" "Test device" >"$scratch/device.umockdev"
    # A fresh /run as well: udevadm test keeps its device database there.
    unshare --mount sh -c "mount --bind '$scratch/rules' /etc/udev/rules.d && mount -t tmpfs tmpfs /run &&
        umockdev-run --device '$scratch/device.umockdev' -- udevadm test --action=add /sys/class/tty/ttyACM0" \
        >"$scratch/udevadm.log" 2>&1 || { cat "$scratch/udevadm.log" >&2; fail "$name: udevadm test failed"; }
    grep -q "Reading rules file: /etc/udev/rules.d/$(basename "$rule")" "$scratch/udevadm.log" \
        || fail "$name: udev did not read the rule"

    local access=no ignored=no
    grep -Eq '^CURRENT_TAGS=.*:uaccess:' "$scratch/udevadm.log" && access=yes
    grep -q '^ID_MM_DEVICE_IGNORE=1$' "$scratch/udevadm.log" && ignored=yes
    [[ $access == "$expected" ]] || fail "$name ($vendor:$product): seat user access is $access, expected $expected"
    [[ $ignored == "$expected" ]] || fail "$name ($vendor:$product): ModemManager ignore is $ignored, expected $expected"
    echo "$name ($vendor:$product): access $access, ModemManager kept away $ignored"
}

check "controller" 303a 8161 yes
check "boot loader" 303a 1001 yes
check "other Espressif product" 303a 0002 no
check "other vendor" 1209 0001 no
