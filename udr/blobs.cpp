/*
 * Lends a routine's blobs to code that expects UDF-style blobcallback records, by forwarding each
 * record's function pointers to the Firebird 3+ IBlob interface. Inputs are opened and described,
 * an output is created, and each record's handle points to a link that leads back to the owning
 * object and its blob. The callbacks are noexcept, so an engine error is kept in a separate status
 * and a flag, which check() later turns into an exception. After that, finish() settles the
 * output, and the destructor gives up what is left. Records and links live inside the object, so
 * the pointers handed out last no longer than it does.
 */
#include "udr/blobs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace Firebird;

namespace vexal::udr {

namespace {

// A little-endian number of n bytes from a blob's information buffer.
std::int64_t number(const unsigned char* p, unsigned n) {
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n && i < 8; ++i) v |= std::uint64_t{p[i]} << (8 * i);
    // Sign extension: the two bytes FF FF give -1, not 65535. A caller reading an unsigned length
    // has to mask the result, as describe() does.
    if (n > 0 && n < 8 && (p[n - 1] & 0x80)) v |= ~std::uint64_t{0} << (8 * n);
    return static_cast<std::int64_t>(v);
}

// The record's fields are 32-bit: a blob of 3000000000 bytes is reported as 2147483647, and a
// negative figure as 0.
ISC_LONG clamped(std::int64_t v) {
    return static_cast<ISC_LONG>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<ISC_LONG>::max()));
}

// The record's three figures, as the engine fills them for a UDF.
void describe(ThrowStatusWrapper* status, IBlob* blob, blobcallback& rec) {
    static const unsigned char items[] = {isc_info_blob_num_segments, isc_info_blob_max_segment,
                                          isc_info_blob_total_length, isc_info_end};
    unsigned char info[64] = {};
    blob->getInfo(status, sizeof items, items, sizeof info, info);
    // Each entry is a tag byte, two length bytes and the value, so a 4-byte figure advances p by
    // 7. Both bounds checks come before the bytes they cover are read.
    for (const unsigned char* p = info; p + 3 <= info + sizeof info && *p != isc_info_end;) {
        const unsigned char item = p[0];
        const unsigned len = static_cast<unsigned>(number(p + 1, 2)) & 0xFFFF;
        if (p + 3 + len > info + sizeof info) break;
        const std::int64_t v = number(p + 3, len);
        if (item == isc_info_blob_num_segments) rec.blob_number_segments = clamped(v);
        else if (item == isc_info_blob_max_segment) rec.blob_max_segment = clamped(v);
        else if (item == isc_info_blob_total_length) rec.blob_total_length = clamped(v);
        else break;
        p += 3 + len;
    }
}

}  // namespace

Blobs::Blobs(ThrowStatusWrapper* status, IExternalContext* context)
    : status_(status), raw_(context->getMaster()->getStatus()), callback_status_(raw_) {
    // A constructor that throws gets no destructor call, so what was acquired so far is released
    // here.
    try {
        attachment_ = context->getAttachment(status);
        transaction_ = context->getTransaction(status);
    } catch (...) {
        if (attachment_ != nullptr) attachment_->release();
        raw_->dispose();
        throw;
    }
}

// Whatever is still open is given up: an input closed, an unfinished output cancelled. Errors
// here change nothing for the caller, who has its answer or its error already.
Blobs::~Blobs() {
    // Clears an error left by a callback; otherwise the test after the first close would take it
    // for that close's failure and release the blob twice.
    callback_status_.init();
    for (unsigned i = 0; i < count_; ++i) {
        IBlob*& blob = links_[i].blob;
        if (blob == nullptr) continue;
        if (static_cast<int>(i) == output_) blob->cancel(&callback_status_);
        else blob->close(&callback_status_);
        // A close or cancel that succeeds releases the interface; one that fails leaves it to us.
        if (callback_status_.getState() & IStatus::STATE_ERRORS) blob->release();
        callback_status_.init();
        blob = nullptr;
    }
    if (transaction_ != nullptr) transaction_->release();
    if (attachment_ != nullptr) attachment_->release();
    raw_->dispose();
}

// A null id still takes a slot, but its record has no handle and no functions.
BLOBCALLBACK Blobs::open(const ISC_QUAD* id) {
    blobcallback& rec = records_.at(count_);
    rec = {};
    if (id == nullptr) {
        ++count_;
        return &rec;
    }
    ISC_QUAD copy = *id;
    links_[count_] = {this, attachment_->openBlob(status_, transaction_, &copy, 0, nullptr)};
    // Counted before describe(), which may throw: the destructor then still closes this blob.
    ++count_;
    describe(status_, links_[count_ - 1].blob, rec);
    rec.blob_handle = &links_[count_ - 1];
    rec.blob_get_segment = &get_segment;
    rec.blob_lseek = &seek;
    return &rec;
}

BLOBCALLBACK Blobs::create() {
    blobcallback& rec = records_.at(count_);
    rec = {};
    links_[count_] = {this, attachment_->createBlob(status_, transaction_, &output_id_, 0, nullptr)};
    output_ = static_cast<int>(count_++);
    rec.blob_handle = &links_[output_];
    rec.blob_put_segment = &put_segment;
    rec.blob_lseek = &seek;
    return &rec;
}

void Blobs::check() {
    if (failed_) throw FbException(status_, callback_status_.getErrors());
}

// If close or cancel throws, the link keeps its blob and the destructor gives it up. A dropped
// output yields the zero id.
ISC_QUAD Blobs::finish(bool keep) {
    IBlob*& blob = links_.at(output_).blob;
    if (keep) {
        blob->close(status_);
        blob = nullptr;
        return output_id_;
    }
    blob->cancel(status_);
    blob = nullptr;
    return {};
}

// The flag stays set, so an early failure is still reported after later calls.
void Blobs::note() noexcept {
    if (callback_status_.getState() & IStatus::STATE_ERRORS) failed_ = true;
}

// The engine's own record answers 0 at the end of the blob and 1 for each piece, a whole segment
// or as much of it as fits.
short Blobs::get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* got) noexcept {
    Link* link = static_cast<Link*>(handle);
    *got = 0;
    if (!link->owner->usable()) return 0;
    unsigned length = 0;
    const int r = link->blob->getSegment(&link->owner->callback_status_, size, buffer, &length);
    link->owner->note();
    // A failure looks like the end of the blob to the reading function; only check() tells the two
    // apart.
    if (!link->owner->usable() || (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)) return 0;
    *got = static_cast<ISC_USHORT>(std::min<unsigned>(length, size));
    return 1;
}

void Blobs::put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT size) noexcept {
    Link* link = static_cast<Link*>(handle);
    if (!link->owner->usable()) return;
    link->blob->putSegment(&link->owner->callback_status_, size, buffer);
    link->owner->note();
}

ISC_LONG Blobs::seek(void* handle, ISC_USHORT mode, ISC_LONG offset) noexcept {
    Link* link = static_cast<Link*>(handle);
    if (!link->owner->usable()) return -1;
    const int at = link->blob->seek(&link->owner->callback_status_, mode, offset);
    link->owner->note();
    return link->owner->usable() ? at : -1;
}

}  // namespace vexal::udr
