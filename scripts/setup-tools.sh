#!/usr/bin/env bash
# Installs what the asset generators in tools/ need (not needed to build or play: their
# outputs are committed). Installs only what is missing; runs as root or through sudo.
set -euo pipefail

packages=(
  python3
  sox libsox-fmt-base vorbis-tools espeak-ng
  blender python3-numpy
)

exec "$(dirname "$0")/install-packages.sh" setup-tools "${packages[@]}"
