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
#   run.sh udr      <folder of libvexal_udr.so> <work dir> <charset>   the same examples, through the
#                   functions created as UDR routines instead of UDF declarations
# VEXAL_FIREBIRD=4 runs them on Firebird 4 (tools/sandbox.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
sandbox=$here/tools/sandbox.sh
cmd=$1 lib=$2 work=$3 cs=$4
root=$work/root-$cs
db=$work/$cs.fdb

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
udr)
    root=$work/root-udr-$cs
    db=$work/udr-$cs.fdb
    mkdir -p "$work"
    VEXAL_UDR_DIR=$lib "$sandbox" root "$root" "$lib"
    "$sandbox" create "$root" "$db" "$cs"
    "$sandbox" isql "$root" "$db" -b -i "$here/sql/create_udr.sql"
    actual=$work/examples-udr.$cs.actual
    "$sandbox" isql "$root" "$db" -i "$here/sql/examples_udr.sql" > "$actual" 2>&1 || true
    check_examples "$here/sql/examples_udr.sql" "$actual" "examples-udr.$cs"
    ;;
*) echo "usage: $0 setup|run|examples|udr ..." >&2; exit 2 ;;
esac
