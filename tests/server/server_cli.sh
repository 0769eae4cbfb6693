#!/bin/bash
# grimstake-leaderboard from the command line: --help, a refused flag (one line, exit 2), a
# store address whose password never reaches the output, and a start that logs one line,
# answers, and stops cleanly on SIGTERM and on SIGINT. Usage: server_cli.sh SERVER DIR
set -u
SERVER=$1
DIR=$2
rm -rf "$DIR" && mkdir -p "$DIR" && cd "$DIR" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

"$SERVER" --help > help.txt 2>&1 || fail "--help exits with $?"
for word in --listen --port --store --threads --max-body --token-rate --race-floor postgresql://; do
    grep -q -- "$word" help.txt || fail "--help does not mention $word"
done

"$SERVER" --port 80x > out.txt 2> err.txt
rc=$?
[ "$rc" -eq 2 ] || fail "a bad port exits with $rc, not 2"
[ "$(wc -l < err.txt)" -eq 1 ] || fail "a bad port gives $(wc -l < err.txt) lines: $(cat err.txt)"
[ ! -s out.txt ] || fail "a refusal writes to stdout"

"$SERVER" --port 0 --store 'postgresql://lb:s3cret@127.0.0.1:1/scores?password=s3cret' > out.txt 2>&1
rc=$?
[ "$rc" -eq 1 ] || fail "an unreachable PostgreSQL store exits with $rc, not 1"
if grep -q s3cret out.txt; then fail "the password was shown: $(cat out.txt)"; fi

# Starts, answers, stops on the given signal with exit code 0.
serve_and_stop() {
    local signal=$1
    rm -f log.txt
    "$SERVER" --port 0 --store "sqlite:$DIR/lb.sqlite" > log.txt 2>&1 &
    local pid=$!
    local port=""
    for _ in $(seq 100); do
        port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\), store sqlite:.*lb\.sqlite.*|\1|p' log.txt)
        [ -n "$port" ] && break
        sleep 0.1
    done
    [ -n "$port" ] || { kill -KILL "$pid"; fail "no start line: $(cat log.txt)"; }
    [ "$(wc -l < log.txt)" -eq 1 ] || { kill -KILL "$pid"; fail "more than one line at start: $(cat log.txt)"; }
    exec 3<> "/dev/tcp/127.0.0.1/$port" || { kill -KILL "$pid"; fail "cannot connect to port $port"; }
    printf 'GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
    local answer
    answer=$(cat <&3)
    exec 3<&-
    case "$answer" in
        *'{"ok":true}'*) ;;
        *) kill -KILL "$pid"; fail "health answered: $answer" ;;
    esac
    kill "-$signal" "$pid"
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] || fail "SIG$signal: exit $rc: $(cat log.txt)"
    grep -q "stopped" log.txt || fail "SIG$signal: no stop line: $(cat log.txt)"
}
serve_and_stop TERM
serve_and_stop INT
[ -s lb.sqlite ] || fail "no database file"
echo "ok"
