#!/usr/bin/env bash
# Source coverage of src/ reached by a corpus (default: the committed corpus, the regressions and
# fresh seeds of every function), with clang's coverage mapping, in build-fuzz-cov/.
#   fuzz/coverage.sh [corpus folder ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-fuzz-cov
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DVEXAL_TESTS=OFF -DVEXAL_FUZZ_COVERAGE=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VEXAL_JOBS:-4}" --target fuzz_entry_points >/dev/null
bin=$build/fuzz/fuzz_entry_points
work=$build/coverage
rm -rf "$work"
mkdir -p "$work/seeds" "$work/tmp"
VEXAL_FUZZ_WRITE_SEEDS="$work/seeds" "$bin"
[ $# -gt 0 ] || set -- "$here/fuzz/corpus" "$here/fuzz/regressions" "$work/seeds"
TMP=$work/tmp TEMP=$work/tmp LLVM_PROFILE_FILE="$work/run.profraw" "$bin" -runs=0 -rss_limit_mb=4096 "$@" \
    > "$work/log" 2>&1 || { tail -20 "$work/log"; exit 1; }
llvm-profdata merge -sparse "$work/run.profraw" -o "$work/run.profdata"
llvm-cov report "$bin" -instr-profile="$work/run.profdata" "$here/src" | tail -1 |
    awk '{ printf "src/: regions %s, functions %s, lines %s covered\n", $4, $7, $10 }'
echo "per file: llvm-cov report $bin -instr-profile=$work/run.profdata $here/src"
