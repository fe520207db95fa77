#!/usr/bin/env bash
# Builds the debug configuration and runs the whole test suite.
# JOBS=N limits the build and the tests to N parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh debug
jobs=${JOBS:-$(nproc)}
echo "test: running the suite ($jobs at a time)"
ctest --preset debug -j "$jobs" --timeout 600 --progress
