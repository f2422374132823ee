#!/usr/bin/env bash
# SQL tests through a real embedded Firebird engine.
#   run.sh setup    <folder of vexal.so> <work dir> <charset>   fresh root and database, all declared
#   run.sh run      <folder of vexal.so> <work dir> <charset> <test.sql>
#                   runs the file on a copy of that database and compares with test.out (or
#                   test.<charset>.out where the answer depends on the character set)
#   run.sh examples <folder of vexal.so> <work dir> <charset>   every catalog example gives its result
#   run.sh compact  <folder of vexal.so> <work dir> <charset>   the examples with the compact
#                   declarations (texts of at most 255 characters)
#   run.sh udr-setup <folder of both modules> <work dir> <charset>   a root that loads both modules
#                   and a database with every function created as a UDR routine (create_udr.sql)
#   run.sh udr      <folder> <work dir> <charset> [compact]   the examples through the UDR routines;
#                   with compact, on a fresh database of create_udr_compact.sql
#   run.sh udr-run  <folder> <work dir> <charset> <test.sql>   a test file on a copy of the UDR
#                   database, compared with test.udr.out where the routines answer otherwise than
#                   the UDFs (else as run); a first line "-- as user: NAME" runs it as that user
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
sandbox=$here/tools/sandbox.sh
cmd=$1 lib=$2 work=$3 cs=$4
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/root-$cs
db=$work/$cs.fdb
udr_root=$work/root-udr-$cs
udr_db=$work/udr-$cs.fdb

# A fresh database of charset $cs with the routines of the given script.
udr_db() {
    rm -f "$1"
    printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET %s;\n" "$1" "$cs" |
        FIREBIRD=$(cd "$udr_root" && pwd) FIREBIRD_LOCK="$udr_root/lock" isql-fb -q
    "$sandbox" isql "$udr_root" "$1" -b -i "$2" > /dev/null
}

case "$cmd" in
setup)
    mkdir -p "$work"
    "$sandbox" root "$root" "$lib"
    "$sandbox" db "$root" "$db" "$cs"
    ;;
run)
    test=$5
    name=$(basename "$test" .sql)
    copy=$work/$name.$cs.fdb
    cp "$db" "$copy"
    expected=${test%.sql}.$cs.out
    [ -f "$expected" ] || expected=${test%.sql}.out
    actual=$work/$name.$cs.actual
    "$sandbox" isql "$root" "$copy" -i "$test" > "$actual" 2>&1 || true
    rm -f "$copy"
    if ! diff -u "$expected" "$actual"; then
        echo "FAILED: $test in a $cs database (output in $actual)" >&2
        exit 1
    fi
    ;;
examples)
    actual=$work/examples.$cs.actual
    "$sandbox" isql "$root" "$db" -i "$here/sql/examples.sql" > "$actual" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$actual"
    ;;
compact)
    db=$work/compact-$cs.fdb
    rm -f "$db"
    printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET %s;\n" "$db" "$cs" |
        FIREBIRD=$(cd "$root" && pwd) FIREBIRD_LOCK="$root/lock" isql-fb -q
    "$sandbox" isql "$root" "$db" -b -i "$here/sql/declare_compact.sql"
    actual=$work/examples-compact.$cs.actual
    "$sandbox" isql "$root" "$db" -i "$here/sql/examples.sql" > "$actual" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$here/sql/examples.sql" "$actual"
    ;;
udr-setup)
    mkdir -p "$work"
    VEXAL_UDR_DIR=$lib "$sandbox" root "$udr_root" "$lib"
    udr_db "$udr_db" "$here/sql/create_udr.sql"
    ;;
udr)
    if [ "${5:-}" = compact ]; then
        db=$work/udr-compact-$cs.fdb
        udr_db "$db" "$here/sql/create_udr_compact.sql"
    else
        db=$udr_db
    fi
    actual=$work/examples-udr${5:+-$5}.$cs.actual
    "$sandbox" isql "$udr_root" "$db" -i "$here/sql/examples_udr.sql" > "$actual" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$here/sql/examples_udr.sql" "$actual"
    ;;
udr-run)
    test=$5
    name=$(basename "$test" .sql)
    copy=$work/udr-$name.$cs.fdb
    cp "$udr_db" "$copy"
    expected=
    for e in udr.$cs udr $cs ""; do
        [ -n "$expected" ] || { [ -f "${test%.sql}${e:+.$e}.out" ] && expected=${test%.sql}${e:+.$e}.out; }
    done
    user=$(sed -n '1s/^-- as user: //p' "$test")
    actual=$work/udr-$name.$cs.actual
    # From the test's folder, so that an error names the file without the path to it.
    (cd "$(dirname "$test")" &&
        "$sandbox" isql "$udr_root" "$copy" ${user:+-user "$user"} -i "$(basename "$test")") > "$actual" 2>&1 || true
    rm -f "$copy"
    if ! diff -u "$expected" "$actual"; then
        echo "FAILED: $test through the UDR routines in a $cs database (output in $actual)" >&2
        exit 1
    fi
    ;;
*) echo "usage: $0 setup|run|examples|compact|udr-setup|udr|udr-run ..." >&2; exit 2 ;;
esac
