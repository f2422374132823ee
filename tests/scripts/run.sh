#!/usr/bin/env bash
# declare.sql, upgrade.sql and drop.sql through a real embedded engine, in a database that already
# holds ib_udf's and fbudf's own declarations (Firebird's packaged scripts) and functions of our
# names that are not ours (foreign.sql): declare, upgrade twice, drop twice, upgrade again. Every
# function that is not ours keeps its module, entry point, arguments, privileges and answers; each
# is named in the scripts' output; ours are declared exactly as in a fresh database; the second
# runs print no error and change nothing. Then a user other than SYSDBA calls every catalog example
# after declare.sql and after upgrade.sql, and the README's grant-to-a-role recipe works.
#   run.sh <folder of vexal.so> <work dir> <charset> <version>
# VEXAL_FIREBIRD=4: on Firebird 4 (tools/sandbox.sh), with the same ib_udf and fbudf of Firebird 3.
set -Eeuo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
t=$here/tests/scripts
lib=$1 cs=$3 version=$4
mkdir -p "$2/$cs"
work=$(cd "$2/$cs" && pwd)
# Firebird's packaged ib_udf and fbudf (Firebird 4's packages have none; it loads these as well).
FB_UDF=/usr/lib/x86_64-linux-gnu/firebird/3.0/UDF
root=$work/root
trap 'echo "FAILED in a $cs database at line $LINENO of $0" >&2' ERR

# The UDR engine too: a database of vexal's UDR routines is one more that upgrade.sql must leave alone.
VEXAL_UDR_DIR=$lib "$here/tools/sandbox.sh" root "$root" "$lib"
# ib_udf and fbudf load from their own folder, beside ours.
sed -i "s#^UdfAccess = .*#&;$FB_UDF#" "$root/firebird.conf"

# isql, embedded, as the user named.
as() {
    local user=$1 db=$2
    shift 2
    if [ "${VEXAL_FIREBIRD:-3}" = 3 ]; then
        FIREBIRD=$root FIREBIRD_LOCK=$root/lock TMP=$root/tmp ISC_USER=$user isql-fb -q "$@" "$db"
    else
        ISC_USER=$user "$here/tools/fb4.sh" run "$root" isql-fb -q "$@" "$db"
    fi
}
create() { "$here/tools/sandbox.sh" create "$root" "$1" "$cs"; }
fail() { echo "FAILED in a $cs database: $*" >&2; exit 1; }
# isql pads the lines of a result to the column's width.
tidy() { sed 's/ *$//' | grep -v '^$' || true; }
dump() { as SYSDBA "$1" -i "$t/metadata.sql" | tidy; }
# The lines of a dump about the functions named in a file (upper case, one a line).
about() { awk 'NR == FNR { n[$1]; next } ($2 in n)' "$1" "$2"; }
same() { diff -u "$1" "$2" > "$work/diff" || fail "$3: $(head -40 "$work/diff")"; }
# Runs a script of ours as SYSDBA: its printed lines in <tag>.out, its errors in <tag>.err.
script() {
    as SYSDBA "$1" -i "$here/sql/$2" > "$work/$3.out" 2> "$work/$3.err" || true
    tidy < "$work/$3.out" > "$work/$3.lines"
}
no_error() { [ ! -s "$work/$1.err" ] || fail "$1 printed an error: $(cat "$work/$1.err")"; }
summary() {
    grep -q -x -F "vexal $version $2" "$work/$1.lines" ||
        fail "$1 does not end with '$2': $(tail -1 "$work/$1.lines")"
}

grep -oP '^DECLARE EXTERNAL FUNCTION \K\S+' "$here/sql/declare.sql" | tr a-z A-Z | sort > "$work/ours"
ours=$(wc -l < "$work/ours")

# A fresh database: what declare.sql makes is what every function of ours must look like.
fresh=$work/fresh.fdb
create "$fresh"
as SYSDBA "$fresh" -b -i "$here/sql/declare.sql"
dump "$fresh" > "$work/fresh.dump"
[ "$(grep -c '^F ' "$work/fresh.dump")" = "$ours" ] || fail "declare.sql did not declare $ours functions"

# Every function is described with its summary and the version; SQL reads the version back.
grep -oP "^COMMENT ON EXTERNAL FUNCTION \K\S+ IS '.*'(?=;$)" "$here/sql/declare.sql" |
    sed -E "s/^(\S+) IS '(.*)'$/\1 \2/; s/''/'/g" | awk '{ $1 = toupper($1); print }' | sort > "$work/described"
