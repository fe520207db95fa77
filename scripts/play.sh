#!/usr/bin/env bash
# Builds the release configuration and starts the game; arguments go to the game.
# JOBS=N limits the build to N parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release nitro-streets
echo "play: starting build/release/nitro-streets $*"
exec build/release/nitro-streets "$@"
