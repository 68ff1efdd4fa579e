#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (a Debug build in build-asan/) and run with CTest, the viewer's flow tests
# included (their widgets on the offscreen platform) and the comment store
# against a PostgreSQL server of its own. Any report fails the test that made
# it: undefined behaviour stops the program, and a leak fails it at exit.
set -euo pipefail
cd "$(dirname "$0")/.."
# A report shows the call path that led to it.
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/test.sh -DLUMORA_SANITIZE=ON -DLUMORA_BUILD_BENCHMARKS=OFF
