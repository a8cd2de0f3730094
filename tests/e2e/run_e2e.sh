#!/usr/bin/env bash
# Plays the game through the real window on a private X server: opens the cryo bay hatch, walks
# to engineering, checks the quick save lands there, then closes the window as a window manager's
# close button would and expects a clean exit. Then starts again and closes the splash early.
# Usage: run_e2e.sh PROGRAM SEND_CLOSE. Exit 77 (skipped) without Xvfb or xdotool; under CI=true
# that is a failure instead, since CTest would count the skip as passed.
set -uo pipefail

program=${1:?program path}
send_close=${2:?send_close path}

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null && continue
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $tool is not installed; CI must run the end-to-end test"
    exit 1
  fi
  echo "SKIP: $tool is not installed"
  exit 77
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vantrelle-e2e.XXXXXX")
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  echo "FAIL: $*"
  if [ -s "$tmp/app.log" ]; then echo "--- program output ---"; cat "$tmp/app.log"; fi
  exit 1
}

# Polls "$@" every 0.1 s for up to $1 seconds.
poll() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A display of our own; another run may take a free-looking number first, so a server that dies
# at start moves us on to the next one.
export DISPLAY=""
for n in $(seq 150 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1440x900x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  server_up() { xdpyinfo -display ":$n" >/dev/null 2>&1 || ! kill -0 "$xvfb_pid" 2>/dev/null; }
  if poll 15 server_up && kill -0 "$xvfb_pid" 2>/dev/null; then
    DISPLAY=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
done
[ -n "$DISPLAY" ] || fail "could not start Xvfb on any display from :150 to :199"

mkdir -m 700 "$tmp/home" "$tmp/data" "$tmp/config" "$tmp/cache" "$tmp/runtime"
save="$tmp/data/Vantrelle/quicksave.json"
start_program() {
  HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
    XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY="" \
    "$program" >"$tmp/app.log" 2>&1 &
  app_pid=$!
}
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }

# Closes the game window $wid as a window manager does and expects a clean exit.
close_game() {
  "$send_close" "$wid" || fail "could not send WM_DELETE_WINDOW to window $wid"
  poll 10 app_gone || fail "the program still runs 10 s after its window was closed"
  wait "$app_pid"
  local status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program exited with status $status after its window was closed"
}

# Sets $found to a visible window whose name matches $1; a program that has died ends the wait too.
found=""
window_named() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$found" ] || app_gone
}

start_program

# The splash stays up for 3 s before the game window shows.
poll 30 window_named '^Vantrelle$' || fail "the game window did not appear within 30 s"
app_gone && fail "the program exited before its game window showed"
wid=$found
xdotool windowfocus --sync "$wid" || fail "could not focus the game window $wid"

send() {
  { xdotool type --delay 20 "$1" && xdotool key Return; } || fail "xdotool could not type '$1'"
}
saved_room() {
  grep -q "\"currentRoom\":\"$1\"" "$save" 2>/dev/null
}

# Solving the light pattern opens the hatch; south is the corridor, west of it engineering.
room=engineering
for command in "decode binary" "south" "west" "status"; do send "$command"; done
if ! poll 10 saved_room "$room"; then
  [ -f "$save" ] || fail "no quick save was written at $save"
  fail "the quick save does not hold $room: $(cat "$save")"
fi

close_game

# Alt+F4 closes even the splash, which has no buttons: the game window comes at once instead of
# the program ending.
start_program
poll 10 window_named '^Splash$' || fail "the splash did not appear within 10 s"
app_gone && fail "the program exited before its splash showed"
"$send_close" "$found" || fail "could not send WM_DELETE_WINDOW to the splash $found"
poll 10 window_named '^Vantrelle$' || fail "no game window came within 10 s of closing the splash"
app_gone && fail "the program exited when its splash was closed"
wid=$found
close_game
echo "PASS: route reached $room, quick save written, window closed with status 0; the splash closed early handed over"