grep '^F ' "$work/fresh.dump" | sed -E 's/^F (\S+) \S+ \S+ \S+ legacy \S+ \S+ \[(.*)\]$/\1 \2/' | sort > "$work/fresh.described"
same "$work/described" "$work/fresh.described" "descriptions"
grep -v -q " \[vexal $version\]$" "$work/described" && fail "a description without the version"
as SYSDBA "$fresh" > "$work/version.out" <<'SQL'
SET LIST ON;
SELECT TRIM(TRAILING ']' FROM SUBSTRING(CAST(rdb$description AS VARCHAR(1000))
         FROM POSITION('[vexal ' IN CAST(rdb$description AS VARCHAR(1000))) + 7)) AS vexal_version,
       COUNT(*) AS functions
  FROM rdb$functions WHERE rdb$module_name = 'vexal' AND rdb$description CONTAINING '[vexal '
  GROUP BY 1;
SQL
[ "$(tidy < "$work/version.out" | tr -s ' ' | tr '\n' ' ')" = "VEXAL_VERSION $version FUNCTIONS $ours " ] ||
    fail "the version query gave: $(cat "$work/version.out")"

# A user other than SYSDBA calls every function, after declare.sql and after upgrade.sql.
as VEXAL_TESTER "$fresh" -i "$here/sql/examples.sql" > "$work/examples-declare.out" 2>&1 || true
"$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$work/examples-declare.out" ||
    fail "examples called by a user other than SYSDBA after declare.sql"
upgraded=$work/upgraded.fdb
create "$upgraded"
script "$upgraded" upgrade.sql fresh-upgrade
no_error fresh-upgrade
summary fresh-upgrade "upgrade.sql: $ours declared, 0 re-pointed, 0 descriptions updated, 0 were here already, 0 left alone"
same "$work/fresh.dump" <(dump "$upgraded") "upgrade.sql in an empty database against declare.sql"
as VEXAL_TESTER "$upgraded" -i "$here/sql/examples.sql" > "$work/examples-upgrade.out" 2>&1 || true
"$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$work/examples-upgrade.out" ||
    fail "examples called by a user other than SYSDBA after upgrade.sql"

# The compact declarations are ours as well.
compact=$work/compact.fdb
create "$compact"
as SYSDBA "$compact" -b -i "$here/sql/declare_compact.sql"
script "$compact" upgrade.sql compact-upgrade
no_error compact-upgrade
summary compact-upgrade "upgrade.sql: 0 declared, 0 re-pointed, 0 descriptions updated, $ours were here already, 0 left alone"
script "$compact" drop.sql compact-drop
no_error compact-drop
summary compact-drop "drop.sql: $ours dropped, 0 not dropped (in use), 0 left alone"

# The README's recipe: EXECUTE for a role instead of PUBLIC.
as SYSDBA "$upgraded" -b <<'SQL'
CREATE ROLE vexal_user;
GRANT vexal_user TO VEXAL_TESTER;
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE fn VARCHAR(63);
BEGIN
  FOR SELECT TRIM(rdb$function_name) FROM rdb$functions WHERE rdb$module_name = 'vexal' INTO fn DO BEGIN
    EXECUTE STATEMENT 'REVOKE EXECUTE ON FUNCTION "' || fn || '" FROM PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION "' || fn || '" TO vexal_user';
  END
END^
SET TERM ;^
COMMIT;
SQL
call="SET LIST ON; SELECT vx_year(TIMESTAMP '2007-01-06 00:00:00') AS y FROM rdb\$database;"
echo "$call" | as VEXAL_TESTER "$upgraded" -r VEXAL_USER 2>&1 | grep -E '^Y +2007$' >/dev/null ||
    fail "a member of the role cannot call a function granted to it"
refused=$(echo "$call" | as VEXAL_TESTER "$upgraded" 2>&1 || true)
grep -q 'no permission for EXECUTE' <<< "$refused" ||
    fail "a user without the role can still call a function revoked from PUBLIC"

