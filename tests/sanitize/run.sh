#!/usr/bin/env bash
# The engine tests (the random-play test among them) built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build directory of their own; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${SANITIZE_BUILD:-build-sanitize}
JOBS=${JOBS:-4}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTRELLE_GUI=OFF -DVANTRELLE_TESTS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="-O1 $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
cd "$BUILD"
# Small quarantine and no fill of new blocks: the random play allocates a lot, and both only cost time.
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:max_malloc_fill_size=0:quarantine_size_mb=16 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$JOBS"
