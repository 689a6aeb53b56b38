#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Exits non-zero when anything fails.
#   scripts/test.sh [BUILD_DIR] [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${1:-build}
bash scripts/build.sh "$@"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
