#!/usr/bin/env bash
# Firebird 4 from Debian 13 (trixie)'s packages, on this Debian 12 machine, without installing
# anything into the system: the .debs are fetched once with a private apt state, unpacked with
# dpkg -x into a cache folder, and their programs run under trixie's own loader and libraries
# (they need a newer glibc and libstdc++ than Debian 12 has).
#   tools/fb4.sh fetch            fetch and unpack the packages unless the cache has them already
#   tools/fb4.sh dist             the folder of the unpacked packages (fetched first if needed)
#   tools/fb4.sh version          the Firebird version there, e.g. 4.0.5
#   tools/fb4.sh run <root> PROG [args]
#                                 runs PROG (isql-fb, gbak, gfix, firebird, ...) of Firebird 4
#                                 with <root> as its private root (a root of tools/sandbox.sh)
# The cache is ${VEXAL_CACHE:-${XDG_CACHE_HOME:-~/.cache}/vexal}/firebird4; remove it to fetch
# anew. VEXAL_DEBIAN_MIRROR overrides the mirror (default: the machine's own Debian mirror).
set -euo pipefail
cache=${VEXAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexal}/firebird4
dist=$cache/dist
suite=trixie
# Firebird's own packages and what their programs load that Debian 12's versions cannot serve:
# glibc and the C++ runtime, ICU, the crypto and big-number libraries, re2 with its abseil, and
# isql's line editor. libicuNN and libabslNNNNNNNN are read from the index (they change names).
packages=(firebird4.0-server-core firebird4.0-server firebird4.0-utils firebird4.0-common libfbclient2
          libib-util libc6 libstdc++6 libgcc-s1 libtomcrypt1 libtommath1 libgmp10 libre2-11
          libedit2 libbsd0 libmd0 libtinfo6)

die() { echo "tools/fb4.sh: $*" >&2; exit 1; }

mirror() {
    [ -n "${VEXAL_DEBIAN_MIRROR:-}" ] && { echo "$VEXAL_DEBIAN_MIRROR"; return; }
    local uri
    uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
          grep -v '^[[:space:]]*#' | grep -o -E 'https?://[^ ]*/debian/?( |$)' | grep -v security | head -n 1 | tr -d ' ' || true)
    echo "${uri:-http://deb.debian.org/debian}"
}

fetch() {
    [ -f "$dist/.complete" ] && return 0
    mkdir -p "$cache"
    exec 9> "$cache/.lock"
    flock 9
    [ -f "$dist/.complete" ] && return 0   # another run fetched it while we waited
    local work=$cache/fetch mirror
    mirror=$(mirror)
    rm -rf "$work" "$dist.new"
    mkdir -p "$work/lists/partial" "$work/archives/partial" "$work/debs" "$dist.new"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" > "$work/sources.list"
    : > "$work/status"
    local apt=(-q -o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=-
               -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work" -o "Dir::State::status=$work/status"
               -o Acquire::http::Timeout=20 -o Acquire::https::Timeout=20 -o Acquire::Retries=2
               -o Acquire::Languages=none -o APT::Sandbox::User=root)
    echo "fetching Firebird 4 from Debian $suite ($mirror) into $cache" >&2
    timeout 180 apt-get "${apt[@]}" update > "$work/apt.log" 2>&1 && ! grep -q -E '^(W|E): ' "$work/apt.log" ||
        { cat "$work/apt.log" >&2; die "cannot read Debian $suite's package index from $mirror: the Firebird 4 sandbox needs the Debian archive (set VEXAL_DEBIAN_MIRROR to use another mirror)"; }
    local icu absl
    icu=$(apt-cache "${apt[@]}" depends "firebird4.0-server-core/$suite" 2>/dev/null | grep -o -E 'libicu[0-9]+' | head -n 1)
    absl=$(apt-cache "${apt[@]}" depends "libre2-11/$suite" 2>/dev/null | grep -o -E 'libabsl[0-9]+' | head -n 1)
    [ -n "$icu" ] && [ -n "$absl" ] || die "Debian $suite's index does not name the ICU and abseil packages that Firebird 4 needs"
    local want=() p
    for p in "${packages[@]}" "$icu" "$absl"; do want+=("$p/$suite"); done
    (cd "$work/debs" && timeout 300 apt-get "${apt[@]}" download "${want[@]}") > "$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; die "cannot download Firebird 4's packages from $mirror"; }
    for p in "$work"/debs/*.deb; do dpkg -x "$p" "$dist.new"; done
    (cd "$work/debs" && ls) > "$dist.new/.packages"
    # Links to absolute paths (intl/fbintl.conf -> /etc/firebird/4.0/...) point into the unpacked
    # tree instead, never at the machine's own files.
    local link target
    while IFS= read -r link; do
        target=$(readlink "$link")
        case "$target" in /*) [ -e "$dist.new$target" ] && ln -sfn "$dist$target" "$link" || rm -f "$link" ;; esac
    done < <(find "$dist.new" -type l)
    # The engine dlopens the unversioned ICU names first; without these links it would find
    # Debian 12's ICU through the system's library path.
    local lib=$dist.new/usr/lib/x86_64-linux-gnu so
    for so in libicuuc libicui18n libicudata; do
        ln -sfn "$(basename "$(ls "$lib/$so".so.[0-9]* | head -n 1)")" "$lib/$so.so"
    done
    [ -x "$dist.new/usr/lib/firebird/4.0/bin/isql-fb" ] && [ -x "$lib/ld-linux-x86-64.so.2" ] ||
        die "the unpacked packages lack isql-fb or the loader"
    rm -rf "$dist" "$work"
    touch "$dist.new/.complete"
    mv "$dist.new" "$dist"
}

# PROG of Firebird 4 under trixie's loader: --inhibit-cache keeps Debian 12's ld.so.cache out,
# and the library path also serves the engine's dlopen of plugins, ICU and the UDF/UDR modules'
# own libfbclient and libib_util. Debian's Firebird 4 finds firebird.msg through FIREBIRD_MSG only.
run() {
    local root prog=$2
    root=$(cd "$1" && pwd)
    shift 2
    local lib=$dist/usr/lib/x86_64-linux-gnu
    [ -f "$dist/.complete" ] || die "no Firebird 4 in $cache: run tools/fb4.sh fetch"
    FIREBIRD=$root FIREBIRD_MSG=$root FIREBIRD_LOCK=$root/lock GCONV_PATH=$lib/gconv TMP=$root/tmp \
        exec "$lib/ld-linux-x86-64.so.2" --inhibit-cache --library-path "$lib:$lib/firebird/4.0/lib" \
        --argv0 "$prog" "$dist/usr/lib/firebird/4.0/bin/$prog" "$@"
}

case "${1:-}" in
fetch) fetch ;;
dist) fetch; echo "$dist" ;;
version) fetch; sed -n -E 's/^firebird4\.0-server-core_([0-9]+\.[0-9]+\.[0-9]+).*/\1/p' "$dist/.packages" ;;
run) shift; run "$@" ;;
*) sed -n '6,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
