#!/usr/bin/env bash
# The UUID generators in hostile surroundings, one case a call. Each case makes UUIDs of every
# generator in a fresh process and asserts: no crash, every UUID well formed and none repeated,
# and nothing written through a symbolic link.
#   tests/reliability/hostile.sh <case> <threads_plain program> [locale folder]
# Cases: symlink, dangling, directory, short, garbage, unwritable, tmp-empty, no-eth0, locale,
# foreign, group-writable, other-writable, locked.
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
# A state file of 16 bytes that a probe would rewrite at once if it used the file.
plant() {
    printf '0123456789abcdef' > "$dir/uuid.state"
    chmod "$1" "$dir/uuid.state"
}
untouched() {
    [ "$(cat "$dir/uuid.state")" = 0123456789abcdef ] || fail "the state file was used: $(od -An -tx1 "$dir/uuid.state")"
}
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
foreign)  # made first by another user: it would choose where our clock sequences start
    [ "$(id -u)" -eq 0 ] || { echo "needs root to make a file of another owner: skipped"; exit 77; }
    plant 600
    chown 65534:65534 "$dir/uuid.state"
    probe_in "$dir"
    untouched
    ;;
group-writable | other-writable)  # ours, but others may write it
    [ "$case" = group-writable ] && plant 620 || plant 602
    probe_in "$dir"
    untouched
    ;;
locked)  # another process takes the file's lock and keeps it: no UUID waits for it
    plant 600
    command -v flock >/dev/null || { echo "no flock command: skipped"; exit 77; }
    # The holder is the sleeping process itself, which keeps the locked descriptor.
    (exec 9< "$dir/uuid.state"; flock -x 9; exec sleep 600) > /dev/null 2>&1 &
    holder=$!
    for _ in $(seq 100); do flock -n -x "$dir/uuid.state" true || break; sleep 0.05; done
    # A generator that waited for the lock would hang here until the holder let go (the guard
    # ends that after 120 s); one that waited a while and went on would rewrite the file.
    probe_in "$dir" timeout 120
    kill "$holder"
    wait "$holder" 2>/dev/null
    untouched
    ;;
*) echo "usage: $0 symlink|dangling|directory|short|garbage|unwritable|tmp-empty|no-eth0|locale|foreign|group-writable|other-writable|locked <probe> [locales]" >&2; exit 2 ;;
esac
echo "ok ($case)"
