#!/usr/bin/env bash
# Sets up, builds everything and runs every test suite. BUILD_DIR and CMake
# flags as for setup.sh. The tests and benchmarks are switched on (a build
# tree that scripts/play.sh made has them off) unless a flag says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
bash scripts/setup.sh -DVELK_BUILD_TESTS=ON -DVELK_BUILD_BENCH=ON "$@"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
