#!/usr/bin/env bash
# Runs a command (the tests) beside a PulseAudio server of its own with a null
# sink, so that the recitation's tests play through the real audio engine on a
# machine without a sound card or desktop session. The server lives in a
# temporary runtime folder (XDG_RUNTIME_DIR) and is stopped when the command
# ends, however it ends. When no server can start, the command still runs, and
# the tests that need to hear a recording say they skip.
# Usage: scripts/test-audio.sh COMMAND [ARGS...]
set -euo pipefail

runtime="$(mktemp -d)"
chmod 700 "$runtime"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

if command -v pulseaudio >/dev/null 2>&1; then
  export XDG_RUNTIME_DIR="$runtime" HOME="${HOME:-$runtime}"
  # No autospawn, no idle exit, a null sink as the only output.
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --system=false \
    --disable-shm=true -n --load="module-native-protocol-unix" --load="module-null-sink" \
    >"$runtime/pulseaudio.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1; then
    echo "test-audio: PulseAudio did not start; the tests that play sound will skip" >&2
    sed -n '1,5p' "$runtime/pulseaudio.log" >&2 || true
    kill "$server_pid" 2>/dev/null || true
    server_pid=""
  fi
else
  echo "test-audio: pulseaudio is not installed; the tests that play sound will skip" >&2
fi

"$@"
