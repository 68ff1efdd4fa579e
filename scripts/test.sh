#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
# The comment store's tests also run against a PostgreSQL server of their own,
# and the recitation's tests play through a PulseAudio server with a null sink.
scripts/test-postgres.sh scripts/test-audio.sh ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
