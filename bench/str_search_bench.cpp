// Search, counting and replacement over texts up to 32 KiB: the time must grow linearly with
// the text, also for the inputs that make a position-by-position search quadratic (a text of
// one letter and a long pattern of that letter that fails only at its last character).
// Build: add this file to bench/CMakeLists.txt like md5_bench, then
// `cmake --build build --target str_search_bench && build/bench/str_search_bench`.
#include <benchmark/benchmark.h>
#include <ibase.h>

#include <cstdlib>
#include <string>

extern "C" {
ISC_LONG* substr(const char*, const char*);
ISC_LONG* stringcount(const char*, const char*);
char* replace(const char*, const char*, const char*);
char* replacestring(const char*, const char*, const char*, const ISC_LONG*, const ISC_LONG*);
char* intern_replacestring(const char*, const char*, const char*, const ISC_LONG*, const ISC_LONG*, int);
// The server's allocator, for the entry points; the server would free the buffers, we do.
void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }
}

namespace {

// n letters a; the pattern is m - 1 letters a (or A) and a b.
struct Worst {
    std::string text, pattern, folded;
    Worst(std::size_t n, std::size_t m) : text(n, 'a'), pattern(m - 1, 'a'), folded(m - 1, 'A') {
        pattern += 'b';
        folded += 'B';
    }
};

template <class F>
void run(benchmark::State& state, F call) {
    const Worst w(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        void* r = call(w);
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

const ISC_LONG kYes = 1;

void BM_substr(benchmark::State& s) {
    run(s, [](const Worst& w) -> void* { return substr(w.text.c_str(), w.pattern.c_str()); });
}
void BM_stringcount(benchmark::State& s) {
    run(s, [](const Worst& w) -> void* { return stringcount(w.text.c_str(), w.pattern.c_str()); });
}
void BM_replace(benchmark::State& s) {
    run(s, [](const Worst& w) -> void* { return replace(w.text.c_str(), w.pattern.c_str(), "x"); });
}
void BM_replacestring_ignore_case(benchmark::State& s) {
    run(s, [](const Worst& w) -> void* {
        return replacestring(w.text.c_str(), w.folded.c_str(), "x", &kYes, &kYes);
    });
}
void BM_intern_replacestring_mode0(benchmark::State& s) {
    run(s, [](const Worst& w) -> void* {
        return intern_replacestring(w.text.c_str(), w.folded.c_str(), "x", &kYes, &kYes, 0);
    });
}
// Many short matches: every letter replaced.
void BM_replace_every_letter(benchmark::State& s) {
    const std::string text(static_cast<std::size_t>(s.range(0)), 'a');
    for (auto _ : s) {
        char* r = replace(text.c_str(), "a", "b");
        benchmark::DoNotOptimize(r);
        std::free(r);
    }
    s.SetComplexityN(s.range(0));
}

// Text lengths 4 KiB to 32 KiB, patterns of 16, 255 and 4000 characters.
void lengths(benchmark::internal::Benchmark* b) {
    for (int m : {16, 255, 4000}) {
        for (int n = 4096; n <= 32767; n *= 2) b->Args({n, m});
        b->Args({32767, m});
    }
}

BENCHMARK(BM_substr)->Apply(lengths)->Complexity(benchmark::oN);
BENCHMARK(BM_stringcount)->Apply(lengths)->Complexity(benchmark::oN);
BENCHMARK(BM_replace)->Apply(lengths)->Complexity(benchmark::oN);
BENCHMARK(BM_replacestring_ignore_case)->Apply(lengths)->Complexity(benchmark::oN);
BENCHMARK(BM_intern_replacestring_mode0)->Apply(lengths)->Complexity(benchmark::oN);
BENCHMARK(BM_replace_every_letter)->RangeMultiplier(2)->Range(4096, 32767)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
