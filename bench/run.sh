#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/) and prints every figure on its own line,
# "name: value unit", then the ratios and the targets. A copy goes to bench/out/last-run.txt.
#   bash bench/run.sh            all figures
#   RUNS=21 bash bench/run.sh    more start-up runs (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${BENCH_BUILD:-$ROOT/build-bench}
RUNS=${RUNS:-11}
JOBS=${JOBS:-4}
mkdir -p bench/out
OUT=$ROOT/bench/out/last-run.txt
LOG=$ROOT/bench/out/last-run.log
: >"$LOG"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRELLE_BENCH=ON -DVANTRELLE_TESTS=OFF >>"$LOG"
cmake --build "$BUILD" -j "$JOBS" >>"$LOG"

WORK=$(mktemp -d)
XPID=""
BUS_PID=""
trap 'rm -rf "$WORK"' EXIT

# Every program runs with a home of its own, so no quick save or setting of the user's is touched.
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share XDG_CONFIG_HOME=$WORK/home/.config
export XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

FIGURES=$WORK/figures
: >"$FIGURES"
figure() { echo "$1: $2 $3" | tee -a "$FIGURES"; }
value() { awk -v n="$1:" '$1 == n { print $2 }' "$FIGURES"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.2f", a / b; else print "n/a" }'; }

{
echo "# $(date '+%Y-%m-%d %H:%M') on $(nproc) x $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"

# The engine and the save text.
"$BUILD/bench/engine_bench" 2>>"$LOG" | tee -a "$FIGURES"
[ -x "$BUILD/bench/save_bench" ] && "$BUILD/bench/save_bench" >>"$LOG" 2>&1

# The window's round trip on the offscreen platform. The window maximises itself, so the screen
# decides how much is painted: a full-HD screen gives the figures, Qt's default 800 x 600 screen a
# second set for comparison.
if [ -x "$BUILD/bench/window_round_trip" ]; then
  echo '{"screens":[{"name":"hd","x":0,"y":0,"width":1920,"height":1080,"logicalDpiX":96,"logicalDpiY":96}]}' \
    >"$WORK/screen.json"
  QT_QPA_PLATFORM="offscreen:configfile=$WORK/screen.json" "$BUILD/bench/window_round_trip" 2>>"$LOG" \
    | tee -a "$FIGURES"
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/window_round_trip" 2>>"$LOG" | sed 's/^\([a-z_0-9]*\):/\1_screen_800x600:/' \
    | tee -a "$FIGURES"
  # Qt's raster engine hands large fills to a thread pool; where waking another CPU is dear (as in
  # virtual machines), one CPU paints faster. The same full-HD run on one CPU shows that share.
  if command -v taskset >/dev/null; then
    taskset -c 0 env QT_QPA_PLATFORM="offscreen:configfile=$WORK/screen.json" "$BUILD/bench/window_round_trip" \
      2>>"$LOG" | grep round_trip | sed 's/^\([a-z_0-9]*\):/\1_one_cpu:/' | tee -a "$FIGURES"
  fi
fi

# The worst save files at the size limit: the slowest quick load and the slowest command after it.
if [ -x "$BUILD/bench/hostile_save" ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/hostile_save" 2>>"$LOG" | tee -a "$FIGURES"
  figure hostile_save_worst_load "$(awk '$1 ~ /^hostile_save_.*_load_max:/ { if ($2 > m) m = $2 } END { print m }' "$FIGURES")" ms
  figure hostile_save_worst_command "$(awk '$1 ~ /^hostile_save_.*_command_max:/ { if ($2 > m) m = $2 } END { print m }' "$FIGURES")" ms
  # Resident memory gained over ten commands after a load: after the line floods (rooms and items
  # of line ends or separators, thousands of lore lines, tabs) and after any kind.
  figure hostile_save_line_flood_worst_growth "$(awk '$1 ~ /^hostile_save_(room_line_ends|room_line_separators|line_end_items|lore_spellings|room_tabs)_growth_ten_commands:/ { if ($2 > m) m = $2 } END { print m + 0 }' "$FIGURES")" MB
  figure hostile_save_worst_growth "$(awk '$1 ~ /^hostile_save_.*_growth_ten_commands:/ { if ($2 > m) m = $2 } END { print m + 0 }' "$FIGURES")" MB
fi

# One AddGameText as the log grows (the log has no cap): with 100 and with 100,000 blocks in it.
if [ -x "$BUILD/bench/window_bench" ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/window_bench" 2>>"$LOG" \
    | awk '$1 ~ /^BM_AddGameText\/[0-9]+/ { split($1, n, "/"); printf "add_game_text_%s_blocks: %s %s\n", n[2], $2, $3 }' \
    | tee -a "$FIGURES"
fi

# One keystroke in the spell-checked licence text area after a 1 MB paste, in one block and in lines.
if [ -x "$BUILD/bench/spell_keystroke" ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/spell_keystroke" 2>>"$LOG" | tee -a "$FIGURES"
fi

# Start-up and peak memory on an X display, watched from outside.
APP=$BUILD/app/vantrelle
BARE=$BUILD/bench/bare_window
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >>"$LOG" 2>&1 &
XPID=$!
# This block runs in a subshell (it feeds tee): the display and the bus end with it.
trap 'kill "$XPID" 2>/dev/null || true; [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true' EXIT
exec 3>&-
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$WORK/display")"
unset QT_QPA_PLATFORM

# One program, RUNS times: start-up median in ms, peak memory median in MB, once the window has
# been up for SETTLE ms.
startup() {
  local name=$1 settle=$2 program=$3 times=() peaks=() out
  "$BUILD/bench/startup_watch" "$settle" "$program" >/dev/null 2>>"$LOG"  # warm the caches
  for _ in $(seq "$RUNS"); do
    out=$("$BUILD/bench/startup_watch" "$settle" "$program" 2>>"$LOG")
    times+=("$(awk '$1 == "startup_ms" { print $2 }' <<<"$out")")
    peaks+=("$(awk '$1 == "peak_kb" { printf "%.1f", $2 / 1024 }' <<<"$out")")
  done
  figure "startup_${name}_median" "$(printf '%s\n' "${times[@]}" | median)" ms
  figure "peak_memory_${name}" "$(printf '%s\n' "${peaks[@]}" | median)" MB
}
startup bare_window 500 "$BARE"
if [ -x "$APP" ]; then
  startup vantrelle 500 "$APP"
  # The game window follows the splash after its three seconds: memory once it is up too.
  out=$("$BUILD/bench/startup_watch" 4500 "$APP" 2>>"$LOG")
  figure peak_memory_vantrelle_game_window "$(awk '$1 == "peak_kb" { printf "%.1f", $2 / 1024 }' <<<"$out")" MB

  # A desktop has a D-Bus session bus; without one (as here) Qt's accessibility bridge tries to
  # start one when the event loop starts, before the game's first window. Both again with a bus.
  if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
      3>"$WORK/bus_address" 4>"$WORK/bus_pid" 2>>"$LOG" || true
    if [ -s "$WORK/bus_address" ] && [ -s "$WORK/bus_pid" ]; then
      export DBUS_SESSION_BUS_ADDRESS=$(cat "$WORK/bus_address")
      BUS_PID=$(cat "$WORK/bus_pid")
      startup bare_window_with_session_bus 500 "$BARE"
      startup vantrelle_with_session_bus 500 "$APP"
      kill "$BUS_PID" 2>/dev/null || true
      BUS_PID=""
      unset DBUS_SESSION_BUS_ADDRESS
    fi
  fi
fi

echo "# ratios"
figure window_round_trip_100000_vs_100 \
  "$(ratio "$(value window_round_trip_100000_median)" "$(value window_round_trip_100_median)")" x
figure startup_vantrelle_vs_bare_window \
  "$(ratio "$(value startup_vantrelle_median)" "$(value startup_bare_window_median)")" x
figure peak_memory_vantrelle_vs_bare_window \
  "$(ratio "$(value peak_memory_vantrelle)" "$(value peak_memory_bare_window)")" x
figure startup_vantrelle_vs_bare_window_with_session_bus \
  "$(ratio "$(value startup_vantrelle_with_session_bus_median)" "$(value startup_bare_window_with_session_bus_median)")" x

echo "# targets"
target() {  # name, figure, limit
  local v
  v=$(value "$2")
  if [ -z "$v" ] || [ "$v" = n/a ]; then echo "$1: not measured"
  elif awk -v v="$v" -v l="$3" 'BEGIN { exit !(v <= l) }'; then echo "$1: met ($v <= $3)"
  else echo "$1: MISSED ($v > $3)"; fi
}
target "engine command <= 5 us" engine_command_median 5
target "save write+read <= 50 us" save_write_read_median 50
target "window round trip at 100000 blocks <= 4 ms" window_round_trip_100000_median 4
target "window round trip 100000 vs 100 <= 1.5 x" window_round_trip_100000_vs_100 1.5
target "hostile save at the size limit, slowest load <= 250 ms" hostile_save_worst_load 250
target "hostile save at the size limit, slowest command after it <= 250 ms" hostile_save_worst_command 250
target "hostile save, memory growth over ten commands after a line flood <= 4 MB" hostile_save_line_flood_worst_growth 4
target "hostile save, memory growth over ten commands after any kind <= 4 MB" hostile_save_worst_growth 4
target "spell-checked keystroke after a 1 MB paste in one block <= 50 ms" spell_keystroke_1mb_one_block_median 50
target "spell-checked keystroke after a 1 MB paste in lines <= 50 ms" spell_keystroke_1mb_lines_median 50
target "spell check of a 1 MB block through the kept answers <= 50 ms" spell_check_pass_1mb_median 50
target "start-up vs bare window <= 1.3 x" startup_vantrelle_vs_bare_window 1.3
target "peak memory vs bare window <= 1.3 x" peak_memory_vantrelle_vs_bare_window 1.3
} | tee "$OUT"
