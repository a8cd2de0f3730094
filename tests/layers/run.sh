#!/usr/bin/env bash
# Shows that scripts/check_layers.sh sees every spelling of an upward include that compiles, even
# one layer up, and trusts no include record that ninja marks out of date: builds a tiny project
# laid out like ours in a temporary folder, with one copy of the script, and changes one file per
# case. Usage: run.sh [CMAKE [CXX_COMPILER]]
set -euo pipefail
cmake=${1:-cmake}
cxx=${2:-c++}
here=$(cd "$(dirname "$0")" && pwd -P)
script="$here/../../scripts/check_layers.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vantrelle-layers.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
src="$tmp/src" out="$tmp/src/build"
mkdir -p "$src/scripts" "$tmp/qt/QtCore"
cp "$script" "$src/scripts/check_layers.sh"
echo '#pragma once' >"$tmp/qt/QtCore/qstring.h"  # a stand-in for the Qt include folder, outside the tree

cat >"$src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(layers_fixture CXX)
configure_file(app/version.h.in \${PROJECT_BINARY_DIR}/generated/app/version.h)
include_directories(\${PROJECT_SOURCE_DIR} \${PROJECT_BINARY_DIR}/generated $tmp/qt)
foreach(layer engine platform about window app)
  add_subdirectory(\${layer})
endforeach()
CMAKE
# One folder, one library, as in the real tree.
for layer in engine platform about window app; do
  mkdir -p "$src/$layer"
  # Headers of different text: GCC takes files of the same text and time as one under #pragma once.
  printf '#pragma once\n// %s\n' "$layer" >"$src/$layer/$layer.h"
  echo "add_library(fixture_$layer STATIC $layer.cpp)" >"$src/$layer/CMakeLists.txt"
done
printf '#pragma once\n// version\n' >"$src/app/version.h.in"

# put LAYER TEXT: writes LAYER/LAYER.cpp when its text changes, and drops its object file, since a
# file changed within the clock tick of the last build would look unchanged to ninja.
put() {
  local file="$src/$1/$1.cpp"
  [ -f "$file" ] && [ "$(cat "$file")" = "$2" ] && return
  printf '%s\n' "$2" >"$file"
  rm -f "$out/$1/CMakeFiles/fixture_$1.dir/$1.cpp.o"
}
# The clean tree: each layer includes its own header and the one below; Qt outside the engine.
clean() {
  put engine $'#include "engine/engine.h"\nint Engine() { return 0; }'
  put platform $'#include "engine/engine.h"\n#include <QtCore/qstring.h>\nint Platform() { return 0; }'
  put about $'#include "platform/platform.h"\nint About() { return 0; }'
  put window $'#include "about/about.h"\n#include "engine/engine.h"\nint Window() { return 0; }'
  put app $'#include "window/window.h"\n#include "app/version.h"\nint App() { return 0; }'
}

failures=0
# expect PASS WHAT, or expect FAIL WHAT REASON: runs the check on the fixture's build; a failure
# counts only when the check gives the reason expected (a fixed text in its output).
expect() {
  local want=$1 what=$2 reason=${3:-} output rc=0
  output=$(bash "$src/scripts/check_layers.sh" "$out" 2>&1) || rc=$?
  if { [ "$want" = PASS ] && [ "$rc" -eq 0 ]; } ||
    { [ "$want" = FAIL ] && [ "$rc" -ne 0 ] && [[ $output == *"$reason"* ]]; }; then
    echo "ok: $what -> $want${reason:+ ($reason)}"
  else
    echo "WRONG: $what: expected $want, the check said (exit $rc):"
    echo "$output"
    failures=$((failures + 1))
  fi
}
compile() { "$cmake" --build "$out" -j 3 >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log"; exit 1; }; }

clean
"$cmake" -S "$src" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" >"$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; exit 1; }
expect FAIL "configured, nothing built yet" "build first"
compile
expect PASS "the clean tree"

tab=$'\t'
cases=(  # layer|line put first in its file|what it shows|the reason the check must give
  "engine|#include <window/window.h>|angle brackets|engine/engine.cpp (engine) uses window/window.h"
  "engine|#  include \"window/window.h\"|blanks after the hash|(engine) uses window/window.h"
  "engine| #include \"window/window.h\"|an indented include|(engine) uses window/window.h"
  "engine|#include \"../window/window.h\"|a path through the parent folder|(engine) uses window/window.h"
  "engine|#include${tab}\"window/window.h\"|a tab after include|(engine) uses window/window.h"
  "engine|#include \"engine/../app/app.h\"|a path through its own folder|(engine) uses app/app.h"
  "engine|#include <QtCore/qstring.h>|Qt in the engine|(engine) uses Qt"
  "about|#include \"app/version.h\"|a generated header above|(about) uses <build>/generated/app/version.h"
  "platform|#include \"window/window.h\"|platform reaching the window|(platform) uses window/window.h"
  "about|#include \"window/window.h\"|one layer up|(about) uses window/window.h"
)
for c in "${cases[@]}"; do
  IFS='|' read -r layer line what reason <<<"$c"
  clean
  put "$layer" "$line"$'\n'"$(cat "$src/$layer/$layer.cpp")"
  compile
  expect FAIL "$what" "$reason"
done

# A record ninja marks out of date (STALE) may no longer tell what the object file was built from.
# stale WHAT COMMAND...: runs the command on one object file of the clean tree's build.
stale() {
  local what=$1 object="window/CMakeFiles/fixture_window.dir/window.cpp.o"
  shift
  clean
  compile
  "$@" "$out/$object"
  expect FAIL "$what" "the record of $object is (STALE): build again"
}
stale "an object file deleted after the build" rm -f
stale "an object file newer than its record" touch -d '+1 hour'

clean
compile
BUILD="$out" bash "$src/scripts/check_layers.sh" >/dev/null && echo "ok: folder from BUILD -> PASS" ||
  { echo "WRONG: the folder named by BUILD was not used"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "every case as expected"
exit "$failures"
