#!/usr/bin/env bash
# A bounded fuzz run of the save text reader: builds the fuzzer with clang in build-fuzz/ and runs
# it for FUZZ_SECONDS (60 by default) on a copy of the seed corpus. Skips, without failing, when
# clang or its libFuzzer runtime is missing. A crash fails the run and leaves its input in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD_DIR=build-fuzz
SECONDS_TO_RUN="${FUZZ_SECONDS:-60}"
JOBS="${JOBS:-4}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ is not installed"
  exit 0
fi
probe_dir="$(mktemp -d)"
trap 'rm -rf "$probe_dir"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  > "$probe_dir/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1; then
  echo "fuzz: skipped: clang's libFuzzer runtime is missing (install libclang-rt-14-dev or the matching version)"
  exit 0
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVANTRELLE_GUI=OFF -DVANTRELLE_TESTS=OFF -DVANTRELLE_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="${WERROR:-OFF}" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target save_reader_fuzzer

# The fuzzer adds what it finds to the corpus it is given: keep the committed seeds untouched.
rm -rf "$BUILD_DIR/corpus" "$BUILD_DIR/artifacts"
mkdir -p "$BUILD_DIR/corpus" "$BUILD_DIR/artifacts"
cp tests/fuzz/corpus/* "$BUILD_DIR/corpus/"

echo "fuzz: running the save text reader fuzzer for ${SECONDS_TO_RUN}s (log: $BUILD_DIR/fuzz.log)"
status=0
"$BUILD_DIR/tests/fuzz/save_reader_fuzzer" "$BUILD_DIR/corpus" \
  -max_total_time="$SECONDS_TO_RUN" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$BUILD_DIR/artifacts/" -print_final_stats=1 > "$BUILD_DIR/fuzz.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$BUILD_DIR/fuzz.log"
  echo "fuzz: FAILED; the input that broke the reader is in $BUILD_DIR/artifacts/"
  exit "$status"
fi
grep -E '^(Done|stat::)' "$BUILD_DIR/fuzz.log" || true
echo "fuzz: passed"
