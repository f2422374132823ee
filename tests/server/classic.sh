#!/usr/bin/env bash
# A real Firebird 3 Classic server of the tests' own: one server process per connection, each
# started by systemd-socket-activate on a loopback port, in a private root prepared as for the
# SuperServer (its own security database, a password made up for this run).
#   classic.sh start <root> <udf folder> <port> [TMP of the server processes (default <root>/tmp)]
#   classic.sh stop <root>     ends the activator and the server processes it started
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

start() {
    local root=$1 udf=$2 port=$3
    "$here/superserver.sh" prepare "$root" "$udf" "$port" Classic
    root=$(cd "$root" && pwd)
    local tmp=${4:-$root/tmp}
    systemd-socket-activate -l "127.0.0.1:$port" -a --inetd -E "FIREBIRD=$root" -E "FIREBIRD_LOCK=$root/lock" \
        -E "TMP=$tmp" -E "TEMP=$tmp" /usr/sbin/firebird > "$root/server.log" 2>&1 &
    echo $! > "$root/server.pid"
    for _ in $(seq 50); do
        grep -q "Listening on" "$root/server.log" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "the activator did not start; its log:" >&2
    cat "$root/server.log" >&2
    return 1
}

stop() {
    local root=$1 pid
    [ -f "$root/server.pid" ] || return 0
    pid=$(cat "$root/server.pid")
    local kids
    kids=$(ps -o pid= --ppid "$pid" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    # shellcheck disable=SC2086
    [ -z "$kids" ] || kill $kids 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$root/server.pid"
}

case "${1:-}" in
start) shift; start "$@" ;;
stop) stop "$2" ;;
*) echo "usage: $0 start <root> <udf folder> <port> [tmp] | stop <root>" >&2; exit 2 ;;
esac
