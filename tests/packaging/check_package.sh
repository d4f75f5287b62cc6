#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch
# root and checks it the way a user's system would meet it: the files and
# where they are, the package's dependencies and scripts, the desktop entry
# and metainfo through their validators, lintian, the manual pages through
# man, the bash completion in a bash of its own, and the installed programs
# running from their own folder.
# Usage: check_package.sh BUILD_DIR VERSION MAINTAINER HOMEPAGE
set -euo pipefail
source "$(dirname "$0")/usb_serial_device.sh"

build=$1
version=$2
maintainer=$3
homepage=$4
app_id=org.qveditor.QVEditor

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack did not build the package"; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == qv-editor ]] || fail "package name $(field Package)"
[[ $(field Version) == "$version" ]] || fail "package version $(field Version), project version $version"
[[ $(field Maintainer) == "$maintainer" ]] || fail "maintainer '$(field Maintainer)', the build names '$maintainer'"
[[ $(field Homepage) == "$homepage" ]] || fail "homepage '$(field Homepage)', the build names '$homepage'"
! field Description | grep -q '^ ;' || fail "description lines start with ';'"
depends=$(field Depends)
echo "Depends: $depends"
# From shlibdeps (the libraries QV_Editor and App link) and the Qt plug-in named by hand.
for library in libserialport0 libudev1 libqt6widgets6 libqt6network6 libqt6sql6 libstdc++6 libc6 libqt6sql6-mysql; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] || fail "Depends lacks $library"
done

dpkg-deb --control "$deb" "$scratch/control"
for script in postinst postrm; do
    [[ -x $scratch/control/$script ]] || fail "$script missing or not executable"
    sh -n "$scratch/control/$script" || fail "$script is not valid sh"
done

# The maintainer scripts as dpkg calls them, on a system where udev runs
# (a fresh /run with /run/udev in a mount namespace of their own), with a
# stand-in udevadm that writes down how it was called.
mkdir "$scratch/bin"
cat >"$scratch/bin/udevadm" <<STANDIN
#!/bin/sh
echo "udevadm \$*" >>"$scratch/udevadm.calls"
STANDIN
chmod +x "$scratch/bin/udevadm"
udevadm_calls() { # SCRIPT ARGUMENT...
    local script=$1
    shift
    : >"$scratch/udevadm.calls"
    unshare --mount sh -c 'mount -t tmpfs tmpfs /run && mkdir /run/udev && exec "$@"' sh \
        env PATH="$scratch/bin:$PATH" "$scratch/control/$script" "$@" \
        || fail "$script $* failed"
    cat "$scratch/udevadm.calls"
}
if unshare --mount true 2>/dev/null; then
    applied="udevadm control --reload-rules
udevadm trigger --subsystem-match=tty --subsystem-match=usb --action=change"
    # The rule takes effect on install, also for a controller already plugged in, and goes on removal.
    [[ $(udevadm_calls postinst configure) == "$applied" ]] || fail "postinst configure does not apply the udev rule"
    [[ $(udevadm_calls postrm remove) == "$applied" ]] || fail "postrm remove does not take the udev rule back"
    for call in "postinst abort-upgrade 0.1.0" "postrm purge" "postrm upgrade 0.1.0"; do
        [[ -z $(udevadm_calls $call) ]] || fail "$call calls udevadm"
    done
    echo "maintainer scripts: udev rules reloaded and devices triggered on configure and remove"
else
    echo "maintainer scripts: not run (a mount namespace needs root)"
fi

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
libdir=$(cd "$root" && dirname "$(find usr/lib -name 'libApp.so.*' -type f)")
actual=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
expected=$(sort <<LIST
usr/bin/QV_Editor
usr/bin/qvctl
$(cd "$root" && ls $libdir/libApp.so.* $libdir/libQvCore.so.*)
usr/lib/udev/rules.d/60-qv-editor.rules
usr/share/applications/$app_id.desktop
usr/share/metainfo/$app_id.metainfo.xml
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/doc/qv-editor/copyright
usr/share/doc/qv-editor/changelog.gz
usr/share/man/man1/QV_Editor.1.gz
usr/share/man/man1/qvctl.1.gz
usr/share/bash-completion/completions/QV_Editor
usr/share/bash-completion/completions/qvctl
usr/share/lintian/overrides/qv-editor
LIST
)
[[ $actual == "$expected" ]] || fail "files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
echo "files:"; sed 's/^/  /' <<<"$actual"

for size in 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size," \
        || fail "icon at ${size}x${size} is not a $size-pixel PNG"
done

rules=$root/usr/lib/udev/rules.d/60-qv-editor.rules
grep -q 'TAG+="uaccess"' "$rules" || fail "udev rule grants no access to the seat's user"
grep -q 'ENV{ID_MM_DEVICE_IGNORE}="1"' "$rules" || fail "udev rule does not keep ModemManager away"
! grep -Eq 'MODE=|GROUP=|OWNER=' "$rules" || fail "udev rule opens the port beyond the seat's user"

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Exec=QV_Editor" "$desktop" || fail "desktop entry does not start QV_Editor"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry names another icon"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

