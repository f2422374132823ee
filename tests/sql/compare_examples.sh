#!/usr/bin/env bash
# Pairs each '-- expect:' line of sql/examples.sql with the value isql printed for its query
# (list mode) and fails on any difference.
#   compare_examples.sh <examples.sql> <isql output>
set -euo pipefail
examples=$1 actual=$2
paste -d '\t' <(LC_ALL=C sed -n 's/^-- expect: //p' "$examples") \
              <(grep -a -E '^(R  |Statement failed)' "$actual" | sed -E 's/^R +//') \
              <(grep -a '^SELECT ' "$examples") |
    awk -F '\t' '($1 "") != ($2 "") { printf "example %s\n  expected: %s\n  got:      %s\n", $3, $1, $2; bad = 1 }
                 END { exit bad }'
