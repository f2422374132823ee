#!/usr/bin/env bash
# Compiles the de_DE.ISO-8859-1 locale into the folder given (for LOCPATH), without touching
# the system's locales. Prints nothing and fails quietly where localedef or its sources are
# missing; the locale tests then skip.
set -u
out=$1
[ -d "$out/de_DE.ISO-8859-1" ] && exit 0
mkdir -p "$out"
localedef -i de_DE -f ISO-8859-1 "$out/de_DE.ISO-8859-1" >/dev/null 2>&1 || true
exit 0
