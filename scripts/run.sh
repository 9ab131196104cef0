#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ ! -x build/app/luventa ]; then
    echo "The program's window is not built yet; only the board's logic and its tests exist." >&2
    exit 1
fi
exec build/app/luventa
