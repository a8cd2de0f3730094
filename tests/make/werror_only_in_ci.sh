#!/usr/bin/env bash
# Warnings fail the build only under CI=true: CI=false, another value or none leaves them warnings,
# and WERROR set by hand wins. Asks make what it would run (make -n runs nothing).
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
failures=0
check() {  # WANT, then the environment make runs in, as a CI service sets it
  local want=$1 got
  shift
  got=$(env -u CI -u WERROR "$@" make -s -n -C "$root" build | grep -o 'WARNING_AS_ERROR=[A-Z]*' | head -1)
  if [ "$got" = "WARNING_AS_ERROR=$want" ]; then
    echo "ok: $* make build -> $want"
  else
    echo "WRONG: $* make build -> '${got#*=}', expected $want"
    failures=$((failures + 1))
  fi
}
check ON CI=true
check OFF CI=false
check OFF CI=1
check OFF
check ON CI=false WERROR=ON
exit "$failures"
