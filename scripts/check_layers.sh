#!/usr/bin/env bash
# The layers run one way: the object files of a layer may use only headers of their own layer and
# of the layers below it, and the engine no Qt header at all. Reads the real include graph of a
# finished build, the list of every header each object file included that ninja keeps, so every
# spelling of #include that compiles is seen. Prints each dependency that points up and fails on any.
# Usage: scripts/check_layers.sh [BUILD_FOLDER]   (default: $BUILD, else "build"; run after a build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
layers="engine platform about window app"
shared="resources"  # beside the layers, usable by all of them

build=${1:-${BUILD:-build}}
if [[ $build != /* && ! -d $build ]]; then build="$root/$build"; fi
if [ ! -f "$build/build.ninja" ]; then
  echo "layers: no ninja build in '$build': build first (make build)"
  exit 1
fi
build=$(cd "$build" && pwd -P)

targets=$(cd "$build" && ninja -t targets all)
deps=$(cd "$build" && ninja -t deps)

# Each record starts with a line "OBJECT: #deps N, deps mtime T (VALID)", then one indented line
# per file the compiler read, the source first. Object files are mapped to a layer by the folder of
# the target that builds them (engine/CMakeFiles/vantrelle_engine.dir/... is the engine's); files
# by their real path: the repository's layer folders, and the build tree's generated files by the
# folder they are generated for (moc files under <build>/window, <build>/generated/app/version.h).
awk -v root="$root" -v build="$build" -v layers="$layers" -v shared="$shared" '
function normal(path,    parts, n, i, out, k) {
  if (substr(path, 1, 1) != "/") path = build "/" path
  n = split(path, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k > 0) k--; continue }
    out[++k] = parts[i]
  }
  path = ""
  for (i = 1; i <= k; i++) path = path "/" out[i]
  return path
}
function under(path, dir) { return index(path, dir "/") == 1 }
function objectLayer(object,    first) {
  if (object !~ /^[^\/]+\/CMakeFiles\/[^\/]+\.dir\//) return ""
  first = substr(object, 1, index(object, "/") - 1)
  return (first in rank) ? first : ""
}
# The layer of a file: a layer name, "shared", "outside" (ours but in no layer), or "" (system).
function fileLayer(path,    rel, first) {
  if (under(path, build)) {
    rel = substr(path, length(build) + 2)
    if (rel ~ /^generated\//) rel = substr(rel, 11)
  } else if (under(path, root)) {
    rel = substr(path, length(root) + 2)
  } else {
    return ""
  }
  first = substr(rel, 1, index(rel, "/") - 1)
  if (first in rank) return first
  if (first in common) return "shared"
  return "outside"
}
function shown(path) {
  if (under(path, build)) return "<build>/" substr(path, length(build) + 2)
  if (under(path, root)) return substr(path, length(root) + 2)
  return path
}
BEGIN {
  n = split(layers, names, " ")
  for (i = 1; i <= n; i++) rank[names[i]] = i
  split(shared, s, " "); for (i in s) common[s[i]] = 1
}
FNR == 1 { file++ }
# First input: the build graph; every object file of a layer must have a fresh record.
file == 1 {
  if (match($0, /\.o: /)) {
    object = substr($0, 1, RSTART + 1)
    if (objectLayer(object) != "") expected[object] = 1
  }
  next
}
/^[^ ]/ {
  object = $1; sub(/:$/, "", object)
  layer = objectLayer(object); source = ""
  if (layer == "") next
  seen[object] = 1
  if ($NF != "(VALID)") { printf "layers: the record of %s is %s: build again\n", object, $NF; bad = 1 }
  next
}
/^    / && layer != "" {
  path = normal(substr($0, 5))
  if (source == "") source = shown(path)
  if (match(path, /\/QtCore\/[^\/]+$/)) qt[substr(path, 1, RSTART - 1)] = 1
  if (layer == "engine") engineDeps[++engineCount] = source "\t" path
  used = fileLayer(path)
  if (used == "outside") {
    message = sprintf("layers: %s (%s) uses %s, which belongs to no layer", source, layer, shown(path))
  } else if (used in rank && rank[used] > rank[layer]) {
    message = sprintf("layers: %s (%s) uses %s, a layer above", source, layer, shown(path))
  } else {
    next
  }
  if (!(message in printed)) { print message; printed[message] = 1 }
  bad = 1
}
END {
  for (object in expected) {
    if (!(object in seen)) { printf "layers: no include record for %s: build first\n", object; bad = 1; missing = 1 }
  }
  # The Qt include folder is the one that holds QtCore; any Qt header lies under it.
  for (i = 1; i <= engineCount; i++) {
    split(engineDeps[i], pair, "\t")
    for (dir in qt) {
      if (under(pair[2], dir) && !((pair[1], dir) in told)) {
        printf "layers: %s (engine) uses Qt: %s\n", pair[1], pair[2]
        told[pair[1], dir] = 1; bad = 1
      }
    }
  }
  if (length(seen) == 0 && !missing) { print "layers: no object file of a layer was built"; bad = 1 }
  if (!bad) printf "layers: every include points down (%s), %d object files read\n", layers, length(seen)
  exit bad
}
' <(printf '%s\n' "$targets") <(printf '%s\n' "$deps")
