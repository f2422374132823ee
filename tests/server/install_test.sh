#!/usr/bin/env bash
# Install into folders of the test's own (with --configure on a firebird.conf of its own), start a
# real SuperServer on a loopback port that loads both modules from there, and through TCP: declare,
# run every catalog example (as SYSDBA and as a user of the server's own), upgrade, see drop.sql
# keep a function a view depends on, drop everything, upgrade an empty database and call every
# example as that user again; create the UDR routines in another database and run their examples;
# uninstall, and the firebird.conf is byte for byte what it was.
#   install_test.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$build/server-test
rm -rf "$work"
mkdir -p "$work"
root=$work/root
cleanup() { "$here/tests/server/superserver.sh" stop "$root"; }
trap cleanup EXIT

# A firebird.conf as Debian's, with UDFs allowed in two folders already.
conf=$work/firebird.conf
sed 's|^UdfAccess = None$|UdfAccess = Restrict UDF;/opt/company_udfs|' /etc/firebird/3.0/firebird.conf > "$conf"
cp -p "$conf" "$work/firebird.conf.original"
dirs=(--firebird 3 --udf-dir "$work/udf" --udr-dir "$work/udr" --share-dir "$work/share" --conf "$conf")
VEXAL_BUILD=$build "$here/vexal" install "${dirs[@]}" --configure >/dev/null
test -f "$work/udf/vexal.so" && test -f "$work/udr/libvexal_udr.so" && test -f "$work/udr/create_udr.sql" &&
    test -f "$work/share/sql/declare.sql"
grep -q "^UdfAccess = Restrict UDF;/opt/company_udfs;$work/udf\$" "$conf" ||
    { echo "UdfAccess after --configure: $(grep '^UdfAccess' "$conf")"; exit 1; }
# Installing again keeps the first backup.
VEXAL_BUILD=$build "$here/vexal" install "${dirs[@]}" --configure >/dev/null
cmp -s "$conf.before-vexal" "$work/firebird.conf.original" || { echo "a second install changed the backup"; exit 1; }

port=$("$here/tests/server/superserver.sh" port)
VEXAL_UDR_DIR=$work/udr "$here/tests/server/superserver.sh" start "$root" "$work/udf" "$port"

export ISC_USER=SYSDBA ISC_PASSWORD
ISC_PASSWORD=$(cat "$root/password")
db=127.0.0.1/$port:$work/test.fdb
tcp() { isql-fb -q "$@" "$db"; }
count() { echo "SET LIST ON; SELECT COUNT(*) AS n FROM rdb\$functions WHERE rdb\$module_name = 'vexal';" | tcp | awk '/^N /{print $2}'; }

echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql-fb -q
tcp -b -i "$work/share/sql/declare.sql"
declared=$(grep -c '^DECLARE EXTERNAL FUNCTION' "$work/share/sql/declare.sql")
[ "$(count)" = "$declared" ] || { echo "declared $(count) of $declared"; exit 1; }

tcp -i "$here/sql/examples.sql" > "$work/examples.out" 2>&1 || true
"$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$work/examples.out"

# A user other than SYSDBA, created in the server's security database, calls every function:
# declare.sql and upgrade.sql grant EXECUTE to PUBLIC.
tester_password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
echo "CREATE USER vexal_tester PASSWORD '$tester_password'; COMMIT;" | tcp -b
as_tester() {
    ISC_USER=VEXAL_TESTER ISC_PASSWORD=$tester_password isql-fb -q -i "$here/sql/examples.sql" "$db" > "$work/$1.out" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$work/$1.out" ||
        { echo "a user other than SYSDBA cannot call every function after $1"; exit 1; }
}
as_tester declare.sql

# Upgrading a current database changes nothing; a database without vexal gets everything.
tcp -b -i "$work/share/sql/upgrade.sql" > "$work/upgrade.out"
grep -q "upgrade.sql: 0 declared, 0 re-pointed, 0 descriptions updated, $declared were here already, 0 left alone" \
    "$work/upgrade.out" || { echo "upgrade.sql changed a current database"; cat "$work/upgrade.out"; exit 1; }
[ "$(count)" = "$declared" ]

# drop.sql keeps a function that something depends on, says so, and drops the rest.
echo "CREATE VIEW v_days AS SELECT dtime(CURRENT_DATE) AS d FROM rdb\$database; COMMIT;" | tcp -b
tcp -b -i "$work/share/sql/drop.sql" > "$work/drop.out"
grep -q '^NOT DROPPED dtime: in use by V_DAYS' "$work/drop.out" ||
    { echo "drop.sql did not keep a function in use"; cat "$work/drop.out"; exit 1; }
[ "$(count)" = 1 ]
echo "SET LIST ON; SELECT d > 0 AS ok FROM v_days;" | tcp | grep -c '<true>' >/dev/null
echo "DROP VIEW v_days; COMMIT;" | tcp -b
tcp -b -i "$work/share/sql/drop.sql" >/dev/null
[ "$(count)" = 0 ] || { echo "$(count) functions left after drop.sql"; exit 1; }
tcp -b -i "$work/share/sql/upgrade.sql" >/dev/null
[ "$(count)" = "$declared" ]
as_tester upgrade.sql
tcp -b -i "$work/share/sql/drop.sql"

# The UDR module as installed, loaded by the server from the installed folder.
db=127.0.0.1/$port:$work/udr.fdb
echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql-fb -q
tcp -b -i "$work/udr/create_udr.sql"
created=$(grep -c 'ENGINE UDR' "$work/udr/create_udr.sql")
tcp -i "$here/sql/examples_udr.sql" > "$work/examples_udr.out" 2>&1 || true
"$here/tests/sql/compare_examples.sh" "$here/sql/examples_udr.sql" "$work/examples_udr.out"

cleanup
trap - EXIT
VEXAL_BUILD=$build "$here/vexal" uninstall --share-dir "$work/share" >/dev/null
[ ! -e "$work/udf" ] && [ ! -e "$work/udr" ] && [ ! -e "$work/share" ]
cmp "$conf" "$work/firebird.conf.original" && [ ! -e "$conf.before-vexal" ] ||
    { echo "firebird.conf not restored: $(diff "$work/firebird.conf.original" "$conf")"; exit 1; }
echo "installed, declared $declared functions through TCP, called them as SYSDBA and as another user," \
     "upgraded, dropped, created $created UDR routines and ran their examples, uninstalled; firebird.conf as it was"
