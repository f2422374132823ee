// Search, counting and replacement on the benchmark's four inputs (bench/inputs.h), texts of
// 4 KiB to 32 KiB and, for the replacement routine the blob functions use, 1 MiB: beside each,
// the C library doing the same job (strstr, memmem, and replacement loops built on strstr and
// strcasestr) and a straightforward loop that compares at every place. The time must grow
// linearly with the text on every input.
#include <benchmark/benchmark.h>
#include <ibase.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <type_traits>

#include "inputs.h"
#include "str/text.h"

extern "C" {
ISC_LONG* strpos(const char*, const char*);
ISC_LONG* stringcount(const char*, const char*);
char* replace(const char*, const char*, const char*);
char* replacestring(const char*, const char*, const char*, const ISC_LONG*, const ISC_LONG*);
char* intern_replacestring(const char*, const char*, const char*, const ISC_LONG*, const ISC_LONG*, int);
// The server's allocator, for the entry points; the server would free the buffers, we do.
void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }
}

namespace {

const ISC_LONG kYes = 1;
const char* const kWith = "x";

// The references: every match of p in t replaced by kWith into out, found by `find`.
template <class Find>
std::size_t replace_with(char* out, const char* t, const std::string& p, Find find) {
    char* o = out;
    const std::size_t w = std::strlen(kWith);
    for (const char* hit; (hit = find(t, p.c_str())) != nullptr; t = hit + p.size()) {
        std::memcpy(o, t, static_cast<std::size_t>(hit - t));
        o += hit - t;
        std::memcpy(o, kWith, w);
        o += w;
    }
    const std::size_t rest = std::strlen(t);
    std::memcpy(o, t, rest + 1);
    return static_cast<std::size_t>(o - out) + rest;
}

// A straightforward loop: at each place, the first byte, then the rest.
template <bool Fold>
std::size_t replace_loop(char* out, const std::string& text, const std::string& p) {
    auto up = [](char c) { return Fold ? static_cast<char>(StringUpTab[static_cast<unsigned char>(c)]) : c; };
    const std::size_t n = text.size(), m = p.size(), w = std::strlen(kWith);
    const char* t = text.data();
    char* o = out;
    const char first = up(p[0]);
    for (std::size_t i = 0; i < n;) {
        if (i + m <= n && up(t[i]) == first) {
            std::size_t j = 1;
            while (j < m && up(t[i + j]) == up(p[j])) ++j;
            if (j == m) {
                std::memcpy(o, kWith, w);
                o += w;
                i += m;
                continue;
            }
        }
        *o++ = t[i++];
    }
    *o = '\0';
    return static_cast<std::size_t>(o - out);
}

// `call` gives a result buffer to free (ours) or anything else (the references).
template <class F>
void run(benchmark::State& st, bool upper, F call) {
    const bench::Sample s = bench::sample(static_cast<int>(st.range(1)), static_cast<std::size_t>(st.range(0)), upper);
    std::string out(2 * s.text.size() + 64, '\0');
    for (auto _ : st) {
        auto r = call(s, out.data());
        benchmark::DoNotOptimize(r);
        if constexpr (std::is_same_v<decltype(r), char*> || std::is_same_v<decltype(r), ISC_LONG*>) std::free(r);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * st.range(0));
    st.SetComplexityN(st.range(0));
}

using S = const bench::Sample&;

#define SEARCH(name, upper, body)                                        \
    void name(benchmark::State& st) { run(st, upper, [](S s, char* out) { \
        (void)out;                                                       \
        return body;                                                     \
    }); }

SEARCH(BM_strpos, false, strpos(s.pattern.c_str(), s.text.c_str()))
SEARCH(BM_strstr, false, static_cast<const char*>(std::strstr(s.text.c_str(), s.pattern.c_str())))
SEARCH(BM_memmem, false, (const void*)memmem(s.text.data(), s.text.size(), s.pattern.data(), s.pattern.size()))
SEARCH(BM_stringcount, false, stringcount(s.text.c_str(), s.pattern.c_str()))
SEARCH(BM_replace, false, replace(s.text.c_str(), s.pattern.c_str(), kWith))
SEARCH(BM_replace_strstr, false,
       replace_with(out, s.text.c_str(), s.pattern, [](const char* t, const char* p) { return std::strstr(t, p); }))
SEARCH(BM_replace_loop, false, replace_loop<false>(out, s.text, s.pattern))
SEARCH(BM_replacestring_ignore_case, true, replacestring(s.text.c_str(), s.pattern.c_str(), kWith, &kYes, &kYes))
SEARCH(BM_replace_strcasestr, true,
       replace_with(out, s.text.c_str(), s.pattern, [](const char* t, const char* p) { return strcasestr(t, p); }))
SEARCH(BM_replace_loop_ignore_case, true, replace_loop<true>(out, s.text, s.pattern))
SEARCH(BM_intern_replacestring_mode0, true,
       intern_replacestring(s.text.c_str(), s.pattern.c_str(), kWith, &kYes, &kYes, 0))

// Texts of 4 KiB to 32 KiB on each input.
void lengths(benchmark::internal::Benchmark* b) {
    for (int input = 0; input < bench::kInputs; ++input) {
        for (int n : {4096, 8192, 16384, 32767}) b->Args({n, input});
    }
}

BENCHMARK(BM_strpos)->Name("search/strpos")->Apply(lengths);
BENCHMARK(BM_strstr)->Name("search/glibc strstr")->Apply(lengths);
BENCHMARK(BM_memmem)->Name("search/glibc memmem")->Apply(lengths);
BENCHMARK(BM_stringcount)->Name("search/stringcount")->Apply(lengths);
BENCHMARK(BM_replace)->Name("search/vx_replace")->Apply(lengths);
BENCHMARK(BM_replace_strstr)->Name("search/replacing by glibc strstr")->Apply(lengths);
BENCHMARK(BM_replace_loop)->Name("search/replacing by a loop")->Apply(lengths);
BENCHMARK(BM_replacestring_ignore_case)->Name("search/replacestring, ignore case")->Apply(lengths);
BENCHMARK(BM_replace_strcasestr)->Name("search/replacing by glibc strcasestr")->Apply(lengths);
BENCHMARK(BM_replace_loop_ignore_case)->Name("search/replacing by a loop, ignore case")->Apply(lengths);
BENCHMARK(BM_intern_replacestring_mode0)
    ->Name("search/intern_replacestring, mode 0, ignore case")
    ->Apply(lengths)
    ->Args({1 << 20, bench::kEnglish})
    ->Args({1 << 20, bench::kDense})
    ->Args({1 << 20, bench::kAdversarial})
    ->Args({1 << 20, bench::kNearMisses});

}  // namespace

BENCHMARK_MAIN();
