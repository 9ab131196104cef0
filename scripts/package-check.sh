#!/usr/bin/env bash
# Builds the .deb, installs it on this machine and starts the installed program under
# Xvfb: the window must appear. Needs root (or sudo) for the install. The build folder
# (default build/ of the checkout) may be absolute or relative to where the script is
# called from.
set -euo pipefail
build=$(realpath -m -- "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/luventa_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb --info "$deb" | sed -n 's/^ *\(Depends\|Recommends\):/  \1:/p'

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null

for f in /usr/bin/luventa \
         /usr/share/applications/org.luventa.Luventa.desktop \
         /usr/share/metainfo/org.luventa.Luventa.metainfo.xml \
         /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/org.luventa.Luventa.png; do
    [ -f "$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done

# The installed program must put up its main window on a bare X server. xwininfo prints
# the Cyrillic title only under a UTF-8 locale.
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    /usr/bin/luventa & pid=$!
    for _ in $(seq 50); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"Лувента\""; then
            kill $pid; wait $pid 2>/dev/null || true; echo "installed luventa shows its window"; exit 0
        fi
        sleep 0.2
    done
    kill $pid 2>/dev/null || true; echo "installed luventa showed no window" >&2; exit 1'
