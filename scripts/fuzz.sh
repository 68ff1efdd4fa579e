#!/usr/bin/env bash
# Fuzzes the readers of outside input: builds the libFuzzer targets with clang
# in build-fuzz/ (or $BUILD_DIR), writes their seed inputs, then runs each
# fuzzer in turn for SECONDS seconds (default 60). A crash stops the script;
# libFuzzer leaves the input that caused it in <build>/fuzz/artifacts/.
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

# Memory. None of the readers allocates by a count it has not checked; what
# grows in a long run is AddressSanitizer's quarantine: freed blocks are held
# back (256 MB of them by default, more with their red zones) to catch uses
# after free. The layout and page-file fuzzers free tens of kilobytes per
# input, so they fill it: in two minutes the layout fuzzer grew to 490 MB and
# the page-file fuzzer to 369 MB, and both stayed near 85 MB with a 16 MB
# quarantine, which still catches a use of a block freed in the same input.
# -malloc_limit_mb fails any single allocation above 64 MB (a count trusted to
# size a buffer), -rss_limit_mb a run that grows past 512 MB in all (a leak).
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
artifacts="$build_dir/fuzz/artifacts"
mkdir -p "$artifacts"
for fuzzer in "${fuzzers[@]}"; do
  echo "== $fuzzer, $seconds s"
  options=(-max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=64 -print_final_stats=1
           -artifact_prefix="$artifacts/$fuzzer-")
  # A dictionary of the format's keywords, when the fuzzer has one.
  [ -f "fuzz/$fuzzer.dict" ] && options+=(-dict="fuzz/$fuzzer.dict")
  "$build_dir/fuzz/$fuzzer" "$build_dir/fuzz/corpus/$fuzzer" "${options[@]}"
done
