#!/usr/bin/env bash
# SQL tests through a real embedded Firebird engine.
#   run.sh setup    <folder of vexal.so> <work dir> <charset>   fresh root and database, all declared
#   run.sh run      <folder of vexal.so> <work dir> <charset> <test.sql>
#                   runs the file on a copy of that database and compares with test.out (or
#                   test.<charset>.out where the answer depends on the character set)
#   run.sh examples <folder of vexal.so> <work dir> <charset>   every catalog example gives its result
#   run.sh nulls    <folder of vexal.so> <work dir> <charset>   every function with NULL arguments
#                   gives what the reference's SQL NULL column says
#   run.sh compact  <folder of vexal.so> <work dir> <charset>   the examples with the compact
#                   declarations (texts of at most 255 characters)
#   run.sh udr-setup <folder of both modules> <work dir> <charset>   a root that loads both modules
#                   and a database with every function created as a UDR routine (create_udr.sql)
#   run.sh udr      <folder> <work dir> <charset> [compact]   the examples through the UDR routines;
#                   with compact, on a fresh database of create_udr_compact.sql
#   run.sh udr-run  <folder> <work dir> <charset> <test.sql>   a test file on a copy of the UDR
#                   database, compared with test.udr.out where the routines answer otherwise than
#                   the UDFs (else as run); a line "-- as user: NAME" runs it as that user,
#                   a line "-- firebird: N" on Firebird N only (else it is skipped)
# VEXAL_FIREBIRD=4 runs them on Firebird 4 (tools/sandbox.sh).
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
    "$sandbox" create "$udr_root" "$1" "$cs"
    "$sandbox" isql "$udr_root" "$1" -b -i "$2" > /dev/null
}

# Compares the examples' output with their documented results and, when every one matches, leaves
# their count in <work>/<name>.passed for the summary of ./vexal test.
check_examples() {
    local examples=$1 actual=$2 name=$3
    rm -f "$work/$name.passed"
    "$here/tests/sql/compare_examples.sh" "$examples" "$actual"
    grep -c '^-- expect: ' "$examples" > "$work/$name.passed"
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
    check_examples "$here/sql/examples.sql" "$actual" "examples.$cs"
    ;;
nulls)
    actual=$work/nulls.$cs.actual
    "$sandbox" isql "$root" "$db" -i "$here/sql/nulls.sql" > "$actual" 2>&1 || true
    "$here/tests/sql/compare_examples.sh" "$here/sql/nulls.sql" "$actual"
    ;;
compact)
    db=$work/compact-$cs.fdb
    "$sandbox" create "$root" "$db" "$cs"
    "$sandbox" isql "$root" "$db" -b -i "$here/sql/declare_compact.sql"
    actual=$work/examples-compact.$cs.actual
    "$sandbox" isql "$root" "$db" -i "$here/sql/examples.sql" > "$actual" 2>&1 || true
    check_examples "$here/sql/examples.sql" "$actual" "examples-compact.$cs"
    ;;
udr-setup)
    VEXAL_UDR_DIR=$lib "$sandbox" root "$udr_root" "$lib"
    udr_db "$udr_db" "$here/sql/create_udr.sql"
    ;;
udr)
    name=examples-udr${5:+-$5}.$cs
    if [ "${5:-}" = compact ]; then
        db=$work/udr-compact-$cs.fdb
        udr_db "$db" "$here/sql/create_udr_compact.sql"
    else
        db=$udr_db
    fi
    actual=$work/$name.actual
    "$sandbox" isql "$udr_root" "$db" -i "$here/sql/examples_udr.sql" > "$actual" 2>&1 || true
    check_examples "$here/sql/examples_udr.sql" "$actual" "$name"
    ;;
udr-run)
    test=$5
    # A test of one Firebird version ("-- firebird: 4" on a line of its own) is skipped on the others.
    only=$(sed -n 's/^-- firebird: //p' "$test")
    if [ -n "$only" ] && [ "$only" != "${VEXAL_FIREBIRD:-3}" ]; then
        echo "$test is for Firebird $only only"
        exit 77
    fi
    name=$(basename "$test" .sql)
    copy=$work/udr-$name.$cs.fdb
    cp "$udr_db" "$copy"
    expected=
    for e in udr.$cs udr $cs ""; do
        [ -n "$expected" ] || { [ -f "${test%.sql}${e:+.$e}.out" ] && expected=${test%.sql}${e:+.$e}.out; }
    done
    user=$(sed -n 's/^-- as user: //p' "$test")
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
*) echo "usage: $0 setup|run|examples|nulls|compact|udr-setup|udr|udr-run ..." >&2; exit 2 ;;
esac
