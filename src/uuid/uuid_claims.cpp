// The registry of clock sequences in use on this host. Two live processes that make version 1
// UUIDs on one node with one clock sequence make the same UUIDs as soon as their clocks meet, so
// a process uses a sequence only once it has proven that no live process holds it: it binds a
// Unix socket to the abstract name "<registry>/<node>/<sequence>", which the kernel grants to one
// socket at a time and frees when the socket is closed, at the latest when its process ends,
// however it ends. A name bound by anyone else, whoever they are, counts as taken; no one can
// take a name from the socket that holds it.
//
// Why this and not byte-range locks on a file of ours: an abstract name belongs to no folder,
// owner or mode, so there is nothing to plant first, replace or remove, and every process of the
// host sees the same names whatever its TMP, its private /tmp or its user. POSIX record locks of
// one process do not exclude each other (two copies of the generator in one server, the UDF and
// the UDR module, could hold one sequence) and any close() of the file in the process drops them
// all; a socket excludes every other socket, in its own process too. The names are per network
// namespace, as the interfaces are: a process in another namespace has an eth0 of its own.
//
// Threads share the process's socket. A child made by fork() inherits it, so the name stays bound
// while either lives; the child closes its copy and claims sequences of its own (uuid.cpp). The
// socket is closed on exec. It never listens: connecting to it is refused, and nothing arrives.
#include "uuid/uuid.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace vexal::uuid {
namespace {

// A UUID shows 14 bits of the sequence: that many names per node.
constexpr unsigned kSequences = 1u << 14;

// The abstract address (sun_path starting with a zero byte, its length the address's length).
socklen_t name(sockaddr_un& a, const char* registry, const unsigned char node[6], uint16_t seq) noexcept {
    static constexpr char kHex[] = "0123456789abcdef";
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    char* p = a.sun_path + 1;
    char* const end = a.sun_path + sizeof a.sun_path - 18;  // room for "/node/sequence"
    for (const char* r = registry; *r != '\0' && p < end; ++r) *p++ = *r;
    *p++ = '/';
    for (int i = 0; i < 6; ++i) {
        *p++ = kHex[node[i] >> 4];
        *p++ = kHex[node[i] & 0xF];
    }
    *p++ = '/';
    const unsigned s = seq & (kSequences - 1);
    for (int shift = 12; shift >= 0; shift -= 4) *p++ = kHex[(s >> shift) & 0xF];
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(p - a.sun_path));
}

}  // namespace

Claim claim_free(const char* registry, const unsigned char node[6], uint16_t start) noexcept {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {};
    // A failed bind leaves the socket unbound, so one socket tries every name in turn.
    for (unsigned i = 0; i < kSequences; ++i) {
        const auto seq = static_cast<uint16_t>(start + i);
        sockaddr_un a;
        const socklen_t len = name(a, registry, node, seq);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&a), len) == 0) return {fd, seq};
        if (errno != EADDRINUSE) break;  // no registry here (a sandbox, a security module)
    }
    close(fd);
    return {};
}

void release(Claim& c) noexcept {
    if (c.fd >= 0) close(c.fd);
    c.fd = -1;
}

}  // namespace vexal::uuid
