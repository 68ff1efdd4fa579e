#!/usr/bin/env bash
# Fuzzes the readers of the data files: builds the libFuzzer targets with
# clang in build-fuzz/ (or $BUILD_DIR), writes their seed inputs, then runs
# each fuzzer in turn for SECONDS seconds (default 60). A crash stops the
# script; libFuzzer leaves the input that caused it in the current folder.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
build_dir="${BUILD_DIR:-build-fuzz}"

scripts/install-deps.sh clang-14 libclang-rt-14-dev
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_BUILD_FUZZERS=ON -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCHMARKS=OFF >/dev/null

# The fuzzers are the targets fuzz/CMakeLists.txt adds with lumora_add_fuzzer.
mapfile -t fuzzers < <(sed -n 's/^lumora_add_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
cmake --build "$build_dir" --target "${fuzzers[@]}" fuzz_seeds

for fuzzer in "${fuzzers[@]}"; do
  echo "== $fuzzer, $seconds s"
  "$build_dir/fuzz/$fuzzer" "$build_dir/fuzz/corpus/$fuzzer" -max_total_time="$seconds" -print_final_stats=1
done
