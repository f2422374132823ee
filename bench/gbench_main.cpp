// In-process benchmarks: every SQL function called as the server calls it, result buffers from
// the real libib_util (a plain malloc outside the server) and released with free() as the server
// releases them. The calls are generated from the catalog (calls.inc); this file holds what they
// share and the references: memcpy for blob copies, OpenSSL's MD5 for the digest.
#include <benchmark/benchmark.h>
#include <ibase.h>
#include <ib_util.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "shared/md5c.h"

namespace {

// A timestamp from "YYYY-MM-DD[ hh:mm:ss[.ffff]]" through the client library's codec.
ISC_TIMESTAMP ts(const char* text) {
    struct tm f {};  // `struct`: the library exports a function named tm
    int y = 2000, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    f.tm_year = y - 1900, f.tm_mon = mo - 1, f.tm_mday = d, f.tm_hour = h, f.tm_min = mi, f.tm_sec = s;
    ISC_TIMESTAMP t{};
    isc_encode_timestamp(&f, &t);
    return t;
}

// Words and line ends, as a text column would hold them; `size` bytes. The bytes of `pattern`
// are replaced by '.' except at the very end, where the pattern itself stands: a search for it
// reads the whole text.
std::string sample_text(std::size_t size, std::string_view pattern = {}) {
    static const std::string kLine = "The quick brown fox jumps over the lazy dog, 0123456789 times.\n";
    std::string out;
    out.reserve(size);
    while (out.size() < size) out.append(kLine, 0, std::min(kLine.size(), size - out.size()));
    if (pattern.empty() || pattern.size() > size) return out;
    for (char& c : out) {
        if (pattern.find(c) != std::string_view::npos) c = '.';
    }
    out.replace(size - pattern.size(), pattern.size(), pattern);
    return out;
}

// An input blob in memory, read in segments as the server delivers them.
class BlobSource {
public:
    explicit BlobSource(std::string text) { assign(std::move(text)); }
    void assign(std::string text) {
        data_ = std::move(text);
        rec_.blob_get_segment = get;
        rec_.blob_handle = this;
        rec_.blob_max_segment = static_cast<ISC_LONG>(std::min<std::size_t>(data_.size(), kSegment));
        rec_.blob_number_segments = static_cast<ISC_LONG>((data_.size() + kSegment - 1) / kSegment);
        rec_.blob_total_length = static_cast<ISC_LONG>(data_.size());
        rec_.blob_put_segment = nullptr;
        rec_.blob_lseek = nullptr;
        pos_ = 0;
    }
    void rewind() { pos_ = 0; }
    BLOBCALLBACK rec() { return &rec_; }

private:
    static constexpr std::size_t kSegment = 32768;
    static short get(void* h, ISC_UCHAR* buf, ISC_USHORT size, ISC_USHORT* got) {
        auto* self = static_cast<BlobSource*>(h);
        std::size_t n = std::min({static_cast<std::size_t>(size), kSegment, self->data_.size() - self->pos_});
        std::memcpy(buf, self->data_.data() + self->pos_, n);
        self->pos_ += n;
        *got = static_cast<ISC_USHORT>(n);
        return n ? 1 : 0;
    }
    std::string data_;
    std::size_t pos_ = 0;
    blobcallback rec_{};
};

// An output blob that keeps only the count of bytes written.
class BlobSink {
public:
    BlobSink() {
        rec_.blob_handle = this;
        rec_.blob_put_segment = put;
    }
    BLOBCALLBACK rec() { return &rec_; }

private:
    static void put(void* h, const ISC_UCHAR* buf, ISC_USHORT n) {
        benchmark::DoNotOptimize(buf);
        static_cast<BlobSink*>(h)->bytes_ += n;
    }
    std::size_t bytes_ = 0;
    blobcallback rec_{};
};

// The floor of every buffer-returning call: one result buffer taken, written and released.
void floor_buffer(benchmark::State& st) {
    ISC_LONG x = 7;
    for (auto _ : st) {
        auto* r = static_cast<ISC_LONG*>(ib_util_malloc(32768));
        *r = x;
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
}
// Run first and last: the allocator's state, and so this cost, drifts over the run.
BENCHMARK(floor_buffer)->Name("floor/ib_util_malloc+free")->Arg(0);

#include "calls.inc"

BENCHMARK(floor_buffer)->Name("floor/ib_util_malloc+free, again at the end")->Arg(0);

// ---- references ---------------------------------------------------------------------------


void memcpy_10MiB(benchmark::State& st) {
    const std::string src = sample_text(st.range(0));
    std::vector<char> dst(src.size());
    for (auto _ : st) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * src.size()));
}
BENCHMARK(memcpy_10MiB)->Name("blob10MiB/memcpy")->Arg(10 << 20);

// What every blob function pays before its own work: the segments delivered by the callback (a
// copy out of the blob, as the server makes from its pages) into a buffer of the largest segment.
void read_10MiB(benchmark::State& st) {
    BlobSource src(sample_text(st.range(0)));
    std::vector<ISC_UCHAR> buf(65535);
    for (auto _ : st) {
        src.rewind();
        ISC_USHORT got = 0;
        while (src.rec()->blob_get_segment(src.rec()->blob_handle, buf.data(), 65535, &got)) benchmark::DoNotOptimize(buf.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * st.range(0)));
}
BENCHMARK(read_10MiB)->Name("blob10MiB/segments read (the callback's copy)")->Arg(10 << 20);

// The least a text function reading the blob into working memory can do: one fresh allocation
// of the blob's size (from mmap at this size: every page faulted in and zeroed by the kernel),
// the segments read straight into it, freed.
void read_into_memory_10MiB(benchmark::State& st) {
    BlobSource src(sample_text(st.range(0)));
    for (auto _ : st) {
        src.rewind();
        auto* mem = static_cast<ISC_UCHAR*>(std::malloc(st.range(0) + 1));
        std::size_t done = 0;
        ISC_USHORT got = 0;
        while (src.rec()->blob_get_segment(src.rec()->blob_handle, mem + done, 65535, &got)) done += got;
        benchmark::DoNotOptimize(mem);
        std::free(mem);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * st.range(0)));
}
BENCHMARK(read_into_memory_10MiB)->Name("blob10MiB/read into fresh working memory")->Arg(10 << 20);

}  // namespace

namespace {

void digest_vexal(benchmark::State& st) {
    const std::string text = sample_text(st.range(0));
    MD5_CTX ctx;
    unsigned char out[16];
    for (auto _ : st) {
        MD5Init(&ctx);
        MD5Update(&ctx, reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
        MD5Final(out, &ctx);
        benchmark::DoNotOptimize(out);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(digest_vexal)->Name("digest/MD5Update")->Arg(64)->Arg(1024)->Arg(1 << 20);

// OpenSSL's MD5 through one reused context, as its deprecated MD5_Init/Update/Final did.
void digest_openssl(benchmark::State& st) {
    const std::string text = sample_text(st.range(0));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    for (auto _ : st) {
        EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
        EVP_DigestUpdate(ctx, text.data(), text.size());
        EVP_DigestFinal_ex(ctx, out, &n);
        benchmark::DoNotOptimize(out);
    }
    EVP_MD_CTX_free(ctx);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(digest_openssl)->Name("digest/openssl_MD5")->Arg(64)->Arg(1024)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
