// The record's own figures, and the functions that write a new blob: joining, strings and
// replacement. The output blob gets its bytes through the put callback, at most 65535 a call.
#include "blob/blob_io.h"
#include "str/text.h"

#include <algorithm>

namespace vexal::blob {
namespace {

// The counts are 32-bit in the record already; they pass through unchanged.
int32_t segment_count(BlobIn b) noexcept { return b.rec->blob_number_segments; }
int32_t max_segment(BlobIn b) noexcept { return b.rec->blob_max_segment; }
int32_t total_length(BlobIn b) noexcept { return b.rec->blob_total_length; }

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

// The text with search replaced, less its trailing white space, into out. A NULL blob is an
// empty text. With an empty search string, or any of search, replacement and the two flags
// NULL, there is nothing to replace with certainty and the text goes out unchanged: in an
// UPDATE the column keeps its text. SQL NULL only when working memory cannot be had.
//
// The text streams through a window and the result through the output's segments, so neither
// is ever held whole: the result is that of intern_replacestring over the whole text. A match is
// searched for only among the window's bytes that are text for certain, and the last pattern
// length - 1 of them, where a match may begin that the next delivery completes, stay in the
// window.
bool replace(std::optional<BlobIn> b, std::optional<const char*> search, std::optional<const char*> replacement,
             std::optional<int32_t> all, std::optional<int32_t> ignore_case, BlobOut out) noexcept {
    const bool replacing = search && replacement && all && ignore_case && **search != '\0';
    const std::string_view pattern = replacing ? *search : "", with = replacing ? *replacement : "";
    const str::Finder finder(pattern, replacing && *ignore_case != 0);
    const bool every = replacing && *all != 0;
    Window w(record(b));
    Output o(out.rec);
    if (w.failed() || o.failed()) return false;
    bool searching = replacing;
    while (w.fill()) {
        const std::string_view t = w.bytes().substr(0, w.settled());
        std::size_t pos = 0;
        for (std::size_t hit; searching && (hit = finder.find(t, pos)) != str::Finder::npos;) {
            o.put(t.substr(pos, hit - pos));
            o.put(with);
            pos = hit + pattern.size();
            searching = every;
        }
        const std::size_t kept = searching ? std::max(pos, t.size() - std::min(t.size(), pattern.size() - 1)) : t.size();
        o.put(t.substr(pos, kept - pos));
        w.drop(kept);
        if (o.failed()) return false;
    }
    if (w.failed()) return false;
    // What is left of the text could hold no match; behind it only trailing white space.
    o.put(w.bytes().substr(0, w.settled()));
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
