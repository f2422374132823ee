#!/usr/bin/env bash
# A real Firebird 3 SuperServer of the tests' own: private root, own security database with a
# password made up for this run, listening on a loopback port only.
#   superserver.sh start <root> <udf folder> <port>   prints nothing; the password is in <root>/password;
#                   with VEXAL_UDR_DIR set, its UDR engine loads modules from there
#   superserver.sh stop <root>
#   superserver.sh prepare <root> <udf folder> <port> <mode>   only the root, for a server of that
#                                                     ServerMode (tests/server/classic.sh)
set -euo pipefail
FB=/usr/lib/x86_64-linux-gnu/firebird/3.0

prepare() {
    local root=$1 udf port=$3 mode=$4
    udf=$(cd "$2" && pwd)
    mkdir -p "$root/intl" "$root/tmp"
    root=$(cd "$root" && pwd)
    for x in plugins lib firebird.msg plugins.conf; do ln -sfn "$FB/$x" "$root/$x"; done
    if [ -n "${VEXAL_UDR_DIR:-}" ]; then
        rm -f "$root/plugins.conf"
        printf 'Plugin = UDR {\n\tModule = $(dir_plugins)/udr_engine\n\tConfig = UDR_config\n}\nConfig = UDR_config {\n\tpath = %s\n}\n' \
            "$(cd "$VEXAL_UDR_DIR" && pwd)" > "$root/plugins.conf"
    fi
    cp -fL "$FB/intl/libfbintl.so" "$FB/intl/fbintl.conf" "$root/intl/"
    cp -f /var/lib/firebird/3.0/system/security3.fdb "$root/security3.fdb"
    chmod 600 "$root/security3.fdb"
    cat > "$root/firebird.conf" <<CONF
UdfAccess = Restrict $udf
ServerMode = $mode
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
TempDirectories = $root/tmp
CONF
    local password
    password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
    umask 077
    printf '%s' "$password" > "$root/password"
    # Set SYSDBA's password in the private security database, embedded, before the server runs.
    printf "CREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$password" |
        FIREBIRD=$root FIREBIRD_LOCK=$root/lock isql-fb -q -user SYSDBA "$root/security3.fdb"
}

start() {
    local root=$1 port=$3
    prepare "$@" Super
    root=$(cd "$root" && pwd)
    # TMP: the UUID generator keeps its state file in the private root, not in the machine's /tmp.
    FIREBIRD=$root FIREBIRD_LOCK=$root/lock TMP=$root/tmp /usr/sbin/firebird > "$root/server.log" 2>&1 &
    echo $! > "$root/server.pid"
    for _ in $(seq 50); do
        (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null && return 0
        sleep 0.1
    done
    echo "the server did not start; its log:" >&2
    cat "$root/server.log" >&2
    return 1
}

stop() {
    local root=$1
    [ -f "$root/server.pid" ] || return 0
    kill "$(cat "$root/server.pid")" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$(cat "$root/server.pid")" 2>/dev/null || break; sleep 0.1; done
    rm -f "$root/server.pid"
}

# A loopback port nothing listens on.
free_port() {
    local p
    for p in $(shuf -i 20000-40000 -n 20); do
        if ! (exec 3<>/dev/tcp/127.0.0.1/"$p") 2>/dev/null; then echo "$p"; return 0; fi
    done
    echo "no free loopback port found" >&2
    return 1
}

case "${1:-}" in
port) free_port ;;
start) start "$2" "$3" "$4" ;;
prepare) prepare "$2" "$3" "$4" "$5" ;;
stop) stop "$2" ;;
*) echo "usage: $0 port | start <root> <udf folder> <port> | stop <root> | prepare <root> <udf folder> <port> <mode>" >&2; exit 2 ;;
esac
