#!/usr/bin/env bash
# ./vexal install and uninstall on fake systems of the test's own (never the machine's Firebird):
# which Firebird is found and which folders it gets, what --configure makes of each UdfAccess
# line, and that uninstall leaves firebird.conf byte for byte as it was.
#   configure_test.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
work=$build/configure-test
rm -rf "$work"
mkdir -p "$work"
fb3=usr/lib/x86_64-linux-gnu/firebird/3.0
fb4=usr/lib/x86_64-linux-gnu/firebird/4.0
fail() { echo "FAILED: $*" >&2; exit 1; }
vexal() { VEXAL_BUILD=$build "$here/vexal" "$@"; }

# fake_root DIR VERSION... : the files by which a Debian Firebird of that version is found.
fake_root() {
    local root=$1 v
    shift
    for v in "$@"; do
        mkdir -p "$root/usr/lib/x86_64-linux-gnu/firebird/$v.0/plugins" "$root/etc/firebird/$v.0"
        touch "$root/usr/lib/x86_64-linux-gnu/firebird/$v.0/plugins/libEngine1$((v - 1)).so"
        printf '# Firebird %s\n#UdfAccess = None\nDefaultDbCachePages = 2048\n' "$v" > "$root/etc/firebird/$v.0/firebird.conf"
    done
    [ "${1:-}" != 3 ] || mkdir -p "$root/$fb3/UDF"
    [ "${1:-}" != 4 ] || { mkdir -p "$root/$fb4/plugins/udr"; touch "$root/$fb4/plugins/udr/libudf_compat.so"; }
}

