#!/usr/bin/env bash
# The long fuzz run: libFuzzer's fork mode over N processes for a given time, with a corpus
# that persists between runs (build-fuzz/fuzz-long/corpus). Findings land in
# build-fuzz/fuzz-long/ as crash-*, timeout-*, oom-* files; the run goes on after them.
#   fuzz/long.sh [seconds (default 3600)] [processes (default 8)]
# Figures: the last "#N" line of the log is the number of executions, "cov:" the edges covered.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
procs=${2:-8}
bin=$("$here/fuzz/build.sh" "$here/build-fuzz")
work=$here/build-fuzz/fuzz-long
mkdir -p "$work/corpus" "$work/seeds" "$work/tmp"
VEXAL_FUZZ_WRITE_SEEDS="$work/seeds" "$bin"
cd "$work"
TMP="$work/tmp" TEMP="$work/tmp" \
    "$bin" -fork="$procs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
    -artifact_prefix="$work/" corpus "$here/fuzz/corpus" "$here/fuzz/regressions" seeds 2>&1 | tee "$work/log" |
    grep -E --line-buffered '^#[0-9]+: |INFO: exiting|crash|timeout|oom' || true
echo "executions and coverage: $(grep -E '^#[0-9]+: ' "$work/log" | tail -1)"
ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* 2>/dev/null && echo "findings above: replay with VEXAL_FUZZ_VERBOSE=1 $bin FILE" || echo "no findings"
