// Fake blob callback records. They behave as the server's do, and can lie the way a record can:
// counts that disagree with the segments, a read callback that fails at once or delivers less
// than asked. The callbacks check what the function hands them: a buffer as large as the size it
// passes, bytes as many as the count it passes, the callback of the right direction, and a read
// loop that stops once the blob is done.
#pragma once

#include <ibase.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vexal::fuzz {

struct FakeBlob {
    enum class Behaviour { Normal, FailAtOnce, ShortReads };

    FakeBlob() = default;
    FakeBlob(const FakeBlob&) = delete;
    FakeBlob& operator=(const FakeBlob&) = delete;
    ~FakeBlob() { delete rec; }

    // What the function receives, in an allocation of its own so that reading past the record
    // (a layout of wider members than the server's) is caught.
    blobcallback* rec = new blobcallback{};
    std::string data;                 // every segment's bytes, in order
    std::vector<std::size_t> ends;    // end offset of each segment in data
    Behaviour behaviour = Behaviour::Normal;
    unsigned short_cap = 1;           // the most bytes a short read delivers
    bool output = false;              // the output blob of a blob result

    // Progress of the reads and writes.
    std::size_t segment = 0;
    std::size_t pos = 0;
    std::size_t reads = 0;
    std::size_t writes = 0;
    std::size_t written = 0;

    // An input blob of the segments; the record's counts tell the truth until the caller
    // changes them.
    void make_input();
    // SQL NULL: null handle and callbacks, as the server passes it.
    void make_null();
    // A fresh output blob.
    void make_output();

    // Reads beyond this many calls mean the function does not stop reading.
    std::size_t read_limit() const { return data.size() + ends.size() + 1000; }

    static short get_segment(void* hnd, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length);
    static void put_segment(void* hnd, const ISC_UCHAR* buffer, ISC_USHORT size);
    static ISC_LONG seek(void* hnd, ISC_USHORT mode, ISC_LONG offset);
};

}  // namespace vexal::fuzz
