// White space held while it is not known whether text follows it, and the output blob that
// holds its own trailing white space the same way.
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

template <class Sink>
void Run::flush_pieces(Sink sink) noexcept {
    char chunk[4096];
    for (std::size_t i = 0; i < count_; ++i) {
        const Piece& p = pieces()[i];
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
    count_ = 0;
}

// An output blob written as put_trimmed would write its whole text: segments of kMaxSegment
// bytes, the last shorter (one empty segment for an empty text), no trailing white space. White
// space is held as a run until a later byte that is not white space shows it is text.
class Output {
public:
    explicit Output(BLOBCALLBACK out) noexcept;
    void put(std::string_view s) noexcept;
    // Writes what is held, less its trailing white space.
    void finish() noexcept;
    // Memory could not be had (at the start, or for a run of white space).
    bool failed() const noexcept { return failed_; }

private:
    void settle(std::string_view s) noexcept;
    BLOBCALLBACK out_;
    Mem buf_;
    std::size_t size_ = 0;
    Run held_;
    bool wrote_ = false, failed_ = false;
};

}  // namespace vexal::blob
