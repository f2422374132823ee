#!/usr/bin/env bash
# Rewrites the committed corpus fuzz/corpus as the smallest set of inputs that reaches all the
# code that it, the seeds of every function of the catalog and the folders given (a long run's
# corpus, say) reach together. The reproducers of mended faults live apart, in fuzz/regressions.
#   fuzz/update_corpus.sh [folder ...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$("$here/fuzz/build.sh" "$here/build-fuzz")
corpus=$here/fuzz/corpus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds" "$work/merged" "$work/tmp" "$corpus"
VEXAL_FUZZ_WRITE_SEEDS="$work/seeds" "$bin"
TMP=$work/tmp TEMP=$work/tmp "$bin" -merge=1 -timeout=10 -rss_limit_mb=4096 \
    "$work/merged" "$corpus" "$work/seeds" "$@" > "$work/log" 2>&1 || { tail -30 "$work/log"; exit 1; }
grep -E '^MERGE-OUTER: [0-9]+ new files' "$work/log" || true
rm -f "$corpus"/*
cp "$work/merged"/* "$corpus"/
echo "$(ls "$corpus" | wc -l) inputs in fuzz/corpus, $(cat "$corpus"/* | wc -c) bytes"