# The database of other functions.
db=$work/mixed.fdb
create "$db"
as SYSDBA "$db" -i "$FB_UDF/ib_udf.sql" > /dev/null 2>&1 || true  # strlen's CSTRING(32767) is too long in UTF8
as SYSDBA "$db" -b -i "$FB_UDF/fbudf.sql"
as SYSDBA "$db" -b -i "$t/foreign.sql"
dump "$db" > "$work/before.dump"
# Theirs: everything but the three that are vexal's own (foreign.sql).
grep '^F ' "$work/before.dump" | awk '{ print $2 }' | grep -v -x -E 'DTIME|ENCRYPTMD5|PADLEFT' | sort > "$work/theirs"
comm -12 "$work/ours" "$work/theirs" > "$work/taken"
taken=$(wc -l < "$work/taken")
[ "$taken" = 15 ] || fail "expected 15 of our names taken, found $taken: $(tr '\n' ' ' < "$work/taken")"
comm -23 "$work/ours" "$work/taken" > "$work/free"
about "$work/theirs" "$work/before.dump" > "$work/theirs.dump"
calls() { as SYSDBA "$db" -i "$t/foreign_calls.sql" 2>&1 || true; }
calls > "$work/calls.before"
grep -q -E '^R +1.500000000000000$' "$work/calls.before" || fail "the foreign stringlength does not answer"
untouched() {
    same "$work/theirs.dump" <(about "$work/theirs" <(dump "$db")) "functions not ours changed after $1"
    same "$work/calls.before" <(calls) "functions not ours answer otherwise after $1"
}
# Each function of our names that is not ours is named, once, on a line of its own.
named() {
    while read -r name; do
        lower=$(echo "$name" | tr A-Z a-z)
        [ "$(grep -c "^LEFT ALONE  $lower: " "$work/$1.lines")" = 1 ] || fail "$1 does not name $lower: $(cat "$work/$1.lines")"
    done < "$work/taken"
    [ "$(grep -c '^LEFT ALONE  ' "$work/$1.lines")" = "$taken" ] || fail "$1 names more than $taken: $(cat "$work/$1.lines")"
}

# declare.sql names the functions of our names there, declares nothing and fails.
as SYSDBA "$db" -i "$here/sql/declare.sql" > "$work/declare.out" 2>&1 && fail "declare.sql did not stop at a taken name"
grep -q "^declare.sql declares nothing: this database has $((taken + 3)) functions of vexal's names already (" "$work/declare.out" ||
    fail "declare.sql: $(cat "$work/declare.out")"
same "$work/before.dump" <(dump "$db") "declare.sql changed the database"

script "$db" upgrade.sql upgrade1
no_error upgrade1
named upgrade1
grep -q -x 'RE-POINTED  dtime: module vexal_1_0, entry point dtime -> module vexal, entry point dtime' "$work/upgrade1.lines" &&
    grep -q -x 'RE-POINTED  encryptmd5: module vexal, entry point md5_old -> module vexal, entry point encryptmd5' \
        "$work/upgrade1.lines" && [ "$(grep -c '^RE-POINTED' "$work/upgrade1.lines")" = 2 ] ||
    fail "upgrade.sql re-pointed otherwise: $(cat "$work/upgrade1.lines")"
grep -q -x "LEFT ALONE  soundex: declared with module vexal (entry point soundex) but with arguments or result that differ from vexal $version's, so its calls would give vexal's code other types. Drop and declare again: DROP EXTERNAL FUNCTION soundex; then run upgrade.sql" \
    "$work/upgrade1.lines" || fail "upgrade.sql on the mis-declared soundex: $(grep soundex "$work/upgrade1.lines")"
grep -q -x "LEFT ALONE  ltrim: not vexal's (module ib_udf, entry point IB_UDF_ltrim); vexal's ltrim is not declared here. To have it instead: DROP EXTERNAL FUNCTION ltrim; then run upgrade.sql" \
    "$work/upgrade1.lines" || fail "upgrade.sql on ib_udf's ltrim: $(grep ltrim "$work/upgrade1.lines")"
grep -q -x "LEFT ALONE  quarter: not vexal's (a PSQL function); vexal's quarter is not declared here. To have it instead: DROP FUNCTION quarter; then run upgrade.sql" \
    "$work/upgrade1.lines" || fail "upgrade.sql on a PSQL quarter: $(grep quarter "$work/upgrade1.lines")"
summary upgrade1 "upgrade.sql: $((ours - taken - 3)) declared, 2 re-pointed, 3 descriptions updated, 3 were here already, $taken left alone (each named above)"
untouched "the first upgrade.sql"
# The three of ours that foreign.sql declared have no grant: upgrade.sql says so and grants nothing.
grep -q "^NOT GRANTED 3 of vexal's functions here: " "$work/upgrade1.lines" || fail "upgrade.sql did not name the ungranted"
# Ours are as a fresh declaration makes them (the compact padleft as compact), the grants of
# those upgrade declared included.
grep -v -x -E 'PADLEFT' "$work/free" > "$work/free.full"
same <(about "$work/free.full" "$work/fresh.dump" | grep -v '^P ') <(about "$work/free.full" <(dump "$db") | grep -v '^P ') \
    "ours after the first upgrade.sql"
