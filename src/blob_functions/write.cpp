// The record's own figures, and the functions that write a new blob: joining, strings and
// replacement. The output blob gets its bytes through the put callback, at most 65535 a call.
#include "blob_functions/blob_io.h"
#include "string_functions/intern.h"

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
bool replace(std::optional<BlobIn> b, std::optional<const char*> search, std::optional<const char*> replacement,
             std::optional<int32_t> all, std::optional<int32_t> ignore_case, BlobOut out) noexcept {
    std::optional<Text> text = read_text(record(b));
    if (!text) return false;
    if (!search || !replacement || !all || !ignore_case || **search == '\0') {
        put_trimmed(out.rec, text->view);
        return true;
    }
    const ISC_LONG all_flag = *all, case_flag = *ignore_case;
    Mem result(intern_replacestring(text->mem.get(), *search, *replacement, &all_flag, &case_flag, 0));
    if (!result) return false;
    text.reset();
    put_trimmed(out.rec, std::string_view(result.get()));
    return true;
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