# ---- UdfAccess: each case is a line in firebird.conf and the line --configure leaves in effect,
# for the server's own UDF folder (written "UDF", as Debian's comment has it). "=" means the
# file is left as it is; "" means no UdfAccess line at all before.
cases=(
    'UdfAccess = Restrict /opt/company_udfs;/srv/more|UdfAccess = Restrict /opt/company_udfs;/srv/more;UDF'
    'UdfAccess = Restrict UDF;/opt/company_udfs|='
    'UdfAccess = Restrict /usr/lib/x86_64-linux-gnu/firebird/3.0/UDF/|='
    'udfaccess=restrict /opt/x;|UdfAccess = Restrict /opt/x;UDF'
    'UdfAccess = Restrict /opt/x # the company folder|UdfAccess = Restrict /opt/x;UDF # the company folder'
    'UdfAccess = Full|='
    'UdfAccess = None|UdfAccess = Restrict UDF'
    'UdfAccess = Restrict|UdfAccess = Restrict UDF'
    '|UdfAccess = Restrict UDF'
)
n=0
for c in "${cases[@]}"; do
    before=${c%%|*} after=${c#*|} n=$((n + 1))
    root=$work/case$n
    fake_root "$root" 3
    conf=$root/etc/firebird/3.0/firebird.conf
    [ -z "$before" ] || printf '%s\n# after it\n' "$before" >> "$conf"
    printf 'no newline at the end' >> "$conf"
    cp -p "$conf" "$work/original"
    find "$root" | sort > "$work/tree"
    vexal install --root "$root" --configure > "$work/out" 2>&1 || fail "install on '$before': $(cat "$work/out")"
    if [ "$after" = "=" ]; then
        cmp -s "$conf" "$work/original" || fail "'$before' was changed: $(diff "$work/original" "$conf")"
        [ ! -e "$conf.before-vexal" ] || fail "'$before': a backup was made of a file left as it was"
    else
        got=$(grep -i '^[[:space:]]*UdfAccess' "$conf")
        [ "$got" = "$after" ] || fail "'$before' became '$got', not '$after'"
        # The commented line stays as it was, and nothing but the UdfAccess line changes.
        [ "$(diff "$work/original" "$conf" | grep -c '^[<>]')" -le 3 ] || fail "'$before': more than UdfAccess changed"
        grep -q '^#UdfAccess = None$' "$conf" || fail "'$before': the commented line changed"
        cmp -s "$conf.before-vexal" "$work/original" || fail "'$before': the backup is not the original"
        # A second run changes nothing and keeps the first backup.
        cp -p "$conf" "$work/configured"
        vexal install --root "$root" --configure >/dev/null
        cmp -s "$conf" "$work/configured" || fail "'$before': a second install changed the file again"
        cmp -s "$conf.before-vexal" "$work/original" || fail "'$before': a second install overwrote the backup"
    fi
    vexal uninstall --root "$root" > "$work/out"
    cmp -s "$conf" "$work/original" || fail "'$before': not restored: $(diff "$work/original" "$conf")"
    [ ! -e "$conf.before-vexal" ] || fail "'$before': the backup is left after a full restore"
    find "$root" | sort | diff "$work/tree" - || fail "'$before': uninstall did not leave the tree as it was"
done

# scenario NAME [LINES]: a fresh Firebird 3 root whose firebird.conf ($conf) ends with LINES, copied
# to $work/original.
scenario() {
    root=$work/$1
    fake_root "$root" 3
    conf=$root/etc/firebird/3.0/firebird.conf
    [ -z "${2:-}" ] || printf '%s\n' "$2" >> "$conf"
    cp -p "$conf" "$work/original"
}

# Two UdfAccess lines in effect: which one the server reads is not ours to guess; refused, untouched.
scenario several $'UdfAccess = None\nUdfAccess = Restrict /opt/x'
vexal install --root "$root" --configure > "$work/out" 2>&1
grep -q 'UdfAccess not changed' "$work/out" && cmp -s "$conf" "$work/original" && [ ! -e "$conf.before-vexal" ] ||
    fail "two UdfAccess lines: $(cat "$work/out")"
vexal uninstall --root "$root" >/dev/null

# The line set back to None after install (by hand, or a package upgrade): install sets it again
# and the backup stays the first one.
scenario again 'UdfAccess = None # first'
vexal install --root "$root" --configure >/dev/null
sed -i 's/^UdfAccess = Restrict UDF # first$/UdfAccess = None # reset/' "$conf"
vexal install --root "$root" --configure >/dev/null
grep -q '^UdfAccess = Restrict UDF # reset$' "$conf" && cmp -s "$conf.before-vexal" "$work/original" ||
    fail "second install after a reset: $(grep UdfAccess "$conf"), backup $(grep UdfAccess "$conf.before-vexal")"
vexal uninstall --root "$root" >/dev/null

# Lines other than UdfAccess changed after install: only the UdfAccess line goes back.
scenario edited 'UdfAccess = Restrict UDF;/opt/company_udfs'
vexal install --root "$root" --configure --udf-dir /srv/vexal-udf >/dev/null
grep -q '^UdfAccess = Restrict UDF;/opt/company_udfs;/srv/vexal-udf$' "$conf" || fail "multi-folder: $(grep UdfAccess "$conf")"
sed -i 's/^DefaultDbCachePages = 2048$/DefaultDbCachePages = 4096/' "$conf"
echo 'AuthServer = Srp' >> "$conf"
vexal uninstall --root "$root" > "$work/out"
grep -q 'other lines were changed since' "$work/out" || fail "edited file: $(cat "$work/out")"
sed -e 's/^DefaultDbCachePages = 2048$/DefaultDbCachePages = 4096/' "$work/original" > "$work/expected"
echo 'AuthServer = Srp' >> "$work/expected"
cmp -s "$conf" "$work/expected" || fail "edited file: $(diff "$work/expected" "$conf")"

# The UdfAccess line itself changed after install: not ours any more, left alone with the backup.
scenario changed
vexal install --root "$root" --configure >/dev/null
sed -i 's/^UdfAccess = Restrict UDF$/UdfAccess = Restrict UDF;\/opt\/new/' "$conf"
cp "$conf" "$work/changed.conf"
vexal uninstall --root "$root" > "$work/out"
grep -q 'was changed after vexal set it' "$work/out" && cmp -s "$conf" "$work/changed.conf" && [ -e "$conf.before-vexal" ] ||
    fail "changed UdfAccess line: $(cat "$work/out")"

# ---- Which Firebird, which folders.
# Firebird 3: the UDF module stripped as the package strips it, the UDR module and its script in
# plugins/udr (created), the configuration in /etc/firebird/3.0.
root=$work/fb3
fake_root "$root" 3
vexal install --root "$root" > "$work/out"
grep -q '(Firebird 3)' "$work/out" || fail "Firebird 3 not found: $(cat "$work/out")"
for f in "$fb3/UDF/vexal.so" "$fb3/plugins/udr/libvexal_udr.so" "$fb3/plugins/udr/create_udr.sql" \
         usr/share/vexal/sql/drop.sql usr/share/vexal/docs/functions.md; do
    [ -f "$root/$f" ] || fail "Firebird 3: no $f"
done
for so in "$fb3/UDF/vexal.so" "$fb3/plugins/udr/libvexal_udr.so"; do
    ! readelf -S "$root/$so" | grep '\.symtab\|\.debug' >/dev/null || fail "$so is not stripped"
    [ "$(stat -c %a "$root/$so")" = 644 ] || fail "$so is mode $(stat -c %a "$root/$so")"
done
vexal uninstall --root "$root" >/dev/null
[ ! -e "$root/$fb3/plugins/udr" ] && [ ! -e "$root/usr/share/vexal" ] && [ -d "$root/$fb3/UDF" ] ||
    fail "Firebird 3: uninstall removed too little or too much"

# Firebird 4: the UDR module in its plugins/udr beside what Firebird put there, no UDF folder,
# and --configure leaves firebird.conf alone since UDR modules need no setting.
root=$work/fb4
fake_root "$root" 4
conf=$root/etc/firebird/4.0/firebird.conf
cp "$conf" "$work/original"
vexal install --root "$root" --configure > "$work/out"
[ -f "$root/$fb4/plugins/udr/libvexal_udr.so" ] && [ -f "$root/$fb4/plugins/udr/create_udr.sql" ] &&
    [ ! -e "$root/$fb4/UDF" ] && cmp -s "$conf" "$work/original" || fail "Firebird 4, UDR: $(cat "$work/out")"
grep -q 'UdfAccess = None' "$work/out" || fail "Firebird 4: the UDF default is not named"
# With --udf: a UDF folder of ours, named in UdfAccess by its full path; uninstall takes both back.
vexal install --root "$root" --udf --configure > "$work/out"
[ -f "$root/$fb4/UDF/vexal.so" ] || fail "Firebird 4 --udf: no UDF module"
grep -q "^UdfAccess = Restrict /$fb4/UDF$" "$conf" || fail "Firebird 4 --udf: $(grep UdfAccess "$conf")"
vexal uninstall --root "$root" >/dev/null
[ ! -e "$root/$fb4/UDF" ] && [ -f "$root/$fb4/plugins/udr/libudf_compat.so" ] &&
    [ ! -e "$root/$fb4/plugins/udr/libvexal_udr.so" ] && cmp -s "$conf" "$work/original" ||
    fail "Firebird 4: uninstall"

# Both or none installed: the user names one; --firebird overrides what is found.
root=$work/both
fake_root "$root" 3 4
! vexal install --root "$root" > "$work/out" 2>&1 && grep -q 'choose one with --firebird' "$work/out" ||
    fail "Firebird 3 and 4: $(cat "$work/out")"
vexal install --root "$root" --firebird 4 > "$work/out"
[ -f "$root/$fb4/plugins/udr/libvexal_udr.so" ] && [ ! -e "$root/$fb3/plugins/udr" ] || fail "--firebird 4"
vexal uninstall --root "$root" >/dev/null
root=$work/none
mkdir -p "$root"
! vexal install --root "$root" > "$work/out" 2>&1 && grep -q 'no Firebird server found' "$work/out" ||
    fail "no Firebird: $(cat "$work/out")"
[ -z "$(ls -A "$root")" ] || fail "no Firebird: files were placed"

echo "UdfAccess: ${#cases[@]} lines configured and restored byte for byte; Firebird 3, 4, both and none found right"
