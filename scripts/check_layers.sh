#!/usr/bin/env bash
# The layers run one way: a folder may include only its own headers and those of the folders
# below it. Prints every include that points up (or Qt in the engine) and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(engine platform about window app)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done; echo -1; }

bad=0
for folder in "${layers[@]}"; do
  own=$(rank "$folder")
  while IFS=: read -r file line target; do
    used=$(rank "${target%%/*}")
    if [ "$used" -gt "$own" ]; then
      echo "layers: $file:$line includes $target, a layer above $folder"
      bad=1
    fi
  done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$folder" --include='*.h' --include='*.cpp' --include='*.in' |
           sed -E 's/#include "([^"]+)"/\1/')
done
if grep -rnE '^#include <Q' engine; then
  echo "layers: the engine includes Qt"
  bad=1
fi
[ "$bad" -eq 0 ] && echo "layers: every include points down (${layers[*]})"
exit "$bad"
