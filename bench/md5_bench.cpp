// The MD5 digest: encryptmd5 per call on short text, and the digest over 1 MiB next to
// OpenSSL's MD5 of the same bytes (OpenSSL serves the benchmark only, never the library).
// Build: add_subdirectory(bench) in the top-level CMakeLists.txt, then
// `cmake --build build --target md5_bench`.
#include "shared/md5c.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <string>
#include <vector>

extern "C" char* encryptmd5(const char*);
// The server's allocator, for the entry point; the server would free the buffer, we do.
extern "C" void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }

namespace {

const std::vector<unsigned char>& mebibyte() {
    static const std::vector<unsigned char> m = [] {
        std::vector<unsigned char> v(1 << 20);
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<unsigned char>(i * 2654435761u >> 24);
        return v;
    }();
    return m;
}

void BM_encryptmd5(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        char* r = encryptmd5(text.c_str());
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
}
BENCHMARK(BM_encryptmd5)->Arg(16)->Arg(255)->Arg(32767);

void BM_vexal_md5_1MiB(benchmark::State& state) {
    const auto& m = mebibyte();
    unsigned char d[16];
    for (auto _ : state) {
        MD5_CTX ctx;
        MD5Init(&ctx);
        MD5Update(&ctx, m.data(), static_cast<unsigned int>(m.size()));
        MD5Final(d, &ctx);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(m.size()));
}
BENCHMARK(BM_vexal_md5_1MiB);

void BM_openssl_md5_1MiB(benchmark::State& state) {
    const auto& m = mebibyte();
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    for (auto _ : state) {
        EVP_Digest(m.data(), m.size(), d, &n, EVP_md5(), nullptr);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(m.size()));
}
BENCHMARK(BM_openssl_md5_1MiB);

}  // namespace

BENCHMARK_MAIN();
