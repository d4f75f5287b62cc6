#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch
# root and checks it the way a user's system would meet it: the files and
# where they are, the package's dependencies and scripts, the desktop entry
# and metainfo through their validators, and the installed QV_Editor running
# from its own folder. Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail

build=$1
version=$2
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
! field Description | grep -q '^ ;' || fail "description lines start with ';'"
depends=$(field Depends)
echo "Depends: $depends"
# From shlibdeps (the libraries QV_Editor and App link) and the Qt plug-in named by hand.
for library in libserialport0 libqt6widgets6 libqt6network6 libqt6sql6 libstdc++6 libc6 libqt6sql6-mysql; do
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
