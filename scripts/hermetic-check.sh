#!/usr/bin/env bash
# Runs the built suite as from a user's desktop session: with a scaled screen, with a KDE
# session's fonts, colours, style and input method, and with Liberation 2
# (fonts-liberation2, as office suites bring it) visible to fontconfig beside
# fonts-liberation. Liberation 2 is unpacked into a scratch folder, not installed. Every
# run must pass.
# Usage: scripts/hermetic-check.sh [build folder, default build/ of the checkout]
set -euo pipefail
build=$(realpath -m -- "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."

[ -f "$build/CTestTestfile.cmake" ] || { echo "build $build first (scripts/test.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
# apt's own user must be able to write the download folder.
chmod a+rwx "$work"
(cd "$work" && apt-get download -qq fonts-liberation2)
dpkg-deb -x "$work"/fonts-liberation2_*.deb "$work/root"
second=$(dirname "$(find "$work/root" -name LiberationSans-Regular.ttf | head -n 1)")

# The system's configuration and the unpacked folder, whose cache stays in the scratch
# folder too.
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$work/cache</cachedir>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <dir>$second</dir>
</fontconfig>
EOF
liberation2=(FONTCONFIG_FILE="$work/fonts.conf")
sans=$(env "${liberation2[@]}" fc-list 'Liberation Sans:style=Regular' file)
if [ "$(grep -c . <<<"$sans")" -lt 2 ] || ! env "${liberation2[@]}" fc-match -f '%{file}' \
        'Liberation Sans' | grep -q "^$second/"; then
    echo "fontconfig does not see Liberation 2 beside fonts-liberation:" >&2
    echo "$sans" >&2
    exit 1
fi

# A KDE session's own fonts and colours, which Qt's KDE theme reads on X11.
mkdir -p "$work/config"
cat >"$work/config/kdeglobals" <<EOF
[General]
font=DejaVu Serif,14,-1,5,50,0,0,0,0,0
menuFont=DejaVu Serif,14,-1,5,50,0,0,0,0,0

[Colors:Window]
BackgroundNormal=255,0,255
EOF

run() {
    echo "== the suite with $*"
    env "$@" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
}
run QT_SCALE_FACTOR=1.5
run QT_SCREEN_SCALE_FACTORS=1.5
run XDG_CONFIG_HOME="$work/config" XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true \
    KDE_SESSION_VERSION=5 QT_FONT_DPI=120 QT_STYLE_OVERRIDE=windows \
    QT_IM_MODULE=ibus XMODIFIERS=@im=ibus
run "${liberation2[@]}"