# The installed programs find their library by their RUNPATH alone.
for program in QV_Editor qvctl; do
    runpath=$(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [[ $runpath == "\$ORIGIN/../${libdir#usr/}" ]] || fail "$program's RUNPATH is '$runpath'"
done
out=$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/QV_Editor" --version)
[[ $out == "QV_Editor $version" ]] || fail "installed QV_Editor --version said '$out'"
env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/QV_Editor" --list-ports >/dev/null \
    || fail "installed QV_Editor --list-ports"
echo "installed: $out"
out=$(env -u LD_LIBRARY_PATH "$root/usr/bin/qvctl" --version)
[[ $out == "qvctl $version" ]] || fail "installed qvctl --version said '$out'"
env -u LD_LIBRARY_PATH "$root/usr/bin/qvctl" ports >/dev/null || fail "installed qvctl ports"
echo "installed: $out"

# Debian's own checks, every tag shown: no error or warning, and no
# hardening or unneeded-section note either.
lintian --info --display-info --pedantic --show-overrides "$deb" >"$scratch/lintian.log" 2>&1 \
    || { cat "$scratch/lintian.log" >&2; fail "lintian did not run through"; }
echo "lintian:"; grep -v '^N:' "$scratch/lintian.log" | grep -v 'running with root privileges' | sed 's/^/  /'
if [[ ${QV_SANITIZED:-0} == 1 ]]; then
    # Built without Debian's hardening flags, so that the sanitizers see first.
    echo "hardening: not checked in a sanitizer build"
    ! grep -E '^[EW]: ' "$scratch/lintian.log" | grep -v ' hardening-' \
        || fail "lintian reports errors or warnings"
else
    ! grep -E '^[EW]: ' "$scratch/lintian.log" || fail "lintian reports errors or warnings"
    ! grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$scratch/lintian.log" \
        || fail "lintian reports hardening notes"
    # The one override stands for a binary that was compiled fortified all the same.
    grep -q -- '-D_FORTIFY_SOURCE=' <(grep '"command".*qvctl/main.cpp' "$build/compile_commands.json") \
        || fail "qvctl was compiled without _FORTIFY_SOURCE"
fi

changelog_version=$(zcat "$root/usr/share/doc/qv-editor/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[[ $changelog_version == "$version" ]] || fail "changelog's latest version is $changelog_version, not $version"

# The manual pages as man finds them under the package's tree.
chmod 755 "$scratch"
man_page() { MANPATH=$root/usr/share/man MANWIDTH=100 man -P cat "$1" 2>&1; }
man_page QV_Editor | grep -q -- '--list-ports' || fail "man QV_Editor: $(man_page QV_Editor | head -5)"
man_page qvctl | grep -A1 -E '^ +restore FILE$' | grep -q 'write the settings' || fail "man qvctl lacks the commands"
man_page qvctl | grep -Eq '^ +Usage: qvctl \[options\] backup FILE' || fail "man qvctl lacks each command's help"
echo "man: QV_Editor(1) and qvctl(1) show"

# The completion as bash runs it, with a simulated controller on /dev/ttyACM0
# for --port.
if [[ ${QV_SANITIZED:-0} == 1 ]]; then
    # umockdev-run preloads its library ahead of the sanitizer's runtime,
    # which the sanitizer refuses unless told otherwise.
    export ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
fi
usb_serial_device 303a 8161 "QV-USB Controller" >"$scratch/qv.umockdev"
touch "$scratch/studio.json" "$scratch/stage.json" "$scratch/rast.scl"
completions() { # WORD... (the last is the one being completed)
    umockdev-run --device "$scratch/qv.umockdev" -- env PATH="$root/usr/bin:$PATH" bash --norc -c '
        source /usr/share/bash-completion/bash_completion
        source "$1/usr/share/bash-completion/completions/$2"
        shift
        COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${#COMP_LINE}
        function=$(complete -p "$1" | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
        "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd " "' bash "$root" "$@"
}
expect_completions() { # EXPECTED WORD...
    local expected=$1
    shift
    local got
    got=$(completions "$@")
    [[ $got == "$expected" ]] || fail "completion of '$*': '$got', expected '$expected'"
}
# Every command, and only words that qvctl takes as a command.
commands=$(completions qvctl "")
for command in backup dump history ports restore send tuning watch; do
    [[ " $commands " == *" $command "* ]] || fail "completion of 'qvctl ' lacks $command: '$commands'"
done
for command in $commands; do
    "$root/usr/bin/qvctl" "$command" --help >/dev/null || fail "completion of 'qvctl ' offers '$command'"
done
expect_completions "send" qvctl --port /dev/ttyACM0 s
expect_completions "--help --language --port --version" qvctl --
expect_completions "--help --json --language --port" qvctl dump --
expect_completions "/dev/ttyACM0" qvctl --port ""
expect_completions "/dev/ttyACM0" qvctl restore --port ""
expect_completions "$scratch/stage.json $scratch/studio.json" qvctl backup "$scratch/st"
expect_completions "$scratch/studio.json" qvctl --port /dev/ttyACM0 restore "$scratch/stu"
expect_completions "" qvctl send "$scratch/st"
expect_completions "restore" qvctl history ""
expect_completions "--dry-run --help --language --port" qvctl history restore --
expect_completions "export import" qvctl tuning ""
expect_completions "$scratch/rast.scl" qvctl tuning import "$scratch/ra"
expect_completions "D D# Db" qvctl tuning import --tonic D
expect_completions "--demo --help --language --list-ports --update-server --version" QV_Editor --
expect_completions "" QV_Editor --update-server ""
echo "bash completion: qvctl's commands, options, ports and files; QV_Editor's options"
