#!/usr/bin/env bash
# Runs a command (the tests) beside a PostgreSQL server of its own: a new
# cluster in a temporary folder, listening on 127.0.0.1 on a free port, with
# trust authentication on loopback only. The command gets the connection in
# LUMORA_TEST_PG ("host=.. port=.. dbname=.. user=.."); the server is stopped
# and its folder removed when the command ends, however it ends.
# When the server cannot start, the command still runs, with the reason in
# LUMORA_TEST_PG_PROBLEM, and the tests that need the server say they skip.
# Usage: scripts/test-postgres.sh COMMAND [ARGS...]
set -euo pipefail

problem=""
bindir=""
for candidate in "$(pg_config --bindir 2>/dev/null || true)" $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  if [ -n "$candidate" ] && [ -x "$candidate/initdb" ] && [ -x "$candidate/pg_ctl" ]; then
    bindir="$candidate"
    break
  fi
done
[ -z "$bindir" ] && problem="initdb and pg_ctl were not found (package postgresql)"

workdir=""
as_owner=()
stop_server() {
  if [ -n "$workdir" ] && [ -d "$workdir" ]; then
    "${as_owner[@]}" "$bindir/pg_ctl" -D "$workdir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$workdir"
  fi
}
trap stop_server EXIT

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' 2>/dev/null \
    || echo $((20000 + RANDOM % 20000))
}

start_server() {
  workdir="$(mktemp -d -t lumora-pg.XXXXXX)"
  # PostgreSQL refuses to run as root: the cluster then belongs to "postgres".
  if [ "$(id -u)" -eq 0 ]; then
    if ! id postgres >/dev/null 2>&1; then
      problem="running as root and there is no \"postgres\" user to run the server"
      return 1
    fi
    chown postgres: "$workdir"
    chmod 700 "$workdir"
    as_owner=(runuser -u postgres --)
  fi
  if ! "${as_owner[@]}" "$bindir/initdb" -D "$workdir/data" -U lumora -A trust -E UTF8 --locale=C.UTF-8 \
         >"$workdir/initdb.log" 2>&1; then
    problem="initdb failed: $(tail -n 1 "$workdir/initdb.log")"
    return 1
  fi
  local port
  for _ in 1 2 3; do
    port="$(free_port)"
    if "${as_owner[@]}" "$bindir/pg_ctl" -D "$workdir/data" -l "$workdir/server.log" -w -t 30 \
         -o "-c listen_addresses=127.0.0.1 -p $port -k $workdir -c fsync=off" start >/dev/null 2>&1; then
      if "$bindir/createdb" -h 127.0.0.1 -p "$port" -U lumora lumora_test 2>"$workdir/createdb.log"; then
        export LUMORA_TEST_PG="host=127.0.0.1 port=$port dbname=lumora_test user=lumora"
        return 0
      fi
      problem="createdb failed: $(tail -n 1 "$workdir/createdb.log")"
      return 1
    fi
  done
  problem="the server did not start: $(tail -n 1 "$workdir/server.log" 2>/dev/null)"
  return 1
}

if [ -z "$problem" ] && ! start_server; then
  :
fi
if [ -n "$problem" ]; then
  echo "PostgreSQL tests will be skipped: $problem" >&2
  export LUMORA_TEST_PG_PROBLEM="$problem"
  unset LUMORA_TEST_PG
else
  echo "PostgreSQL test server: $LUMORA_TEST_PG" >&2
fi

status=0
"$@" || status=$?
exit "$status"
