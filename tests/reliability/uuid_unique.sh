#!/usr/bin/env bash
# The big UUID uniqueness run: N UUIDs (default 10^7) of each generator from 16 threads in one
# process, then from 8 processes started together (sharing one state file, as processes of one
# server host do); then a real Classic server (tests/reliability/uuid_classic.sh): one connection
# kept while 16,383 others come and go, then it and a new one making 200,000 UUIDs together; and
# 1000 connections open at once without a usable state file. Fails on any repeated or malformed
# UUID, or a node and clock sequence that two server processes shared. About four minutes.
#   tests/reliability/uuid_unique.sh [N] [build folder (default build)]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
n=${1:-10000000}
build=${2:-$here/build}
cmake --build "$build" -j "${VEXAL_JOBS:-4}" --target threads_plain vexal uuid_classic >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMP=$tmp TEMP=$tmp
status=0
"$build/tests/reliability/threads_plain" unique "$n" 16 1 || status=1
"$build/tests/reliability/threads_plain" unique "$n" 2 8 || status=1
for mode in pool crowd; do
    s=0
    VEXAL_BUILT=1 "$here/tests/reliability/uuid_classic.sh" "$mode" "" "" "$build" || s=$?
    [ "$s" -eq 0 ] || [ "$s" -eq 77 ] || status=1
done
exit $status
