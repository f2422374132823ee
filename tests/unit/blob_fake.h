// A stand-in for the server's blob records: an input blob made of segments whose record can lie,
// whose callback can hand out short pieces or fail, and an output blob that keeps what was put.
#pragma once

#include "entry.h"

#include <ibase.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace blob_test {

struct FakeBlob {
    std::vector<std::string> segments;
    // Deliver at most this many bytes a call (a segment then comes in pieces, as the server
    // hands out a segment longer than the buffer offered).
    std::size_t piece = 65535;
    // The callback answers 0 from this call on (counting from 0); -1 never.
    long fail_at = -1;
    // Claim this many more bytes than were written (a confused callback).
    ISC_USHORT overclaim = 0;

    long calls = 0;
    std::size_t largest_offer = 0;
    std::size_t seg = 0, off = 0;
    blobcallback rec{};

    explicit FakeBlob(std::vector<std::string> s) : segments(std::move(s)) {
        rec.blob_get_segment = &FakeBlob::get;
        rec.blob_handle = this;
        rec.blob_number_segments = static_cast<ISC_LONG>(segments.size());
        std::size_t total = 0, longest = 0;
        for (const auto& x : segments) {
            total += x.size();
            longest = std::max(longest, x.size());
        }
        rec.blob_max_segment = static_cast<ISC_LONG>(longest);
        rec.blob_total_length = static_cast<ISC_LONG>(total);
    }
    FakeBlob(const FakeBlob&) = delete;
    BLOBCALLBACK r() { return &rec; }

    static short get(void* hnd, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len) {
        auto* b = static_cast<FakeBlob*>(hnd);
        b->largest_offer = std::max<std::size_t>(b->largest_offer, size);
        if (b->fail_at >= 0 && b->calls >= b->fail_at) return 0;
        ++b->calls;
        if (b->seg >= b->segments.size()) return 0;
        const std::string& s = b->segments[b->seg];
        const std::size_t n = std::min({static_cast<std::size_t>(size), s.size() - b->off, b->piece});
        std::copy_n(s.data() + b->off, n, buf);
        b->off += n;
        if (b->off == s.size()) {
            ++b->seg;
            b->off = 0;
        }
        *len = static_cast<ISC_USHORT>(n + b->overclaim);
        return 1;
    }
};

// A NULL blob as the server passes it: a record with a null handle and null callbacks.
struct NullBlob {
    blobcallback rec{};
    BLOBCALLBACK r() { return &rec; }
};

struct FakeOut {
    std::vector<std::string> segments;
    blobcallback rec{};
    FakeOut() {
        rec.blob_handle = this;
        rec.blob_put_segment = &FakeOut::put;
    }
    FakeOut(const FakeOut&) = delete;
    BLOBCALLBACK r() { return &rec; }
    std::string all() const {
        std::string s;
        for (const auto& x : segments) s += x;
        return s;
    }
    static void put(void* hnd, const ISC_UCHAR* buf, ISC_USHORT size) {
        static_cast<FakeOut*>(hnd)->segments.emplace_back(reinterpret_cast<const char*>(buf), size);
    }
};

// A blob of any length made up as it is read, so that 4 GiB cost no memory: `body` repeated
// `repeats` times, then `tail`, in segments of 65535 bytes. The record states what the server
// states: the low 32 bits of each count, so from 2 GiB on the length is negative or wraps.
struct GenBlob {
    std::string body, tail;
    uint64_t length, pos = 0;
    std::string run;  // body repeated past a segment's length, to copy whole deliveries from
    blobcallback rec{};

    GenBlob(std::string b, uint64_t repeats, std::string t)
        : body(std::move(b)), tail(std::move(t)), length(body.size() * repeats + tail.size()) {
        while (run.size() < 65535 + body.size()) run += body;
        rec.blob_get_segment = &GenBlob::get;
        rec.blob_handle = this;
        rec.blob_number_segments = static_cast<ISC_LONG>(static_cast<uint32_t>((length + 65534) / 65535));
        rec.blob_max_segment = 65535;
        rec.blob_total_length = static_cast<ISC_LONG>(static_cast<uint32_t>(length));
    }
    GenBlob(const GenBlob&) = delete;
    BLOBCALLBACK r() { return &rec; }

    static short get(void* hnd, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* len) {
        auto* g = static_cast<GenBlob*>(hnd);
        if (g->pos == g->length) return 0;
        const uint64_t segment_left = 65535 - g->pos % 65535;
        const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>({size, segment_left, g->length - g->pos}));
        const uint64_t body_end = g->length - g->tail.size();
        for (std::size_t i = 0; i < n;) {
            const uint64_t at = g->pos + i;
            if (at < body_end) {
                const std::size_t k = static_cast<std::size_t>(std::min<uint64_t>(n - i, body_end - at));
                std::copy_n(g->run.data() + at % g->body.size(), k, buf + i);
                i += k;
            } else {
                buf[i++] = static_cast<ISC_UCHAR>(g->tail[static_cast<std::size_t>(at - body_end)]);
            }
        }
        g->pos += n;
        *len = static_cast<ISC_USHORT>(n);
        return 1;
    }
};

// An output blob that keeps only its length, its segment count and its last bytes.
struct CountOut {
    uint64_t bytes = 0, segments = 0;
    std::string last;
    blobcallback rec{};
    CountOut() {
        rec.blob_handle = this;
        rec.blob_put_segment = &CountOut::put;
    }
    CountOut(const CountOut&) = delete;
    BLOBCALLBACK r() { return &rec; }
    static void put(void* hnd, const ISC_UCHAR* buf, ISC_USHORT size) {
        auto* o = static_cast<CountOut*>(hnd);
        o->bytes += size;
        ++o->segments;
        o->last.append(reinterpret_cast<const char*>(buf), size);
        if (o->last.size() > 64) o->last.erase(0, o->last.size() - 64);
    }
};

// Words and lines of a text (a blob's text already: no NUL, no trailing white space), counted
// byte by byte as the rules say.
struct Counts {
    int words = 0, lines = 0;
};
inline Counts counted(const std::string& text) {
    Counts c;
    const auto sep = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!sep(text[i]) && (i == 0 || sep(text[i - 1]))) ++c.words;
        if (text[i] == '\n') ++c.lines;
    }
    if (!text.empty() && text.back() != '\n') ++c.lines;
    return c;
}

}  // namespace blob_test
