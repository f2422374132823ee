#!/usr/bin/env bash
# Compiles the locales the tests run in into the folder given (for LOCPATH), without touching
# the system's locales: de_DE.ISO-8859-1 and tr_TR.ISO-8859-9 (Latin-1 and Latin-5: other
# letters, the Turkish dotless i, a decimal comma) and their UTF-8 twins. Prints nothing and
# skips a locale where localedef or its sources are missing; the tests then leave it out.
set -u
out=$1
mkdir -p "$out"
for l in de_DE.ISO-8859-1 tr_TR.ISO-8859-9 tr_TR.UTF-8 de_DE.UTF-8; do
    [ -d "$out/$l" ] && continue
    # localedef exits 1 over warnings in the sources while still writing the locale.
    localedef -i "${l%%.*}" -f "${l#*.}" "$out/$l" >/dev/null 2>&1 || true
done
exit 0
