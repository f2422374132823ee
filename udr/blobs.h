// The blobs of one routine call, handed to the entry points as the engine hands them to a UDF:
// callback records whose get, put and seek calls go to IBlob on the routine's attachment and
// transaction. The entry points then read and write them unchanged, segment by segment.
#pragma once

#include <firebird/Interface.h>

#include <ibase.h>

#include <array>

namespace vexal::udr {

class Blobs {
public:
    Blobs(Firebird::ThrowStatusWrapper* status, Firebird::IExternalContext* context);
    ~Blobs();
    Blobs(const Blobs&) = delete;
    Blobs& operator=(const Blobs&) = delete;

    // The record of an input blob opened for reading; SQL NULL (id null) gives the record of a NULL
    // blob, a null handle and no callbacks.
    BLOBCALLBACK open(const ISC_QUAD* id);
    // The record of a new blob, open for writing (at most one a call).
    BLOBCALLBACK create();
    // Raises the first error an IBlob call gave during the entry point's work: its result, made
    // of what could be read, is not to be used.
    void check();
    // Closes the new blob and gives its id; drops it instead when keep is false.
    ISC_QUAD finish(bool keep);

private:
    struct Link {
        Blobs* owner;
        Firebird::IBlob* blob;
    };
    static short get_segment(void* handle, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* got) noexcept;
    static void put_segment(void* handle, const ISC_UCHAR* buffer, ISC_USHORT size) noexcept;
    static ISC_LONG seek(void* handle, ISC_USHORT mode, ISC_LONG offset) noexcept;
    // False once an IBlob call has failed: the status keeps that error and nothing more is called.
    bool usable() const noexcept { return !failed_; }
    void note() noexcept;

    Firebird::ThrowStatusWrapper* status_;
    Firebird::IAttachment* attachment_ = nullptr;
    Firebird::ITransaction* transaction_ = nullptr;
    Firebird::IStatus* raw_;
    Firebird::CheckStatusWrapper callback_status_;
    bool failed_ = false;
    // Three blob arguments at most, and the output blob.
    std::array<blobcallback, 4> records_{};
    std::array<Link, 4> links_{};
    unsigned count_ = 0;
    int output_ = -1;
    ISC_QUAD output_id_{};
};

}  // namespace vexal::udr
