#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over our own sources; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "configure $build first" >&2; exit 1; }
# Our sources only: moc and resource output lives in *_autogen folders of the build tree.
run-clang-tidy -quiet -p "$build" -j"$(nproc)" \
    "^$PWD/(app|board|info|assets|support|tests|bench|packaging)/.*\.cpp$"
