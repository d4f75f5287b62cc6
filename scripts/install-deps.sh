#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test QV Editor.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev libqt6sql6-mysql qcoro-qt6-dev libserialport-dev
    mariadb-server mariadb-client umockdev libumockdev-dev xvfb openssl
    dpkg-dev desktop-file-utils appstream file binutils udev
    clang libclang-rt-14-dev
    # the package test: manual pages from --help, lintian, and man and bash to try the pages and completion
    help2man lintian man-db bash-completion
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
