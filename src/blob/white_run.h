// White space held while it is not known whether text follows it, and the output blob that
// holds its own trailing white space in its segment buffer, or as such a run once it outgrows it.
#pragma once

#include "blob/blob_io.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace vexal::blob {

// A run of white space as pieces, each a unit of up to 16 bytes repeated: a run of spaces, of
// CR LF, of indented empty lines costs one piece however long it is. White space that changes
// its pattern again and again needs a piece for every few bytes: past kMostPieces of them the
// pieces go out, in order, to an unnamed temporary file, so that memory stays bounded whatever
// the blob holds (the engine spills its sorts to temporary files the same way).
class Run {
public:
    Run() noexcept = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        if (spill_ != nullptr) std::fclose(spill_);
    }

    bool empty() const noexcept { return count_ == 0 && spilled_ == 0; }
    // Appends bytes. False when memory for more pieces, or the temporary file, cannot be had.
    bool add(std::string_view s) noexcept;
    // Hands the run to sink(std::string_view) in order, a few KiB a call, and empties it.
    template <class Sink>
    void flush(Sink sink) noexcept;
    void clear() noexcept {
        count_ = 0;
        forget_spilled();
    }

private:
    static constexpr std::size_t kUnit = 16;
    // 4096 pieces: 128 KiB of memory at the most.
    static constexpr std::size_t kMostPieces = 4096;
    struct Piece {
        uint64_t length;
        uint8_t unit_length;
        char unit[kUnit];
    };
    Piece* pieces() noexcept { return heap_ ? reinterpret_cast<Piece*>(heap_.get()) : inline_; }
    template <class Sink>
    void flush_pieces(Sink sink) noexcept;
    // Writes the pieces to the temporary file and empties them; false if it cannot.
    bool spill() noexcept;
    void forget_spilled() noexcept;
    Piece inline_[8];
    Mem heap_;
    std::size_t count_ = 0, cap_ = 8;
    std::FILE* spill_ = nullptr;
    uint64_t spilled_ = 0;  // bytes in the temporary file, all before the pieces
};

template <class Sink>
void Run::flush(Sink sink) noexcept {
    if (spilled_ > 0) {
        char chunk[4096];
        std::rewind(spill_);
        for (uint64_t left = spilled_; left > 0;) {
            const std::size_t k = std::fread(chunk, 1, static_cast<std::size_t>(std::min<uint64_t>(left, sizeof chunk)), spill_);
            if (k == 0) break;
            sink(std::string_view(chunk, k));
            left -= k;
        }
        forget_spilled();
    }
    flush_pieces(sink);
}

// Short pieces (white space that changes its pattern often) are gathered into one chunk, so
// that the sink is not called for every byte or two.
template <class Sink>
void Run::flush_pieces(Sink sink) noexcept {
    constexpr std::size_t kShort = 64;
    char chunk[4096];
    std::size_t gathered = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        const Piece& p = pieces()[i];
        if (p.length <= kShort) {
            if (gathered + p.length > sizeof chunk) {
                sink(std::string_view(chunk, gathered));
                gathered = 0;
            }
            for (std::size_t k = 0, at = 0; k < p.length; ++k) {
                chunk[gathered++] = p.unit[at];
                if (++at == p.unit_length) at = 0;
            }
            continue;
        }
        if (gathered > 0) {
            sink(std::string_view(chunk, gathered));
            gathered = 0;
        }
        // Whole units only, so that each chunk starts where the unit starts; no more of them
        // than the piece needs (most runs are a byte or two).
        const std::size_t whole = static_cast<std::size_t>(
            std::min<uint64_t>(sizeof chunk - sizeof chunk % p.unit_length, p.length + p.unit_length - 1));
        for (std::size_t at = 0; at + p.unit_length <= whole; at += p.unit_length) std::memcpy(chunk + at, p.unit, p.unit_length);
        for (uint64_t left = p.length; left > 0;) {
            const std::size_t k = static_cast<std::size_t>(std::min<uint64_t>(left, whole));
            sink(std::string_view(chunk, k));
            left -= k;
        }
    }
    if (gathered > 0) sink(std::string_view(chunk, gathered));
    count_ = 0;
}

// An output blob written as put_trimmed would write its whole text: segments of kMaxSegment
// bytes, the last shorter (one empty segment for an empty text), no trailing white space.
//
// Bytes go straight into the segment buffer, white space too: the buffer's first certain_ bytes
// are text, the white space behind them is text only if more text follows. A segment goes out
// only when it is full of text. White space that does not fit in the buffer moves, with the white
// space behind certain_, to a run, and stays there until text follows it; while a run is held the
// buffer holds text alone.
class Output {
public:
    explicit Output(BLOBCALLBACK out) noexcept;
    // The common case inline: a piece that fits the buffer, nothing held as a run.
    void put(std::string_view s) noexcept {
        const std::size_t n = s.size();
        if (size_ + n > limit_) return put_slow(s);
        if (n == 0) return;
        std::memcpy(buf_.get() + size_, s.data(), n);
        size_ += n;
        if (!is_space(s[n - 1])) {
            certain_ = size_;
        } else if (const std::size_t t = trimmed(s.data(), n - 1); t > 0) {
            certain_ = size_ - n + t;
        }
    }
    // Writes what is held, less its trailing white space.
    void finish() noexcept;
    // Memory could not be had (at the start, or for a run of white space).
    bool failed() const noexcept { return failed_; }

private:
    void put_slow(std::string_view s) noexcept;
    // Appends text (and makes the buffer's white space text), putting out each full segment.
    void settle(std::string_view s) noexcept;
    // White space that may be trailing: behind the buffer's bytes while it fits, else to the run.
    void hold(std::string_view s) noexcept;
    BLOBCALLBACK out_;
    Mem buf_;
    // size_ + n <= limit_ admits a piece to put's fast path: kMaxSegment while no run is held and
    // memory was had, 0 otherwise.
    std::size_t size_ = 0, certain_ = 0, limit_ = 0;
    Run held_;
    bool wrote_ = false, failed_ = false;
};

}  // namespace vexal::blob
