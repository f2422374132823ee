// The generator's state file. It lives in a temporary folder that other users may write to, so
// it is opened without following a symbolic link, only ever read or written when it is a regular
// file, and created readable by its owner alone. Opening does not block: a FIFO planted under the
// name is refused, not waited on.
#include "uuid/uuid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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
    if (fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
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

long read_state(unsigned char st[16]) noexcept {
    const int fd = open_regular(O_RDONLY);
    if (fd < 0) return -1;
    long got = 0;
    while (got < 16) {
        const ssize_t r = read(fd, st + got, static_cast<std::size_t>(16 - got));
        if (r > 0) got += r;
        else if (r < 0 && errno == EINTR) continue;
        else break;
    }
    close(fd);
    return got;
}

bool write_state(const unsigned char st[16]) noexcept {
    const int fd = open_regular(O_WRONLY | O_CREAT);
    if (fd < 0) return false;
    // Truncated only now that it is known to be a regular file of ours to write.
    bool ok = ftruncate(fd, 0) == 0;
    ssize_t w;
    do {
        w = ok ? write(fd, st, 16) : 0;
    } while (ok && w < 0 && errno == EINTR);
    ok = ok && w == 16;
    close(fd);
    return ok;
}

}  // namespace vexal::uuid
