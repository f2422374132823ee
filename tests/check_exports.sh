#!/usr/bin/env bash
# vexal.so exports only symbols of the list (and the loader's _init/_fini).
set -euo pipefail
so=$1 list=$2
extra=$(comm -13 <(grep -v -E '^#|^$' "$list" | sort -u) \
                 <(nm -D --defined-only "$so" | awk '{print $3}' | sed 's/@.*//' | sort -u) |
        grep -v -x -E '_init|_fini' || true)
if [ -n "$extra" ]; then
    echo "exported but not listed:" $extra >&2
    exit 1
fi
