#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the leaderboard server's tests and benchmark, from Debian's
# postgresql package.
#
#   scripts/pg_test_cluster.sh start DIR [--durable]   start one; DIR/conninfo says how to reach it
#   scripts/pg_test_cluster.sh stop DIR                stop it and remove its files
#
# The cluster lives in a fresh folder under the system's temporary folder (DIR only records where),
# listens on 127.0.0.1 on a free port and on a socket in that folder, and lets in only the role
# grim_test from loopback, without a password (it may create databases); its superuser is reached
# through the socket alone. initdb refuses to run as root, so as root the cluster runs as the
# postgres user (or, where that user is missing, a system user this script creates). Without
# --durable it trades crash safety for speed (fsync off), which is all a test needs; with it the
# cluster is crash-safe and, like the SQLite store's WAL at synchronous=NORMAL, may lose only the
# last moments' commits in a crash (synchronous_commit off), for the benchmark.
set -euo pipefail

usage() { echo "usage: $0 start DIR [--durable] | stop DIR" >&2; exit 2; }
[ $# -ge 2 ] || usage
cmd=$1
state=$2
durable=0
[ "${3:-}" = "--durable" ] && durable=1

bindir=${GRIM_PG_BINDIR:-}
if [ -z "$bindir" ]; then
  for v in 17 16 15 14 13; do
    if [ -x "/usr/lib/postgresql/$v/bin/initdb" ]; then bindir=/usr/lib/postgresql/$v/bin; break; fi
  done
fi
[ -n "$bindir" ] || { echo "pg_test_cluster: no PostgreSQL server binaries (install postgresql)" >&2; exit 1; }

# Who runs the server: ourselves, unless we are root.
owner=$(id -un)
as_owner() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  if ! id -u "$owner" >/dev/null 2>&1; then
    owner=grim-pgtest
    id -u "$owner" >/dev/null 2>&1 ||
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$owner"
  fi
  as_owner() { runuser -u "$owner" -- "$@"; }
fi

stop_cluster() {
  local data
  [ -f "$state/datadir" ] || return 0
  data=$(cat "$state/datadir")
  case "$data" in
    */grim-pg.*) ;;
    *) echo "pg_test_cluster: $state/datadir does not name one of ours: $data" >&2; return 1 ;;
  esac
  if [ -f "$data/db/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$data/db" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
    # pg_ctl gave up or was not allowed: end the postmaster by its own id.
    if [ -f "$data/db/postmaster.pid" ]; then
      pid=$(head -n 1 "$data/db/postmaster.pid" 2>/dev/null || true)
      [[ "$pid" =~ ^[0-9]+$ ]] && kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -rf "$data"
  rm -f "$state/datadir" "$state/conninfo" "$state/port" "$state/admin"
}

start_failed() {
  [ "${started_ok:-1}" -eq 1 ] && return
  echo "pg_test_cluster: start failed; removing the cluster" >&2
  [ -f "$data/log" ] && tail -n 20 "$data/log" >&2
  stop_cluster
}

port_busy() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

start_cluster() {
  mkdir -p "$state"
  stop_cluster  # what an interrupted earlier run left behind
  local base=${TMPDIR:-/tmp}
  as_owner test -x "$base" || base=/tmp  # a TMPDIR the server's user cannot enter
  data=$(mktemp -d "$base/grim-pg.XXXXXX")
  echo "$data" >"$state/datadir"
  chmod 700 "$data"
  [ "$owner" = "$(id -un)" ] || chown "$owner" "$data"
  started_ok=0
  trap 'start_failed' EXIT

  as_owner "$bindir/initdb" -D "$data/db" -U "$owner" --auth=reject --no-instructions \
    --encoding=UTF8 --locale=C -N >"$data/initdb.log" 2>&1 ||
    { cat "$data/initdb.log" >&2; false; }

  # Only the test role over loopback, only the superuser over the socket.
  as_owner tee "$data/db/pg_hba.conf" >/dev/null <<EOF
local all $owner peer
host all grim_test 127.0.0.1/32 trust
EOF
  {
    echo "listen_addresses = '127.0.0.1'"
    echo "unix_socket_directories = '$data'"
    echo "max_connections = 200"
    echo "shared_buffers = 128MB"
    echo "synchronous_commit = off"
    if [ "$durable" -eq 0 ]; then
      echo "fsync = off"
      echo "full_page_writes = off"
    fi
  } | as_owner tee -a "$data/db/postgresql.conf" >/dev/null

  local port started=0
  for _ in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    port_busy "$port" && continue
    if as_owner "$bindir/pg_ctl" -D "$data/db" -l "$data/log" -o "-p $port" -w -t 60 start >/dev/null 2>&1; then
      started=1
      break
    fi
    # Taken between the look and the start: try another, anything else is fatal.
    grep -q "could not bind\|Address already in use" "$data/log" 2>/dev/null || break
  done
  [ "$started" -eq 1 ] || { echo "pg_test_cluster: the server did not start" >&2; false; }

  as_owner "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$data" -p "$port" -U "$owner" -d postgres \
    -c "CREATE ROLE grim_test LOGIN CREATEDB" -c "CREATE DATABASE grim_test OWNER grim_test" >/dev/null
  started_ok=1
  trap - EXIT
  echo "$port" >"$state/port"
  echo "host=127.0.0.1 port=$port user=grim_test dbname=grim_test" >"$state/conninfo"
  echo "pg_test_cluster: PostgreSQL on 127.0.0.1:$port as $owner, files in $data"
}

case "$cmd" in
  start) start_cluster ;;
  stop) stop_cluster ;;
  *) usage ;;
esac
