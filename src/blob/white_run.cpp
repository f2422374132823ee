/*
 * Streams text to a blob while holding back white space that may prove to be trailing. Output::put
 * splits each delivery behind its last text byte: the held run, then the text, go through settle
 * into segments, and the rest joins the run. finish comes last, sends the remaining segment and
 * leaves the run unwritten.
 */
#include "blob/white_run.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace vexal::blob {

// Each byte continues the last piece's unit, or makes that unit longer while the piece holds it
// once, or starts a piece.
bool Run::add(std::string_view s) noexcept {
    std::size_t i = 0;
    while (i < s.size()) {
        if (count_ > 0) {
            Piece& p = pieces()[count_ - 1];
            const std::size_t from = i;
            // length % unit_length is the place in the unit, so a match resumes mid-unit in a
            // later call. For CR LF CR LF, CR starts a piece, LF widens the unit to 2, and the
            // next two bytes only raise length to 4.
            for (std::size_t at = static_cast<std::size_t>(p.length % p.unit_length); i < s.size() && s[i] == p.unit[at]; ++i)
                if (++at == p.unit_length) at = 0;
            p.length += i - from;
            if (i == s.size()) break;
            if (p.length == p.unit_length && p.unit_length < kUnit) {
                p.unit[p.unit_length++] = s[i++];
                ++p.length;
                continue;
            }
        }
        // Spilling sets count_ back to 0, so the doubling below, from 8, stops at 4096 pieces.
        if (count_ == kMostPieces && !spill()) return false;
        if (count_ == cap_) {
            const std::size_t cap = 2 * cap_;
            char* grown = static_cast<char*>(std::realloc(heap_.get(), cap * sizeof(Piece)));
            if (grown == nullptr) return false;
            if (!heap_) std::memcpy(grown, inline_, sizeof inline_);
            // realloc has already disposed of the old block; reset alone would free it a second
            // time.
            static_cast<void>(heap_.release());
            heap_.reset(grown);
            cap_ = cap;
        }
        Piece& q = pieces()[count_++];
        q.length = 1;
        q.unit_length = 1;
        q.unit[0] = s[i++];
    }
    return true;
}

bool Run::spill() noexcept {
    if (spill_ == nullptr && (spill_ = std::tmpfile()) == nullptr) return false;
    if (std::fseek(spill_, static_cast<long>(spilled_), SEEK_SET) != 0) return false;
    bool ok = true;
    flush_pieces([&](std::string_view w) {
        if (ok && std::fwrite(w.data(), 1, w.size(), spill_) != w.size()) ok = false;
        spilled_ += w.size();
    });
    // Buffered bytes are forced out so that a write error shows while add can still return false.
    return ok && std::fflush(spill_) == 0;
}

void Run::forget_spilled() noexcept {
    if (spilled_ == 0) return;
    spilled_ = 0;
    // The file stays open for the next long run; only its bytes go.
    if (std::fflush(spill_) != 0 || ftruncate(fileno(spill_), 0) != 0) {
        std::fclose(spill_);
        spill_ = nullptr;
    }
}

Output::Output(BLOBCALLBACK out) noexcept : out_(out), buf_(static_cast<char*>(std::malloc(kMaxSegment))) {
    failed_ = buf_ == nullptr;
}

void Output::settle(std::string_view s) noexcept {
    while (!s.empty()) {
        const std::size_t k = std::min(kMaxSegment - size_, s.size());
        std::memcpy(buf_.get() + size_, s.data(), k);
        size_ += k;
        s.remove_prefix(k);
        if (size_ == kMaxSegment) {
            blob::put(out_, buf_.get(), size_);
            size_ = 0;
            wrote_ = true;
        }
    }
}

void Output::put(std::string_view s) noexcept {
    if (failed_ || s.empty()) return;
    const std::size_t n = trimmed(s.data(), s.size());
    if (n > 0) {
        held_.flush([this](std::string_view w) { settle(w); });
        settle(s.substr(0, n));
    }
    if (!held_.add(s.substr(n))) failed_ = true;
}

void Output::finish() noexcept {
    if (failed_) return;
    // A text of exactly 65535 bytes has already gone out in settle; an empty one still gets its
    // empty segment.
    if (size_ > 0 || !wrote_) blob::put(out_, buf_.get(), size_);
}

}  // namespace vexal::blob
