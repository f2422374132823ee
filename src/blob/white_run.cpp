#include "blob/white_run.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace vexal::blob {

// Each byte continues the last piece's unit, or makes that unit longer while the piece holds it
// once, or starts a piece. Once a unit's length of s continues it, each further byte continues it
// when it equals the byte a unit before it, which is compared in blocks.
bool Run::add(std::string_view s) noexcept {
    constexpr std::size_t kBlock = 64;
    std::size_t i = 0;
    while (i < s.size()) {
        if (count_ > 0) {
            Piece& p = pieces()[count_ - 1];
            const std::size_t from = i, unit = p.unit_length;
            // Most pieces hold their unit once, or it is a byte: no division then.
            std::size_t at = unit == 1 || p.length == unit ? 0 : static_cast<std::size_t>(p.length % unit);
            for (; i < s.size() && i - from < unit && s[i] == p.unit[at]; ++i)
                if (++at == unit) at = 0;
            if (i - from == unit) {
                while (i + kBlock <= s.size() && std::memcmp(s.data() + i, s.data() + i - unit, kBlock) == 0) i += kBlock;
                while (i < s.size() && s[i] == s[i - unit]) ++i;
            }
            p.length += i - from;
            if (i == s.size()) break;
            if (p.length == p.unit_length && p.unit_length < kUnit) {
                p.unit[p.unit_length++] = s[i++];
                ++p.length;
                continue;
            }
        }
        if (count_ == kMostPieces && !spill()) return false;
        if (count_ == cap_) {
            const std::size_t cap = 2 * cap_;
            char* grown = static_cast<char*>(std::realloc(heap_.get(), cap * sizeof(Piece)));
            if (grown == nullptr) return false;
            if (!heap_) std::memcpy(grown, inline_, sizeof inline_);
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
    limit_ = failed_ ? 0 : kMaxSegment;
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
    certain_ = size_;
}

void Output::hold(std::string_view s) noexcept {
    if (s.empty()) return;
    if (held_.empty() && s.size() <= kMaxSegment - size_) {
        std::memcpy(buf_.get() + size_, s.data(), s.size());
        size_ += s.size();
        return;
    }
    if (held_.empty()) {
        if (!held_.add(std::string_view(buf_.get() + certain_, size_ - certain_))) failed_ = true;
        size_ = certain_;
        limit_ = 0;
    }
    if (!held_.add(s)) failed_ = true;
}

// A piece that does not fit the buffer, or comes while a run is held.
void Output::put_slow(std::string_view s) noexcept {
    if (failed_) return;
    const std::size_t n = trimmed(s.data(), s.size());
    if (n > 0) {
        if (!held_.empty()) {
            held_.flush([this](std::string_view w) { settle(w); });
            limit_ = kMaxSegment;
        }
        settle(s.substr(0, n));
    }
    hold(s.substr(n));
    if (failed_) limit_ = 0;
}

void Output::finish() noexcept {
    if (failed_) return;
    if (certain_ > 0 || !wrote_) blob::put(out_, buf_.get(), certain_);
}

}  // namespace vexal::blob
