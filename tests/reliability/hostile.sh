#!/usr/bin/env bash
# The UUID generators in hostile surroundings, one case a call. Each case makes UUIDs of every
# generator in a fresh process and asserts: no crash, every UUID well formed and none repeated,
# and nothing written through a symbolic link.
#   tests/reliability/hostile.sh <case> <threads_plain program> [locale folder]
# Cases: symlink, dangling, directory, short, garbage, unwritable, tmp-empty, no-eth0, locale.
# Exit 77 (skipped) when the catalog has no UUID generator yet.
set -uo pipefail
case=$1 probe=$2
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
dir=$work/tmp
mkdir -p "$dir"
run=("$probe" unique 3000 4 1)
# As root, a folder's mode does not stop writes: those cases run as nobody.
as_nobody=()
[ "$(id -u)" -eq 0 ] && as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)

fail() { echo "FAILED ($case): $*" >&2; exit 1; }
probe_in() {  # runs the probe with TMP set to $1; extra words before the program come first
    local tmp=$1
    shift
    TMP=$tmp TEMP=$tmp "$@" "${run[@]}"
    local s=$?
    [ "$s" -eq 77 ] && exit 77
    [ "$s" -eq 0 ] || fail "the probe exited with status $s"
}

case "$case" in
symlink)  # the state file is a link to a file of ours: that file must stay as it is
    printf 'precious' > "$work/mine"
    ln -s "$work/mine" "$dir/uuid.state"
    probe_in "$dir"
    [ "$(cat "$work/mine")" = precious ] || fail "the state was written through the link"
    ;;
dangling)  # a link to a file that does not exist: it must not come into being
    ln -s "$work/victim" "$dir/uuid.state"
    probe_in "$dir"
    [ ! -e "$work/victim" ] || fail "the state was written through the dangling link"
    ;;
directory)
    mkdir "$dir/uuid.state"
    probe_in "$dir"
    [ -d "$dir/uuid.state" ] || fail "the directory was replaced"
    ;;
short)
    printf 'abc' > "$dir/uuid.state"
    probe_in "$dir"
    ;;
garbage)
    head -c 4096 /dev/urandom > "$dir/uuid.state"
    probe_in "$dir"
    ;;
unwritable)
    chmod 555 "$dir"
    probe_in "$dir" "${as_nobody[@]}"
    [ ! -e "$dir/uuid.state" ] || fail "a state file appeared in a folder that cannot be written"
    ;;
tmp-empty)  # TMP set but empty: the state file would be /uuid.state, which nobody may write
    [ -e /uuid.state ] && had=1 || had=0
    probe_in "" "${as_nobody[@]}"
    [ "$had" -eq 1 ] || [ ! -e /uuid.state ] || fail "/uuid.state was written"
    ;;
no-eth0)  # a network namespace of its own holds only a loopback interface
    unshare -n true 2>/dev/null || { echo "no network namespaces here: skipped"; exit 77; }
    probe_in "$dir" unshare -n
    ;;
locale)  # the calling process runs in a Latin-1 locale with other character classes
    loc=${3:-}
    [ -n "$loc" ] && [ -d "$loc/de_DE.ISO-8859-1" ] || { echo "no de_DE.ISO-8859-1 locale: skipped"; exit 77; }
    probe_in "$dir" env LOCPATH="$loc" VEXAL_LOCALE=de_DE.ISO-8859-1
    ;;
*) echo "usage: $0 symlink|dangling|directory|short|garbage|unwritable|tmp-empty|no-eth0|locale <probe> [locales]" >&2; exit 2 ;;
esac
echo "ok ($case)"
