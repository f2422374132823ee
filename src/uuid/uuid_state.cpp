// The generator's state file. It lives in a temporary folder that other users may write to, so
// it is opened without following a symbolic link, and only ever read or written when it is a
// regular file of one name (a hard link planted to another file is refused too) that belongs to
// this process's effective user and that no one else may write: a file someone else made first
// would let them choose where our clock sequences start. It is created readable by its owner
// alone. Nothing here waits: a FIFO planted under the name is refused, not waited on, and a lock
// someone else holds means the file is not used this time.
//
// The file keeps the last UUID's timestamp and node, and a counter of the clock sequences that
// processes claimed: each new claim starts after it, so the sequences of processes that have
// just ended are not taken again at once (they would repeat those processes' UUIDs if the clock
// had been set back). Which sequence is free is never the file's to say: the registry of live
// claims decides (uuid_claims.cpp), so the file may be missing, broken, foreign or stale.
#include "uuid/uuid.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vexal::uuid {
namespace {

constexpr char kFileName[] = "/uuid.state";
constexpr int kOpenFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// The state file, open and locked for one read and write; fd() is -1 when it cannot be had.
class StateFile {
public:
    StateFile() noexcept {
        char path[4096];
        if (!state_path(path, sizeof path)) return;
        const int fd = open(path, O_RDWR | O_CREAT | kOpenFlags, 0600);
        if (fd < 0) return;
        struct stat sb {};
        // A second name is a hard link planted to another file: that file is not ours to touch.
        const bool ours = fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode) && sb.st_nlink == 1 && sb.st_uid == geteuid() &&
                          (sb.st_mode & (S_IWGRP | S_IWOTH)) == 0;
        // One try: anyone who can open the file can take its lock and keep it.
        if (!ours || flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            return;
        }
        fd_ = fd;
    }
    ~StateFile() {
        if (fd_ >= 0) close(fd_);  // and with it the lock
    }
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;
    int fd() const noexcept { return fd_; }

private:
    int fd_ = -1;
};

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

Claim claim_sequence(const char* registry, const unsigned char mine[16], uint16_t (*fresh)() noexcept) noexcept {
    StateFile f;
    unsigned char st[16];
    const bool saved = f.fd() >= 0 && read_record(f.fd(), st);
    const uint16_t start = saved ? static_cast<uint16_t>((st[14] | (st[15] << 8)) + 1) : fresh();
    // Under the file's lock, so that processes started together take consecutive sequences.
    const Claim c = claim_free(registry, mine + 8, start);
    if (c.fd >= 0 && f.fd() >= 0) {
        std::memcpy(st, mine, 14);
        st[14] = static_cast<unsigned char>(c.sequence);
        st[15] = static_cast<unsigned char>(c.sequence >> 8);
        (void)write_record(f.fd(), st);
    }
    return c;
}

bool save_state(const unsigned char mine[16]) noexcept {
    StateFile f;
    if (f.fd() < 0) return false;
    unsigned char st[16];
    // The sequence the file holds stays: another process may have claimed past ours since.
    const bool keep = read_record(f.fd(), st);
    std::memcpy(st, mine, keep ? 14 : 16);
    return write_record(f.fd(), st);
}

}  // namespace vexal::uuid
