#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over our own sources; any finding fails.
# The build folder (default build/ of the checkout) may be absolute or relative to where
# the script is called from.
set -euo pipefail
build=$(realpath -m -- "${1:-$(dirname "$0")/../build}")
cd "$(dirname "$0")/.."

[ -f "$build/compile_commands.json" ] || { echo "configure $build first" >&2; exit 1; }
# Our sources only: moc and resource output lives in *_autogen folders of the build tree.
run-clang-tidy -quiet -p "$build" -j"$(nproc)" \
    "^$PWD/(app|board|info|assets|support|tests|bench|packaging)/.*\.cpp$"
