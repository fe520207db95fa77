#!/usr/bin/env bash
# Checks every tracked C++ file against the repository's .clang-format (Debian's
# clang-format 14); lists the files that differ. Needs no history, so it works on a clone
# of one commit. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
# xargs fails when any file differs: the list below, not its status, tells which.
bad=$(git ls-files -z '*.cpp' '*.h' '*.hpp' |
  { xargs -0 -r -P "${JOBS:-$(nproc)}" -n 50 "$format" --dry-run --Werror 2>&1 || true; } |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "format: these files differ from .clang-format (clang-format -i them):" >&2
  echo "$bad" | sed 's/^/  /' >&2
  exit 1
fi
echo "format: all $(git ls-files '*.cpp' '*.h' '*.hpp' | wc -l) C++ files follow .clang-format"
