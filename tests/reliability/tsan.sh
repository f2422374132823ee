#!/usr/bin/env bash
# The ThreadSanitizer run: every function of the catalog called from 16 threads at once, then
# the UUID generators from 16 threads; any data race is a failure.
#   tests/reliability/tsan.sh [build folder (default build-tsan)] [rounds (default 3)]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-tsan}
rounds=${2:-3}
cmake -S "$here" -B "$build" -DVEXAL_TSAN=ON -DVEXAL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VEXAL_JOBS:-4}" --target threads_tsan >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMP=$tmp TEMP=$tmp TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
"$build/tests/reliability/threads_tsan" all 16 "$rounds"
status=0
"$build/tests/reliability/threads_tsan" unique 20000 16 1 || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
echo "tsan: no data race"
