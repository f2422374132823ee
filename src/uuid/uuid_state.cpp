// The generator's state file. It lives in a temporary folder that other users may write to, so
// it is opened without following a symbolic link, only ever read or written when it is a regular
// file of one name (a hard link planted to another file is refused too), and created readable by
// its owner alone. Opening does not block: a FIFO planted under the name is refused, not waited on.
//
// Every process that makes version 1 UUIDs on this machine shares the file, and processes started
// together make UUIDs in the same instants: two of them on one node and one clock sequence would
// make the same UUIDs. So the clock sequence in the file is a counter that the processes take
// turns on under the file's lock: each takes the next value for each node it uses and writes it
// back at once, and the saves that follow update the timestamp and node but never move the
// counter back.
#include "uuid/uuid.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vexal::uuid {
namespace {

constexpr char kFileName[] = "/uuid.state";
constexpr int kOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// The descriptor of the state file if it is a regular file, else -1 (and nothing left open).
int open_regular(int flags) noexcept {
    char path[4096];
    if (!state_path(path, sizeof path)) return -1;
    const int fd = open(path, flags | kOpenFlags, 0600);
    if (fd < 0) return -1;
    struct stat sb {};
    // A second name is a hard link planted to another file: that file is not ours to touch.
    if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode) || sb.st_nlink != 1) {
        close(fd);
        return -1;
    }
    return fd;
}

// Waits a tenth of a second at most for the file's lock. Anyone who can open the file can take it and
// keep it; the generator then goes on without it rather than stop.
void lock(int fd) noexcept {
    for (int tries = 0; tries < 50; ++tries) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) return;
        const timespec pause{0, 2000000};
        nanosleep(&pause, nullptr);
    }
}

// The record at the start of the file; true when the file holds all 16 bytes of it.
bool read_record(int fd, unsigned char st[16]) noexcept {
    std::size_t got = 0;
    while (got < 16) {
        const ssize_t r = pread(fd, st + got, 16 - got, static_cast<off_t>(got));
        if (r > 0) got += static_cast<std::size_t>(r);
        else if (r < 0 && errno == EINTR) continue;
        else break;
    }
    return got == 16;
}

// Replaces the file's contents with the 16 bytes.
bool write_record(int fd, const unsigned char st[16]) noexcept {
    ssize_t w;
    do {
        w = pwrite(fd, st, 16, 0);
    } while (w < 0 && errno == EINTR);
    return w == 16 && ftruncate(fd, 16) == 0;
}

}  // namespace

bool state_path(char* out, std::size_t size) noexcept {
    // A variable that is set but empty counts as set: the file is then "/uuid.state".
    const char* dir = std::getenv("TMP");
    if (dir == nullptr) dir = std::getenv("TEMP");
    if (dir == nullptr) dir = "/tmp";
    const std::size_t n = std::strlen(dir);
    if (n + sizeof kFileName > size) return false;
    std::memcpy(out, dir, n);
    std::memcpy(out + n, kFileName, sizeof kFileName);
    return true;
}

std::optional<uint16_t> claim_sequence(const unsigned char mine[16], uint16_t (*fresh)() noexcept) noexcept {
    const int fd = open_regular(O_RDWR | O_CREAT);
    if (fd < 0) return std::nullopt;
    lock(fd);
    unsigned char st[16];
    const uint16_t cs = read_record(fd, st) ? static_cast<uint16_t>((st[14] | (st[15] << 8)) + 1) : fresh();
    std::memcpy(st, mine, 14);
    st[14] = static_cast<unsigned char>(cs);
    st[15] = static_cast<unsigned char>(cs >> 8);
    (void)write_record(fd, st);
    close(fd);  // and with it the lock
    return cs;
}

bool save_state(const unsigned char mine[16]) noexcept {
    const int fd = open_regular(O_RDWR | O_CREAT);
    if (fd < 0) return false;
    lock(fd);
    unsigned char st[16];
    // The sequence the file holds stays: another process may have claimed past ours since.
    const bool keep = read_record(fd, st);
    std::memcpy(st, mine, keep ? 14 : 16);
    const bool ok = write_record(fd, st);
    close(fd);
    return ok;
}

}  // namespace vexal::uuid
