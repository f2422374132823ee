// The benchmark's texts, each with the pattern a search in it looks for:
//   english      English prose (bench/english.txt, public domain); the pattern is a word it does
//                not hold, standing once at the very end, so a search reads the whole text
//   dense        the same prose; the pattern "he", which it holds about every 45 bytes
//   adversarial  a...ab; the pattern a...ab of 16 bytes, once at the end (a search that checks
//                each place by its first byte compares 16 bytes at every place)
//   near misses  a...a; the pattern a...aba...a of 16 bytes, once at the end (every place
//                starts and ends like the pattern)
//   periodic     abab...; the pattern abab...abXb of 1,000 bytes, once at the end (every second
//                place holds its first 998 bytes: a search that compares a candidate byte by
//                byte compares about a thousand bytes there); the search benchmarks only
// The costs a table is held to are those of the worst of them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

enum Input { kEnglish, kDense, kAdversarial, kNearMisses, kPeriodic, kInputs };

inline const char* input_name(int i) {
    static const char* const kNames[] = {"english", "dense", "adversarial", "near misses", "periodic"};
    return kNames[i];
}

inline const std::string& english() {
    static const std::string text = [] {
        std::string out;
        if (FILE* f = std::fopen(VEXAL_BENCH_TEXT, "rb")) {
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
            std::fclose(f);
        }
        if (out.empty()) {
            std::fprintf(stderr, "cannot read %s\n", VEXAL_BENCH_TEXT);
            std::exit(1);
        }
        return out;
    }();
    return text;
}

struct Sample {
    std::string text, pattern;
};

// `size` bytes of an input and its pattern; `upper` gives the pattern in capitals (the text keeps
// its case), for the case-blind search.
inline Sample sample(int input, std::size_t size, bool upper = false) {
    Sample s;
    switch (input) {
        case kEnglish:
        case kDense: {
            const std::string& e = english();
            while (s.text.size() < size) s.text.append(e, 0, std::min(e.size(), size - s.text.size()));
            s.pattern = input == kDense ? "he" : "Gettysburg";
            break;
        }
        case kAdversarial:
            s.text.assign(size, 'a');
            s.pattern = std::string(15, 'a') + "b";
            break;
        case kNearMisses:
            s.text.assign(size, 'a');
            s.pattern = std::string(7, 'a') + "b" + std::string(8, 'a');
            break;
        default:
            for (std::size_t i = 0; i < size; ++i) s.text += "ab"[i % 2];
            for (std::size_t i = 0; i < 998; ++i) s.pattern += "ab"[i % 2];
            s.pattern += "Xb";
            break;
    }
    if (input != kDense && s.pattern.size() <= size) s.text.replace(size - s.pattern.size(), s.pattern.size(), s.pattern);
    if (upper) {
        for (char& c : s.pattern) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    return s;
}

}  // namespace bench
