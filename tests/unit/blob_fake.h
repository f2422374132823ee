// A stand-in for the server's blob records: an input blob made of segments whose record can lie,
// whose callback can hand out short pieces or fail, and an output blob that keeps what was put.
#pragma once

#include "entry.h"

#include <ibase.h>

#include <algorithm>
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
