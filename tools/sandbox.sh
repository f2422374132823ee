#!/usr/bin/env bash
# A private embedded Firebird: no daemon, no change to the machine's own configuration.
#   tools/sandbox.sh root <root> <folder of vexal.so>   make (or refresh) the private root; with
#                   VEXAL_UDR_DIR set, its UDR engine loads modules (libvexal_udr.so) from there
#   tools/sandbox.sh db <root> <database> <charset>       create a database with every function declared
#   tools/sandbox.sh isql <root> <database> [isql args]   run isql-fb embedded on it
set -euo pipefail
FB=/usr/lib/x86_64-linux-gnu/firebird/3.0
here=$(cd "$(dirname "$0")/.." && pwd)

make_root() {
    local root=$1 udf
    udf=$(cd "$2" && pwd)
    mkdir -p "$root/intl" "$root/tmp"
    for x in plugins lib firebird.msg plugins.conf; do ln -sfn "$FB/$x" "$root/$x"; done
    if [ -n "${VEXAL_UDR_DIR:-}" ]; then
        rm -f "$root/plugins.conf"
        cat > "$root/plugins.conf" <<CONF
Plugin = UDR {
	Module = \$(dir_plugins)/udr_engine
	Config = UDR_config
}
Config = UDR_config {
	path = $(cd "$VEXAL_UDR_DIR" && pwd)
}
CONF
    fi
    # Through a symlinked intl only NONE, OCTETS, ASCII and UTF8 load: copy the files.
    cp -fL "$FB/intl/libfbintl.so" "$FB/intl/fbintl.conf" "$root/intl/"
    cat > "$root/firebird.conf" <<CONF
UdfAccess = Restrict $udf
ServerMode = SuperClassic
Providers = Engine12
TempDirectories = $root/tmp
BugcheckAbort = ${VEXAL_BUGCHECK_ABORT:-0}
CONF
}

isql() {
    local root=$1 db=$2
    shift 2
    # TMP: the UUID generator keeps its state file in the sandbox, not in the machine's /tmp.
    FIREBIRD=$(cd "$root" && pwd) FIREBIRD_LOCK="$root/lock" TMP="$(cd "$root" && pwd)/tmp" ISC_USER=SYSDBA \
        isql-fb -q "$@" "$db"
}

make_db() {
    local root=$1 db=$2 cs=$3
    rm -f "$db"
    printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET %s;\n" "$db" "$cs" |
        FIREBIRD=$(cd "$root" && pwd) FIREBIRD_LOCK="$root/lock" isql-fb -q
    isql "$root" "$db" -b -i "$here/sql/declare.sql"
}

case "${1:-}" in
root) make_root "$2" "$3" ;;
db) make_db "$2" "$3" "$4" ;;
isql) shift; isql "$@" ;;
*) echo "usage: $0 root|db|isql ..." >&2; exit 2 ;;
esac
