#!/usr/bin/env bash
# The big UUID uniqueness run: N UUIDs (default 10^7) of each generator from 16 threads in one
# process, then from 8 processes started together (sharing one state file, as processes of one
# server host do). Fails on any repeated or malformed UUID.
#   tests/reliability/uuid_unique.sh [N] [build folder (default build)]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
n=${1:-10000000}
build=${2:-$here/build}
cmake --build "$build" -j "${VEXAL_JOBS:-4}" --target threads_plain >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMP=$tmp TEMP=$tmp
status=0
"$build/tests/reliability/threads_plain" unique "$n" 16 1 || status=1
"$build/tests/reliability/threads_plain" unique "$n" 2 8 || status=1
exit $status
