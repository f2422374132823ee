// The record's own figures, and the functions that write a new blob: joining, strings and
// replacement. The output blob gets its bytes through the put callback, at most 65535 a call.
#include "blob/blob_io.h"
#include "blob/white_run.h"
#include "str/text.h"

#include <algorithm>
#include <cstring>

namespace vexal::blob {
namespace {

// The counts are the record's, 32-bit: for a blob of 2 GiB or more they wrap, and a negative
// one is no count at all (a wrapped length can also look plausible; only reading the blob would
// tell, and these answer from the record alone).
std::optional<int32_t> figure(ISC_LONG v) noexcept {
    if (v < 0) return std::nullopt;
    return v;
}
std::optional<int32_t> segment_count(BlobIn b) noexcept { return figure(b.rec->blob_number_segments); }
std::optional<int32_t> max_segment(BlobIn b) noexcept { return figure(b.rec->blob_max_segment); }
std::optional<int32_t> total_length(BlobIn b) noexcept { return figure(b.rec->blob_total_length); }

BLOBCALLBACK record(const std::optional<BlobIn>& b) noexcept { return b ? b->rec : nullptr; }

constexpr char kCrLf[] = "\r\n";

// The working buffer for copying these inputs: one segment, never a whole blob, so joining two
// huge blobs needs at most 64 KiB. No input to copy needs no buffer.
struct SegmentBuffer {
    std::size_t size;
    Mem mem;
    explicit SegmentBuffer(std::size_t n) noexcept
        : size(n), mem(n > 0 ? static_cast<char*>(std::malloc(n)) : nullptr) {}
    bool missing() const noexcept { return size > 0 && !mem; }
};

// a, CR LF, b; the CR LF is written even when both are missing.
bool cat(std::optional<BlobIn> a, std::optional<BlobIn> b, BlobOut out) noexcept {
    SegmentBuffer buf(copy_buffer_size(record(a), record(b)));
    if (buf.missing()) return false;
    copy(record(a), out.rec, buf.mem.get(), buf.size);
    put(out.rec, kCrLf, 2);
    copy(record(b), out.rec, buf.mem.get(), buf.size);
    return true;
}

// a, CR LF, s less its trailing white space; a null s is written as an empty segment.
bool cat_string(std::optional<BlobIn> a, std::optional<std::string_view> s, BlobOut out) noexcept {
    SegmentBuffer buf(copy_buffer_size(record(a), nullptr));
    if (buf.missing()) return false;
    copy(record(a), out.rec, buf.mem.get(), buf.size);
    put(out.rec, kCrLf, 2);
    put_trimmed(out.rec, s.value_or(std::string_view()));
    return true;
}

// s less its trailing white space as one segment; a null s gives an empty blob, not NULL.
void from_string(std::optional<std::string_view> s, BlobOut out) noexcept {
    put_trimmed(out.rec, s.value_or(std::string_view()));
}

// The replacement over a text handed over in pieces: each occurrence found, the bytes up to it
// and the replacement go out; the last pattern length - 1 bytes of a piece, where an occurrence
// may begin that the next piece completes, wait in a buffer. A long piece is searched where it
// lies, behind the waiting bytes and the first pattern length - 1 bytes of it searched together.
// Short pieces gather in the buffer until it holds at least as many new bytes as kept ones, so
// that short pieces behind a long pattern cost no more search than long ones.
class Replacer {
public:
    Replacer(const str::Finder& finder, std::size_t m, std::string_view with, bool searching, bool every,
             Output& out) noexcept
        : finder_(finder), m_(m), with_(with), keep_(m > 0 ? m - 1 : 0),
          cap_(keep_ + std::max(keep_, kMaxSegment)), searching_(searching), every_(every), out_(out),
          buf_(searching ? static_cast<char*>(std::malloc(cap_)) : nullptr) {}
    bool failed() const noexcept { return searching_ && !buf_; }

    void feed(std::string_view t) noexcept {
        if (!searching_) {
            if (size_ > 0) run(true);
            return out_.put(t);
        }
        if (t.size() < std::max(keep_, kInPlace)) return gather(t);
        // An occurrence that begins in the buffer ends within the first keep_ bytes of t.
        if (size_ + keep_ > cap_) run(false);
        const std::size_t old = size_;
        std::memcpy(buf_.get() + old, t.data(), keep_);
        std::size_t pos = replace_before(std::string_view(buf_.get(), old + keep_), 0, old);
        if (pos < old) out_.put(std::string_view(buf_.get() + pos, old - pos));
        size_ = 0;
        keep(t, replace_before(t, pos > old ? pos - old : 0, t.size()), false);
    }
    // The text has ended: what is left can hold no occurrence that is not found yet.
    void finish() noexcept {
        if (size_ > 0) run(true);
    }

private:
    static constexpr std::size_t kInPlace = 4096;

