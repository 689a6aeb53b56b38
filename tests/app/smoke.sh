#!/usr/bin/env bash
# Starts the program as a first-time user would (empty settings folder), types 8 into the
# interest-rate field and Tab, takes a screenshot, opens and closes the Disclaimer, opens the
# Net Worth window (from the module beside the program), closes the main window from the File
# menu and checks that the program ended cleanly and saved the new rate.
#   smoke.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
ini=$config/Corvessa/Hearthwise/hearthw.ini

# The first visible window whose title matches, waiting up to tries/5 seconds; empty if none.
# Ends the script if the program ends meanwhile.
visible_window() {
  local found=
  for _ in $(seq 1 "$1"); do
    found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "smoke: the program ended $3" >&2; exit 1; }
    sleep 0.2
  done
  echo "$found"
}

XDG_CONFIG_HOME=$config "$program" &
pid=$!
window=$(visible_window 150 '^Hearthwise, 4\.5\.1$' "before showing its window")
[ -n "$window" ] || { echo "smoke: no window titled 'Hearthwise, 4.5.1'"; kill "$pid"; exit 1; }
sleep 1
# There is no window manager: raise the main window over the first-run help window.
xdotool windowraise "$window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Into the current-rent field, then Tab over four inputs to the interest rate, which Tab selects.
xdotool mousemove $((X + 266)) $((Y + 122)) click 1
sleep 0.3
xdotool key Tab Tab Tab Tab Tab
xdotool type 8
xdotool key Tab
sleep 0.5
import -window root "$out/hearthwise-smoke.png" || true

# Help > Disclaimer: its title is its own caption, with nothing appended.
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key d
disclaimer=
for _ in $(seq 1 25); do
  disclaimer=$(xdotool search --onlyvisible --name 'Disclaimer' 2>/dev/null | head -n 1 || true)
  [ -n "$disclaimer" ] && break
  sleep 0.2
done
[ -n "$disclaimer" ] || { echo "smoke: Help > Disclaimer showed no window"; kill "$pid"; exit 1; }
title=$(xdotool getwindowname "$disclaimer")
[ "$title" = "Disclaimer" ] ||
  { echo "smoke: the Disclaimer window is titled '$title'"; kill "$pid"; exit 1; }
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# File > Net Worth: the window comes from the module beside the program, loaded now.
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key w
networth=$(visible_window 50 '^Net Worth - Hearthwise$' "opening Net Worth")
[ -n "$networth" ] || { echo "smoke: File > Net Worth showed no window"; kill "$pid"; exit 1; }
xdotool windowraise "$window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3

# File > Exit from the keyboard.
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key x
status=
for _ in $(seq 1 50); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" && status=0 || status=$?
    break
  fi
  sleep 0.2
done
[ -n "$status" ] || { echo "smoke: the program did not end after File > Exit"; kill "$pid"; exit 1; }
[ "$status" -eq 0 ] || { echo "smoke: the program ended with status $status"; exit 1; }
grep -q '^InterestRate=8$' "$ini" ||
  { echo "smoke: the new interest rate was not saved"; cat "$ini" 2>/dev/null; exit 1; }
grep -q '^Run=1$' "$ini" || { echo "smoke: the first run was not recorded"; exit 1; }
echo "smoke: ok, screenshot in $out/hearthwise-smoke.png"
