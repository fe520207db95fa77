#!/usr/bin/env bash
# build.sh PRESET [TARGET]: configures and builds one CMake preset, quietly (one line; the
# full output goes to build/PRESET.log and its end is shown on failure; a terminal also
# sees the build's own progress line). JOBS=N sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
target=${2:-}
jobs=${JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0) echo "build: JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
log=build/$preset.log
mkdir -p build
: >"$log"
fail() {
  echo "build: $1 failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}
echo "build: $preset${target:+ ($target)} with $jobs jobs (full output: $log)"
cmake --preset "$preset" >>"$log" 2>&1 || fail "configuring $preset"
args=(--build --preset "$preset" -j "$jobs")
[ -n "$target" ] && args+=(--target "$target")
if [ -t 1 ]; then
  set +e
  cmake "${args[@]}" 2>&1 | tee -a "$log" | grep --line-buffered -E '^\[[0-9]+/[0-9]+\]' |
    while IFS= read -r line; do printf '\r\033[K%s' "${line:0:100}"; done
  status=${PIPESTATUS[0]}
  set -e
  printf '\r\033[K'
else
  cmake "${args[@]}" >>"$log" 2>&1 && status=0 || status=$?
fi
[ "$status" -eq 0 ] || fail "building $preset"
echo "build: $preset ready"
