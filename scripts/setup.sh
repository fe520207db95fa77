#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and play. Installs only what is
# missing; runs as root or through sudo. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format lld
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev
  libharfbuzz-dev libfribidi-dev
  libbullet-dev librecast-dev libsqlite3-dev
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libstb-dev libtinygltf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-droid-fallback
  libgl1-mesa-dri libegl1 libegl-mesa0 libgles2 libgl1 libopengl0 mesa-utils-bin
)

exec "$(dirname "$0")/install-packages.sh" setup "${packages[@]}"
