// The encoder of fuzz inputs, the decoder's mirror: the seed corpus is written with it.
#include "args.h"

#include "frame/codec.h"

#include <cstring>
#include <ctime>

namespace vexal::fuzz {

Encoder::Encoder(const Target& t, uint8_t flags) {
    raw(t.key, 4);
    out_ += static_cast<char>(flags);
}

void Encoder::raw(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Encoder::integer(int64_t v) {
    out_ += '\x80';
    raw(static_cast<uint64_t>(v), 8);
}

void Encoder::dbl(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof v);
    out_ += '\x80';
    raw(bits, 8);
}

void Encoder::day_time(int32_t d, uint32_t t) {
    out_ += '\x01';
    out_ += '\xff';
    raw(static_cast<uint32_t>(d), 4);
    out_ += '\xff';
    raw(t, 4);
}

void Encoder::day(int32_t d) {
    out_ += '\x01';
    out_ += '\xff';
    raw(static_cast<uint32_t>(d), 4);
}

void Encoder::time(uint32_t t) {
    out_ += '\x01';
    out_ += '\xff';
    raw(t, 4);
}

void Encoder::text(std::string_view bytes) {
    if (bytes.empty()) {
        out_ += '\x01';
        return;
    }
    out_ += '\x10';  // literal, in the byte set that keeps every byte but NUL
    raw(bytes.size(), 2);
    out_.append(bytes.data(), bytes.size());
}

void Encoder::repeated(std::string_view pattern, uint16_t length) {
    out_ += '\x11';  // repeated, same byte set
    out_ += '\xff';
    raw(length, 2);
    out_ += static_cast<char>(pattern.size());
    out_.append(pattern.data(), pattern.size());
}

void Encoder::blob(const std::vector<std::string>& segments, std::string_view tail) {
    out_ += '\x01';
    out_ += static_cast<char>(segments.size());
    for (const std::string& s : segments) {
        out_ += '\xff';
        raw(s.size(), 2);
        out_ += '\0';  // every byte as it is
        // The pattern repeats to the segment's length: a segment keeps its first 255 bytes.
        const std::string pattern = s.empty() ? std::string(" ") : s.substr(0, 255);
        out_ += static_cast<char>(pattern.size());
        out_ += pattern;
    }
    out_.append(tail.data(), tail.size());
}

void encode_timestamp(int y, int mo, int d, int h, int mi, int s, int32_t* day, uint32_t* time) {
    std::tm t{};
    t.tm_sec = s, t.tm_min = mi, t.tm_hour = h, t.tm_mday = d, t.tm_mon = mo - 1, t.tm_year = y - 1900;
    const Timestamp ts = codec::encode(t);
    *day = ts.timestamp_date;
    *time = ts.timestamp_time;
}

}  // namespace vexal::fuzz
