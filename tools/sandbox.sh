#!/usr/bin/env bash
# A private embedded Firebird: no daemon, no change to the machine's own configuration.
#   tools/sandbox.sh root <root> <folder of vexal.so>   make (or refresh) the private root; with
#                   VEXAL_UDR_DIR set, its UDR engine loads modules (libvexal_udr.so) from there
#   tools/sandbox.sh create <root> <database> <charset>   create an empty database
#   tools/sandbox.sh db <root> <database> <charset>       create a database with every function declared
#   tools/sandbox.sh isql <root> <database> [isql args]   run isql-fb embedded on it
# VEXAL_FIREBIRD=4 makes and runs a Firebird 4 root from Debian 13's packages (tools/fb4.sh);
# the default is the machine's Firebird 3.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
version=${VEXAL_FIREBIRD:-3}
case "$version" in
3) FB=/usr/lib/x86_64-linux-gnu/firebird/3.0 engine=Engine12 ;;
4) FB=$("$here/tools/fb4.sh" dist)/usr/lib/x86_64-linux-gnu/firebird/4.0 engine=Engine13 ;;
*) echo "$0: no sandbox for Firebird $version (3 or 4)" >&2; exit 2 ;;
esac

udr_conf() {  # the UDR engine, loading modules from $1
    cat <<CONF
Plugin = UDR {
	Module = \$(dir_plugins)/udr_engine
	Config = UDR_config
}
Config = UDR_config {
	path = $1
}
CONF
}

make_root() {
    local root=$1 udf
    udf=$(cd "$2" && pwd)
    mkdir -p "$root/intl" "$root/tmp"
    if [ "$version" = 3 ]; then
        for x in plugins lib firebird.msg plugins.conf; do ln -sfn "$FB/$x" "$root/$x"; done
        if [ -n "${VEXAL_UDR_DIR:-}" ]; then
            rm -f "$root/plugins.conf"
            udr_conf "$(cd "$VEXAL_UDR_DIR" && pwd)" > "$root/plugins.conf"
        fi
    else
        # Firebird 4 refuses a plugin or UDR module loaded through a link ("Actual module name
        # does not match requested"): the root has copies, and a plugins/udr of its own that
        # holds a copy of VEXAL_UDR_DIR's libvexal_udr.so (none of the packaged UDR modules).
        rm -rf "$root/plugins"
        mkdir -p "$root/plugins/udr"
        cp -fL "$FB"/plugins/*.so "$root/plugins/"
        [ -z "${VEXAL_UDR_DIR:-}" ] || cp -f "$VEXAL_UDR_DIR/libvexal_udr.so" "$root/plugins/udr/"
        for x in lib firebird.msg; do ln -sfn "$FB/$x" "$root/$x"; done
        rm -f "$root/plugins.conf"
        udr_conf "\$(dir_plugins)/udr" > "$root/plugins.conf"
    fi
    # Through a symlinked intl only NONE, OCTETS, ASCII and UTF8 load: copy the files.
    cp -fL "$FB/intl/libfbintl.so" "$FB/intl/fbintl.conf" "$root/intl/"
    cat > "$root/firebird.conf" <<CONF
UdfAccess = Restrict $udf
ServerMode = SuperClassic
Providers = $engine
TempDirectories = $root/tmp
BugcheckAbort = ${VEXAL_BUGCHECK_ABORT:-0}
CONF
}

# isql-fb of the root's version, embedded. TMP: the UUID generator keeps its state file in the
# sandbox, not in the machine's /tmp.
fbisql() {
    local root
    root=$(cd "$1" && pwd)
    shift
    if [ "$version" = 3 ]; then
        FIREBIRD=$root FIREBIRD_LOCK=$root/lock TMP=$root/tmp ISC_USER=SYSDBA isql-fb -q "$@"
    else
        ISC_USER=SYSDBA "$here/tools/fb4.sh" run "$root" isql-fb -q "$@"
    fi
}

isql() {
    local root=$1 db=$2
    shift 2
    fbisql "$root" "$@" "$db"
}

create_db() {
    local root=$1 db=$2 cs=$3
    rm -f "$db"
    printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET %s;\n" "$db" "$cs" | fbisql "$root"
}

make_db() {
    create_db "$@"
    isql "$1" "$2" -b -i "$here/sql/declare.sql"
}

case "${1:-}" in
root) make_root "$2" "$3" ;;
create) create_db "$2" "$3" "$4" ;;
db) make_db "$2" "$3" "$4" ;;
isql) shift; isql "$@" ;;
*) echo "usage: $0 root|create|db|isql ..." >&2; exit 2 ;;
esac
