#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it into this machine with dpkg, runs
# the tour against the installed UDF module and the UDR examples against the installed UDR module
# in embedded sandboxes, and removes the package again. Also builds the Firebird 4 variant
# (-DVEXAL_FIREBIRD=4) and checks its folders and lintian (not installed: no Firebird 4 here).
# Needs root; skipped (exit 77) otherwise or when a vexal package is already installed.
#   deb_test.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
if dpkg-query -W -f='${Status}' vexal 2>/dev/null | grep 'install ok installed' >/dev/null; then
    echo "a vexal package is installed already: skipped"
    exit 77
fi
fail() { echo "FAILED: $*" >&2; exit 1; }
work=$build/deb-test
rm -rf "$work"
mkdir -p "$work"

# lintian_clean DEB: no error and no warning (the informational tags are listed in README).
lintian_clean() {
    command -v lintian >/dev/null || { echo "lintian not installed: not checked"; return 0; }
    lintian "$1" > "$work/lintian.out" 2>&1 || true
    ! grep -q '^[EW]:' "$work/lintian.out" || fail "lintian on $(basename "$1"):$(grep '^[EW]:' "$work/lintian.out")"
}

# The files a package holds, and the modules in them stripped.
check_contents() {  # check_contents DEB FIREBIRD-HOME
    local deb=$1 fb=$2 f
    dpkg-deb -c "$deb" | awk '{print $6}' > "$work/contents"
    for f in "$fb/UDF/vexal.so" "$fb/plugins/udr/libvexal_udr.so" "$fb/plugins/udr/create_udr.sql" \
             usr/share/vexal/sql/declare.sql usr/share/vexal/sql/upgrade.sql usr/share/vexal/sql/drop.sql \
             usr/share/vexal/sql/create_udr.sql usr/share/vexal/docs/functions.md \
             usr/share/doc/vexal/copyright usr/share/doc/vexal/changelog.Debian.gz; do
        grep -q "^\./$f\$" "$work/contents" || fail "$(basename "$deb") has no $f"
    done
    dpkg-deb -f "$deb" Description | grep "^ .*plugins/udr" >/dev/null || fail "no extended description"
}

rm -f "$build"/vexal_*_amd64.deb  # a package of an earlier version would be taken for this one
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vexal_*_amd64.deb)
fb=usr/lib/x86_64-linux-gnu/firebird/3.0
check_contents "$deb" "$fb"
lintian_clean "$deb"
# The changelog names the package's version, and the copyright file is machine-readable.
version=$(dpkg-deb -f "$deb" Version)
# Whole files into variables: a reader that stops early would break the writer's pipe.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vexal/changelog.Debian.gz | zcat)
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vexal/copyright)
[[ ${changelog%%$'\n'*} == "vexal ($version) "* ]] || fail "changelog.Debian.gz does not begin with version $version"
[ "${copyright%%$'\n'*}" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
    fail "copyright format"

udr_folder_before=$([ -e "/$fb/plugins/udr" ] && echo yes || echo no)
trap 'dpkg -r vexal >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" >/dev/null
test -f "/$fb/UDF/vexal.so" && test -f "/$fb/plugins/udr/libvexal_udr.so" && test -f /usr/share/vexal/sql/declare.sql
nm -D --defined-only "/$fb/UDF/vexal.so" | grep -c " T dtime$" >/dev/null
# ./vexal install leaves the package's files to dpkg, and places the very modules it ships.
! VEXAL_BUILD=$build "$here/vexal" install --firebird 3 > "$work/out" 2>&1 && grep -q 'belongs to the package vexal' "$work/out" ||
    fail "./vexal install over the package: $(cat "$work/out")"
mkdir -p "$work/fake/$fb/plugins" "$work/fake/etc/firebird/3.0"
touch "$work/fake/$fb/plugins/libEngine12.so"
VEXAL_BUILD=$build "$here/vexal" install --root "$work/fake" >/dev/null
cmp "/$fb/UDF/vexal.so" "$work/fake/$fb/UDF/vexal.so" && cmp "/$fb/plugins/udr/libvexal_udr.so" "$work/fake/$fb/plugins/udr/libvexal_udr.so" ||
    fail "./vexal install and the package place different modules"

"$here/tools/sandbox.sh" root "$work/root" "/$fb/UDF"
printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET UTF8;\n" "$work/tour.fdb" |
    FIREBIRD=$work/root FIREBIRD_LOCK=$work/root/lock isql-fb -q
"$here/tools/sandbox.sh" isql "$work/root" "$work/tour.fdb" -b -i /usr/share/vexal/sql/declare.sql
"$here/tools/sandbox.sh" isql "$work/root" "$work/tour.fdb" -b -i /usr/share/vexal/sql/tour.sql > "$work/tour.out"
grep -c 'MMXXVI' "$work/tour.out" >/dev/null
# The UDR module from the package's plugins/udr folder, created by its script there.
VEXAL_UDR_DIR=/$fb/plugins/udr "$here/tools/sandbox.sh" root "$work/root-udr" "/$fb/UDF"
printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET UTF8;\n" "$work/udr.fdb" |
    FIREBIRD=$work/root-udr FIREBIRD_LOCK=$work/root-udr/lock isql-fb -q
"$here/tools/sandbox.sh" isql "$work/root-udr" "$work/udr.fdb" -b -i "/$fb/plugins/udr/create_udr.sql"
"$here/tools/sandbox.sh" isql "$work/root-udr" "$work/udr.fdb" -i "$here/sql/examples_udr.sql" > "$work/udr.out" 2>&1 || true
"$here/tests/sql/compare_examples.sh" "$here/sql/examples_udr.sql" "$work/udr.out"

dpkg -r vexal >/dev/null
trap - EXIT
[ ! -e "/$fb/UDF/vexal.so" ] && [ ! -e "/$fb/plugins/udr/libvexal_udr.so" ] && [ ! -e /usr/share/vexal ] &&
    [ ! -e /usr/share/doc/vexal ] || fail "files left behind after dpkg -r"
[ "$udr_folder_before" = yes ] || [ ! -e "/$fb/plugins/udr" ] || fail "dpkg -r left /$fb/plugins/udr"

# The Firebird 4 variant: only its contents and lintian.
cmake -S "$here" -B "$work/build-fb4" -DVEXAL_FIREBIRD=4 -DVEXAL_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build-fb4" -j "${VEXAL_JOBS:-4}" >/dev/null
(cd "$work/build-fb4" && cpack -G DEB >/dev/null)
deb4=$(ls "$work"/build-fb4/vexal_*_amd64.deb)
check_contents "$deb4" usr/lib/x86_64-linux-gnu/firebird/4.0
! grep -q firebird/3.0 "$work/contents" || fail "the Firebird 4 package has Firebird 3 folders"
dpkg-deb -f "$deb4" Suggests | grep firebird4.0-server >/dev/null || fail "the Firebird 4 package suggests $(dpkg-deb -f "$deb4" Suggests)"
lintian_clean "$deb4"
rm -rf "$work/build-fb4"
echo "packaged $(basename "$deb") (lintian: no error or warning), installed, toured, UDR examples run, removed;" \
     "the Firebird 4 variant has its folders"
