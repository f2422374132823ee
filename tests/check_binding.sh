#!/usr/bin/env bash
# A module calls its own functions directly, never through a symbol the loader may bind to
# another library's function of the same name (libmd's MD5Init, say), and is hardened: every
# symbol bound at load (BIND_NOW) and the relocated data read-only afterwards (GNU_RELRO).
#   tests/check_binding.sh <module.so>...
set -u
status=0
for so in "$@"; do
    name=$(basename "$so") bad=0
    # The module's own definitions: every defined dynamic symbol, and which of them are functions.
    defined=$(readelf --dyn-syms --wide "$so" | awk '$7 != "UND" && $8 != "" {sub(/@.*/, "", $8); print $8}' | sort -u)
    functions=$(readelf --dyn-syms --wide "$so" | awk '$4 == "FUNC" && $7 != "UND" {sub(/@.*/, "", $8); print $8}' | sort -u)
    # Relocations that name a symbol: "type name" per line.
    relocs=$(readelf -r --wide "$so" | awk '$3 ~ /^R_/ && NF >= 5 && $5 !~ /^[0-9a-f]+$/ {sub(/@.*/, "", $5); print $3, $5}')
    # Through the PLT or the GOT, against anything the module defines; of any type, against a
    # function it defines.
    own=$(printf '%s\n' "$relocs" | awk -v d="$defined" -v f="$functions" '
        BEGIN { n = split(d, a, "\n"); for (i = 1; i <= n; i++) def[a[i]] = 1
                n = split(f, b, "\n"); for (i = 1; i <= n; i++) fn[b[i]] = 1 }
        (($1 ~ /JUMP_SLOT|GLOB_DAT/) && ($2 in def)) || ($2 in fn) { print "  " $1 " " $2 }')
    if [ -n "$own" ]; then
        echo "$name: relocations against its own symbols:"
        printf '%s\n' "$own"
        bad=1
    fi
    if ! readelf -d "$so" | grep -E '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' >/dev/null; then
        echo "$name: not linked with -z now (no BIND_NOW)"
        bad=1
    fi
    if ! readelf -lW "$so" | grep 'GNU_RELRO' >/dev/null; then
        echo "$name: not linked with -z relro (no GNU_RELRO segment)"
        bad=1
    fi
    [ -n "$relocs" ] || { echo "$name: no relocations read (readelf?)"; bad=1; }
    if [ "$bad" -eq 0 ]; then echo "$name: binds its own calls locally, BIND_NOW, GNU_RELRO"; else status=1; fi
done
exit $status
