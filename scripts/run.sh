#!/usr/bin/env bash
# Sets up, builds and starts the program. Without a display it starts it on a virtual one,
# saves a screenshot and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
app=build/bin/hearthwise
if [ ! -x "$app" ]; then
  exec build/bin/hearthwise-calc --format table
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi
shot=${HEARTHWISE_SCREENSHOT:-$PWD/build/hearthwise-screenshot.png}
echo "run: no display here; starting Hearthwise on a virtual display (Xvfb)"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 100); do
    xdotool search --name "^Hearthwise" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
  import -window root "$2"
  kill $pid; wait $pid 2>/dev/null || true
' _ "$app" "$shot"
echo "run: the window as it showed: $shot"
