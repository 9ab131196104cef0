#!/usr/bin/env bash
# Sets up, builds and runs every test. LUVENTA_SANITIZE=1 builds with ASan and UBSan and
# checks for leaks; LUVENTA_WERROR=1 fails the build on any compiler warning (CI sets it,
# while a user's newer compiler may warn where ours does not).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${LUVENTA_SANITIZE:-0}" = 1 ]; then
    build=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=Debug -DLUVENTA_SANITIZE=ON)
    # Any report fails the run. The suppressions name only leaks inside system libraries;
    # ctest runs each test from its own folder, so the path is absolute.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi

flags+=(-DLUVENTA_WERROR="${LUVENTA_WERROR:-0}")

cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
