#!/usr/bin/env bash
# Starts the program with a fresh settings folder, checks that its window appears with its
# caption, takes a screenshot, closes it as a person would, and checks the values were saved.
#   smoke.sh PROGRAM BUILD_DIR
set -euo pipefail
program=$1
out=$2
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/Corvessa/Hearthwise"
printf '[GeneralValues]\nRun=1\n' > "$config/Corvessa/Hearthwise/hearthw.ini"

XDG_CONFIG_HOME=$config "$program" &
pid=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Hearthwise, 4\.5\.1$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "smoke: the program ended before showing its window"; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "smoke: no window titled 'Hearthwise, 4.5.1'"; kill "$pid"; exit 1; }
sleep 1
import -window root "$out/hearthwise-smoke.png" || true

# File > Exit from the keyboard (there is no window manager to click a close box): the
# program saves its values and ends.
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "smoke: the program did not end after its window was closed"; kill "$pid"; exit 1
fi
wait "$pid"
grep -q '^CurrentRent=750$' "$config/Corvessa/Hearthwise/hearthw.ini" ||
  { echo "smoke: the values were not saved"; cat "$config/Corvessa/Hearthwise/hearthw.ini"; exit 1; }
echo "smoke: ok"
