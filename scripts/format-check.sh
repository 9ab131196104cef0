#!/usr/bin/env bash
# Fails if any tracked C++ file differs from what clang-format makes of it with the
# committed .clang-format; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: clean"
