#!/usr/bin/env bash
# Installs the Debian 12 packages that QV Editor needs, those missing only:
#   install-deps.sh         building, running and testing (scripts/test.sh)
#   install-deps.sh --run   building and running QV_Editor and qvctl (scripts/run.sh)
# Only the package step runs as root, through sudo when this script does not.
# No service is left running or enabled: the tests start a MariaDB server of
# their own, and the one the package starts would hold their port.
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config ccache dpkg-dev
    qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libqt6sql6-mysql qcoro-qt6-dev libserialport-dev libudev-dev
)
# The tests (database and HTTPS stand-ins, simulated USB ports, the package
# and udev rule checks, the benchmarks' X server) and the fuzz targets.
test_packages=(
    mariadb-server mariadb-client umockdev libumockdev-dev xvfb openssl
    desktop-file-utils appstream file binutils udev
    clang libclang-rt-14-dev
    # the package test: manual pages from --help, lintian, and man and bash to try the pages and completion
    help2man lintian man-db bash-completion
)

case ${1:-} in
    --run) packages=("${run_packages[@]}") ;;
    "") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: $0 [--run]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Installing them needs root: run this as root, or install sudo." >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

if [[ " ${missing[*]} " == *" mariadb-server "* ]]; then
    echo "Stopping and disabling the MariaDB service that the package started; the tests run their own."
    if [[ -d /run/systemd/system ]]; then
        "${as_root[@]}" systemctl disable --now mariadb.service
    else
        "${as_root[@]}" service mariadb stop || true
        "${as_root[@]}" update-rc.d mariadb disable
    fi
fi
