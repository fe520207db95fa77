#!/usr/bin/env bash
# install-packages.sh LABEL PACKAGE...: installs the Debian packages that are missing, as
# root or through sudo, without their recommendations and without upgrading what is
# already installed (apt-get upgrades a dependency only when a new package strictly needs
# it). Quiet: one line per step; apt's full output goes to the log
# (NS_SETUP_LOG, default build/setup.log). Shared by setup.sh and setup-tools.sh.
set -euo pipefail
label=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
log=${NS_SETUP_LOG:-$root/build/setup.log}

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "$label: all $# packages present"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "$label: ${#missing[@]} packages missing and no root or sudo to install them: ${missing[*]}" >&2
  exit 1
fi

mkdir -p "$(dirname "$log")"
echo "$label: installing ${#missing[@]} missing packages (full output: $log)"
# Run apt quietly; on failure show the end of its output.
apt() {
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$log" 2>&1; then
    echo "$label: apt-get $1 failed; the end of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}
echo "== $(date -u '+%F %T') $label: apt-get install ${missing[*]}" >>"$log"
apt update
apt install -y --no-install-recommends --no-upgrade "${missing[@]}"
summary=$(grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$log" | tail -n 1 || true)
echo "$label: installed ${missing[*]}${summary:+ ($summary)}"
