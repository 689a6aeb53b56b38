#!/usr/bin/env bash
# Memory of the real program beside a plain Qt Widgets window of similar widget count: the
# resident size one and a half seconds after an offscreen start, the median of RUNS starts each.
#   bench/memory.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Corvessa/Hearthwise"
printf '[GeneralValues]\nRun=1\n' > "$config/Corvessa/Hearthwise/hearthw.ini"

# Prints the resident size in KiB of the program 1.5 s after it was started.
resident() {
  local program=$1 pid kib
  XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
  pid=$!
  sleep 1.5
  kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$kib"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

floor=$(for _ in $(seq "$runs"); do resident "$build/bin/startup_floor"; done | median)
real=$(for _ in $(seq "$runs"); do resident "$build/bin/hearthwise"; done | median)
awk -v f="$floor" -v r="$real" -v n="$runs" 'BEGIN {
  printf "resident 1.5 s after an offscreen start, median of %d: floor %.1f MiB, Hearthwise %.1f MiB\n",
         n, f / 1024, r / 1024
  printf "ratio %.2f (goal: at most 1.12)\n", r / f
}'
