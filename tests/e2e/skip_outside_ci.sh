#!/usr/bin/env bash
# Without Xvfb and xdotool the end-to-end test skips (exit 77) on a developer's machine, but fails
# under CI=true, where CTest would count the skip as passed.
set -u
e2e="$(dirname "$0")/run_e2e.sh"
bash=$(command -v bash)
failures=0
for c in "CI=true 1" "CI=false 77" "CI= 77" "CI=1 77"; do
  read -r setting want <<<"$c"
  env -i PATH=/nonexistent "$setting" "$bash" "$e2e" program send_close >/dev/null
  got=$?
  if [ "$got" -eq "$want" ]; then
    echo "ok: $setting, no X tools -> exit $got"
  else
    echo "WRONG: $setting, no X tools -> exit $got, expected $want"
    failures=$((failures + 1))
  fi
done
exit "$failures"
