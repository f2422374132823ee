#!/usr/bin/env bash
# Builds the fuzz harness with clang into the folder given (default build-fuzz) and prints the
# program's path.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-fuzz}
jobs=${VEXAL_JOBS:-4}
command -v clang++ >/dev/null || { echo "clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DVEXAL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_entry_points fuzz_selftest >&2
echo "$build/fuzz/fuzz_entry_points"
