// The record's own figures, and the functions that write a new blob: joining and strings.
#include "blob_functions/blob_io.h"

namespace vexal::blob {
namespace {

// The counts are 32-bit in the record already; they pass through unchanged.
int32_t segment_count(BlobIn b) noexcept { return b.rec->blob_number_segments; }
int32_t max_segment(BlobIn b) noexcept { return b.rec->blob_max_segment; }
int32_t total_length(BlobIn b) noexcept { return b.rec->blob_total_length; }

BLOBCALLBACK record(const std::optional<BlobIn>& b) noexcept { return b ? b->rec : nullptr; }

constexpr char kCrLf[] = "\r\n";

// a, CR LF, b; the CR LF is written even when both are missing. The working buffer holds one
// segment, never a whole blob: joining two huge blobs needs at most 64 KiB.
bool cat(std::optional<BlobIn> a, std::optional<BlobIn> b, BlobOut out) noexcept {
    const std::size_t size = copy_buffer_size(record(a), record(b));
    Mem buf(size > 0 ? static_cast<char*>(std::malloc(size)) : nullptr);
    if (size > 0 && !buf) return false;
    copy(record(a), out.rec, buf.get(), size);
    put(out.rec, kCrLf, 2);
    copy(record(b), out.rec, buf.get(), size);
    return true;
}

// a, CR LF, s less its trailing white space; a null s is written as an empty segment.
bool cat_string(std::optional<BlobIn> a, std::optional<std::string_view> s, BlobOut out) noexcept {
    const std::size_t size = copy_buffer_size(record(a), nullptr);
    Mem buf(size > 0 ? static_cast<char*>(std::malloc(size)) : nullptr);
    if (size > 0 && !buf) return false;
    copy(record(a), out.rec, buf.get(), size);
    put(out.rec, kCrLf, 2);
    put_trimmed(out.rec, s.value_or(std::string_view()));
    return true;
}

// s less its trailing white space as one segment; a null s gives an empty blob, not NULL.
void from_string(std::optional<std::string_view> s, BlobOut out) noexcept {
    put_trimmed(out.rec, s.value_or(std::string_view()));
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