grep -v -x -E 'DTIME|ENCRYPTMD5|PADLEFT' "$work/free" > "$work/declared"
same <(about "$work/declared" "$work/fresh.dump") <(about "$work/declared" <(dump "$db")) "grants after the first upgrade.sql"
dump "$db" | grep -E '^A PADLEFT ' | awk '$4 == 40 && $7 != 255 { bad = 1 } END { exit bad }' ||
    fail "upgrade.sql changed the compact padleft"

dump "$db" > "$work/upgrade1.dump"
script "$db" upgrade.sql upgrade2
no_error upgrade2
named upgrade2
summary upgrade2 "upgrade.sql: 0 declared, 0 re-pointed, 0 descriptions updated, $((ours - taken)) were here already, $taken left alone (each named above)"
same "$work/upgrade1.dump" <(dump "$db") "the second upgrade.sql changed the database"

script "$db" drop.sql drop1
no_error drop1
named drop1
summary drop1 "drop.sql: $((ours - taken)) dropped, 0 not dropped (in use), $taken left alone (each named above)"
same "$work/theirs.dump" <(dump "$db") "drop.sql left more than the functions not ours"
untouched "the first drop.sql"

script "$db" drop.sql drop2
no_error drop2
named drop2
summary drop2 "drop.sql: 0 dropped, 0 not dropped (in use), $taken left alone (each named above)"
untouched "the second drop.sql"

script "$db" upgrade.sql upgrade3
no_error upgrade3
grep -q '^NOT GRANTED' "$work/upgrade3.lines" "$work/fresh-upgrade.lines" && fail "NOT GRANTED after upgrade.sql declared everything"
summary upgrade3 "upgrade.sql: $((ours - taken)) declared, 0 re-pointed, 0 descriptions updated, 0 were here already, $taken left alone (each named above)"
same <(about "$work/free" "$work/fresh.dump") <(about "$work/free" <(dump "$db")) "ours after upgrade.sql on a dropped database"
untouched "upgrade.sql on a dropped database"

# drop.sql keeps a function that a view uses, says so, and drops the rest.
echo "CREATE VIEW v_days AS SELECT dtime(CURRENT_DATE) AS d FROM rdb\$database; COMMIT;" | as SYSDBA "$db" -b
script "$db" drop.sql drop3
no_error drop3
grep -q -x 'NOT DROPPED dtime: in use by V_DAYS; drop or change that first, then run drop.sql again' "$work/drop3.lines" ||
    fail "drop.sql on a function in use: $(grep dtime "$work/drop3.lines")"
summary drop3 "drop.sql: $((ours - taken - 1)) dropped, 1 not dropped (in use), $taken left alone (each named above)"
untouched "drop.sql with a function in use"

# A database of vexal's UDR routines: upgrade.sql names each and declares only the blob functions,
# which the UDR module does not serve; drop.sql drops those again.
udr=$work/udr.fdb
create "$udr"
as SYSDBA "$udr" -b -i "$here/sql/create_udr.sql"
routines=$(grep -c 'ENGINE UDR' "$here/sql/create_udr.sql")
script "$udr" upgrade.sql udr-upgrade
no_error udr-upgrade
[ "$(grep -c "^LEFT ALONE  [a-z0-9_]*: vexal's UDR routine (vexal_udr![a-z0-9_]*); the UDF is not declared beside it$" "$work/udr-upgrade.lines")" = "$routines" ] ||
    fail "upgrade.sql on UDR routines: $(head -3 "$work/udr-upgrade.lines")"
summary udr-upgrade "upgrade.sql: $((ours - routines)) declared, 0 re-pointed, 0 descriptions updated, 0 were here already, $routines left alone (each named above)"
script "$udr" drop.sql udr-drop
no_error udr-drop
summary udr-drop "drop.sql: $((ours - routines)) dropped, 0 not dropped (in use), $routines left alone (each named above)"

echo "declare, upgrade twice, drop twice, upgrade again in a $cs database with $taken of our names taken;" \
     "upgrade and drop beside $routines UDR routines"