    void gather(std::string_view t) noexcept {
        while (!t.empty()) {
            const std::size_t k = std::min(cap_ - size_, t.size());
            std::memcpy(buf_.get() + size_, t.data(), k);
            size_ += k;
            t.remove_prefix(k);
            if (size_ == cap_) run(false);
        }
    }
    void run(bool last) noexcept {
        const std::string_view w(buf_.get(), size_);
        keep(w, replace_before(w, 0, w.size()), last);
    }
    // Replaces the occurrences in w from pos on that begin before `before`: the offset behind
    // the last one, or pos.
    std::size_t replace_before(std::string_view w, std::size_t pos, std::size_t before) noexcept {
        for (std::size_t hit; searching_ && (hit = finder_.find(w, pos)) != str::Finder::npos && hit < before;) {
            out_.put(w.substr(pos, hit - pos));
            out_.put(with_);
            pos = hit + m_;
            searching_ = every_;
        }
        return pos;
    }
    // Puts out w from pos on but the bytes where an occurrence may still begin (none when the
    // text has ended or nothing is searched any more), which become the buffer.
    void keep(std::string_view w, std::size_t pos, bool last) noexcept {
        const std::size_t kept = last || !searching_ ? w.size() : std::max(pos, w.size() - std::min(w.size(), keep_));
        out_.put(w.substr(pos, kept - pos));
        std::memmove(buf_.get(), w.data() + kept, w.size() - kept);
        size_ = w.size() - kept;
    }

    const str::Finder& finder_;
    std::size_t m_;
    std::string_view with_;
    std::size_t keep_, cap_, size_ = 0;
    bool searching_, every_;
    Output& out_;
    Mem buf_;
};

// The text with search replaced, less its trailing white space, into out. A NULL blob is an
// empty text. With an empty search string, or any of search, replacement and the two flags
// NULL, there is nothing to replace with certainty and the text goes out unchanged: in an
// UPDATE the column keeps its text. SQL NULL only when working memory cannot be had.
//
// The text streams through a segment, the replacement and the output, so neither it nor the
// result is ever held whole: the result is that of intern_replacestring over the whole text.
// White space at the end of a delivery is held as a run until text follows it; at the end of the
// blob it is the trailing white space the text drops, and it is never searched.
bool replace(std::optional<BlobIn> b, std::optional<const char*> search, std::optional<const char*> replacement,
             std::optional<int32_t> all, std::optional<int32_t> ignore_case, BlobOut out) noexcept {
    const bool replacing = search && replacement && all && ignore_case && **search != '\0';
    const std::string_view pattern = replacing ? *search : "", with = replacing ? *replacement : "";
    const str::Finder finder(pattern, replacing && *ignore_case != 0);
    Output o(out.rec);
    Replacer r(finder, pattern.size(), with, replacing, replacing && *all != 0, o);
    const std::size_t size = segment_size(record(b));
    Mem buf(static_cast<char*>(std::malloc(size)));
    if (!buf || o.failed() || r.failed()) return false;
    Run held;
    bool failed = false;
    stream_text(
        record(b), buf.get(), size,
        [&](const char* p, std::size_t n) {
            held.flush([&](std::string_view w) { r.feed(w); });
            r.feed({p, n});
        },
        [&](const char* p, std::size_t n) { failed = !held.add({p, n}); }, [&] { return failed || o.failed(); });
    if (failed || o.failed()) return false;
    r.finish();
    o.finish();
    return !o.failed();
}

}  // namespace
}  // namespace vexal::blob

using namespace vexal;

VEXAL_FUNCTION1(blobsegmentcount, blob::segment_count)
VEXAL_FUNCTION1(blobmaxsegmentlength, blob::max_segment)
VEXAL_FUNCTION1(blobsize, blob::total_length)
VEXAL_FUNCTION3(blobcat, blob::cat)
VEXAL_FUNCTION3(blobcatstr, blob::cat_string)
VEXAL_FUNCTION2(strblob, blob::from_string)
VEXAL_FUNCTION6(blobreplacestring, blob::replace)
