#!/usr/bin/env bash
# Start-up time of the real program beside a plain Qt Widgets window of similar widget count:
# from launch to the window being mapped, under Xvfb, the median of RUNS starts each.
#   bench/startup.sh [BUILD_DIR] [RUNS]    (runs itself under xvfb-run when there is no display)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$build" "$runs"
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Corvessa/Hearthwise"
printf '[GeneralValues]\nRun=1\n' > "$config/Corvessa/Hearthwise/hearthw.ini"

# Prints milliseconds from launch to a visible window with the given title.
time_start() {
  local program=$1 title=$2 start end pid
  start=$(date +%s%N)
  XDG_CONFIG_HOME=$config "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    # A program that ended without showing its window would leave this waiting for ever.
    local state=Z
    read -r _ _ state _ < "/proc/$pid/stat" 2>/dev/null || true
    [ "$state" != Z ] || { echo "startup: $program ended before its window showed" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

floor=$(for _ in $(seq "$runs"); do time_start "$build/bin/startup_floor" '^Startup floor$'; done | median)
real=$(for _ in $(seq "$runs"); do time_start "$build/bin/hearthwise" '^Hearthwise, 4\.5\.1$'; done | median)
echo "start-up to window shown, median of $runs: floor ${floor} ms, Hearthwise ${real} ms"
awk -v f="$floor" -v r="$real" 'BEGIN {printf "ratio %.2f (goal: at most 1.15)\n", r / f}'
