#!/usr/bin/env bash
# A real Firebird 4 SuperServer of the test's own (Debian 13's packages, tools/fb4.sh): a private
# root with its own security4.fdb, SYSDBA an Srp user with a password made for this run, listening
# on a loopback port only. Through TCP: declare the UDFs (UdfAccess = Restrict, the module in a
# folder of the test's) and run every example, create the UDR routines (the module in the root's
# plugins/udr) in a second database and run theirs.
#   fb4_server_test.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
fb4=$here/tools/fb4.sh
work=$build/fb4-server-test
rm -rf "$work"
mkdir -p "$work/udf"
root=$work/root
dist=$("$fb4" dist)
cp "$build/vexal.so" "$work/udf/"
VEXAL_FIREBIRD=4 VEXAL_UDR_DIR=$build "$here/tools/sandbox.sh" root "$root" "$work/udf"

port=$("$here/tests/server/superserver.sh" port)
cat > "$root/firebird.conf" <<CONF
UdfAccess = Restrict $work/udf
ServerMode = Super
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security4.fdb
TempDirectories = $root/tmp
CONF
fbisql() { "$fb4" run "$root" isql-fb -q "$@"; }

# The security database as Debian's postinst makes it, embedded, before the server runs.
echo "CREATE DATABASE '$root/security4.fdb';" | fbisql
fbisql -user SYSDBA -i "$dist/usr/share/firebird/4.0/security.sql" "$root/security4.fdb"
password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
printf "CREATE USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$password" |
    fbisql -user SYSDBA "$root/security4.fdb"
chmod 600 "$root/security4.fdb"

"$fb4" run "$root" firebird > "$root/server.log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
}
trap cleanup EXIT
for _ in $(seq 100); do
    (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
    echo "the Firebird 4 server did not start; its output and log:" >&2
    cat "$root/server.log" "$root"/*.log >&2 2>/dev/null || true
    exit 1
fi

export ISC_USER=SYSDBA ISC_PASSWORD=$password
tcp() { local db=$1; shift; fbisql "$@" "127.0.0.1/$port:$work/$db.fdb"; }

# Each module in a database of its own, since both declare the same names.
run_examples() {  # run_examples <database> <declarations> <examples>
    local db=$1 declare=$2 examples=$3
    echo "CREATE DATABASE '127.0.0.1/$port:$work/$db.fdb' DEFAULT CHARACTER SET UTF8;" | fbisql
    tcp "$db" -b -i "$declare"
    tcp "$db" -i "$examples" > "$work/$db.out" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$examples" "$work/$db.out"
    grep -c '^-- expect: ' "$examples" > "$work/$db.passed"
}
run_examples udf "$here/sql/declare.sql" "$here/sql/examples.sql"
run_examples udr "$here/sql/create_udr.sql" "$here/sql/examples_udr.sql"

# The calls came through TCP, authenticated by Srp and encrypted, from a Firebird 4 server.
how=$(printf "SET LIST ON;\nSELECT a.mon\$remote_protocol AS protocol, a.mon\$auth_method AS auth,
    rdb\$get_context('SYSTEM', 'WIRE_ENCRYPTED') AS wire_encrypted,
    rdb\$get_context('SYSTEM', 'ENGINE_VERSION') AS engine FROM mon\$attachments a
    WHERE a.mon\$attachment_id = CURRENT_CONNECTION;\n" | tcp udr)
echo "$how" | grep -q -E '^PROTOCOL +TCPv4' && echo "$how" | grep -q -E '^AUTH +Srp' &&
    echo "$how" | grep -q -E '^WIRE_ENCRYPTED +TRUE' && echo "$how" | grep -q -E '^ENGINE +4\.' || { echo "not a Firebird 4 Srp connection over TCP:"; echo "$how"; exit 1; }
echo "Firebird $(echo "$how" | awk '/^ENGINE/{print $2}') SuperServer on 127.0.0.1:$port, $(echo "$how" | awk '/^AUTH/{print $2}') over encrypted TCP:" \
     "$(cat "$work/udf.passed") UDF and $(cat "$work/udr.passed") UDR examples passed"
