/*
 * Turns raw fuzz bytes into the typed arguments of one call, makes that call, and can tell
 * afterwards whether the arguments still hold the same bytes. Args::decode walks the target's
 * declared types, and selector bytes in the input choose between tables of edge values and wider
 * reads of the input. invoke() passes the resulting pointer array on as the target's shape
 * requires, and changed() compares the storage with snapshots taken while decoding. What is read,
 * and in what order, is a format shared with Encoder, so the two must change together.
 */
#include "args.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace vexal::fuzz {

namespace {

// The index wraps at the table's size, so whatever byte the input supplies picks an entry, and a
// table can change size without touching its callers.
template <class T, std::size_t N>
T from(const T (&table)[N], unsigned i) {
    return table[i % N];
}

// Tags 1 to 63 index this table, so an entry past index 63 would never be picked. A value is
// narrowed to the argument's width later: 65535 reaches a SMALLINT as -1.
const int64_t kInts[] = {
    0, 1, -1, 2, -2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 23, 24, 25, 31, 32, 33, 59, 60, 61,
    63, 64, 65, 99, 100, 127, 128, 255, 256, 999, 1000, 1582, 1900, 1999, 2000, 3999, 4000, 9999,
    10000, 32767, 32768, -32768, 65535, 65536, 99999, 1000000, 1 << 30, INT_MAX, INT_MAX - 1,
    INT_MIN, INT_MIN + 1, -100, -1000, 2147483, 32766, 32767 * 2,
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kDoubles[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, 2.5, -2.5, 0.1, 1e-5, 3.141592653589793, 1.5, 9.99,
    kNaN, -kNaN, std::numeric_limits<double>::signaling_NaN(), HUGE_VAL, -HUGE_VAL,
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 1e308, -1e308,
    1e-308, 2147483647.0, 2147483648.0, -2147483648.0, -2147483649.0, 4294967296.0, 9007199254740992.0,
    9.2233720368547758e18, 1.8446744073709552e19, 1e15, 1e16, 1e17, 1e20, 1e100, -1e100, 0.49999999999999994,
    1e-300, 123456789.123456789, 864000000.0, 36525.5, 2973483.0, -678575.0,
};

// Day numbers: the server's range (0001-01-01 to 9999-12-31), its edges, and far beyond.
const int32_t kDays[] = {
    0, 1, -1, 15018, 15020, 40587, 54000, 54101, 51544, 58849, -678575, -678576, 2973483, 2973484,
    -678575 + 59, 100000, -100000, 1 << 24, -(1 << 24), INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1,
};

// Times count ten-thousandths of a second: 863999999 is the last one of a day, and 864000000 and
// above lie outside it.
const uint32_t kTimes[] = {
    0, 1, 9999, 10000, 863990000, 863999999, 864000000, 864000001, 1000000000, 0x7FFFFFFF,
    0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 432000000, 4294967295u / 2,
};

// Most strings and segments are short, so that the fuzzer runs fast; one in four is long, up to
// the limits that matter (8191, 32767, 65535) and beyond.
const uint16_t kShortLengths[] = {1, 2, 3, 4, 5, 7, 8, 10, 12, 15, 16, 20, 31, 32, 36, 37, 63, 64, 100, 127, 128, 255, 256};
const uint16_t kLongLengths[] = {1000, 1023, 1024, 4095, 4096, 8191, 8192, 16383, 16384, 32000, 32766, 32767, 32768, 32769, 40000};
const uint16_t kSegmentLengths[] = {0, 1, 2, 3, 16, 255, 256, 1000, 4096, 8191, 32767, 32768, 65534, 65535};

// Three quarters of the selector bytes give a short length and 0xC0 to 0xEF a long one: 0xC0 is
// 192, 192 % 15 is 12, and entry 12 is 32768. From 0xF0 up the length is read from the input
// itself, which is how Encoder asks for an exact one.
uint16_t length_of(uint8_t c, Input& in, unsigned limit) {
    if (c < 0xC0) return from(kShortLengths, c);
    if (c < 0xF0) return from(kLongLengths, c);
    return static_cast<uint16_t>(in.u16() % (limit + 1));
}

const int32_t kLyingLengths[] = {0, -1, 1, 2, INT_MIN, INT_MAX, 32767, 32768, 65535, 65536, -65536};

constexpr std::size_t kMaxText = 40000;
constexpr std::size_t kMaxBlob = 1 << 18;

// Byte sets a string or blob is drawn from; the first keeps every byte but NUL.
unsigned char alphabet(unsigned which, unsigned char b) {
    // The null entries stand for sets 0, 1 and 5, which the switch computes; a set added here
    // without a case needs a non-empty string, since the default branch takes its length as the
    // divisor.
    static const char* const sets[] = {
        nullptr,
        nullptr,
        "0123456789+-.eE ,",
        "0123456789abcdefABCDEF-{}",
        " \t\r\n\v\f,;.abc",
        nullptr,
        "abc xyzAEIOU\xe4\xf6\xfc\xdf\xe9\xc4",
        "%dmyYHMSswIVXLCDM-:./ 0123456789",
    };
    switch (which % 8) {
    // A zero byte becomes a space, so a string built from this set cannot end before the length
    // the decoder chose.
    case 0: return b ? b : ' ';
    case 1: return static_cast<unsigned char>(0x20 + b % 95);
    case 5: return static_cast<unsigned char>(0x80 + b % 128);
    default: {
        const char* s = sets[which % 8];
        return static_cast<unsigned char>(s[b % std::strlen(s)]);
    }
    }
}

// Reads a length byte and that many pattern bytes, then repeats them, so a few input bytes can
// make a very long text: "ab" at length 5 gives "ababa". The pattern is consumed even when the
// length is 0, so the input position does not depend on the length.
std::string pattern_text(Input& in, unsigned which, std::size_t length) {
    std::size_t plen = in.u8();
    // An empty pattern would never make the text grow, and the loop below would not end.
    if (plen == 0) plen = 1;
    std::string pattern(plen, ' ');
    for (char& c : pattern) c = static_cast<char>(alphabet(which, in.u8()));
    std::string out;
    out.reserve(length + plen);
    while (out.size() < length) out += pattern;
    out.resize(length);
    return out;
}

// Each quarter of the selector reaches wider: the edge table, 65536 consecutive days from 15020,
// the server's whole range (-678575 + 3652058 = 2973483, its last day), then any 32-bit value.
int32_t day_of(Input& in) {
    uint8_t d = in.u8();
    if (d < 0x40) return from(kDays, d);
    if (d < 0x80) return 15020 + in.u16();
    if (d < 0xC0) return -678575 + static_cast<int32_t>(in.u32() % 3652059u);
    return static_cast<int32_t>(in.u32());
}

// After the edge table come whole seconds of a day (at most 86399 * 10000 = 863990000), any moment
// within a day, and finally any 32-bit value, most of them past the day's end.
uint32_t time_of(Input& in) {
    uint8_t t = in.u8();
    if (t < 0x40) return from(kTimes, t);
    if (t < 0x80) return (in.u32() % 86400u) * 10000u;
    if (t < 0xC0) return in.u32() % 864000000u;
    return in.u32();
}

}  // namespace

uint16_t Input::u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
uint32_t Input::u32() { return u16() | static_cast<uint32_t>(u16()) << 16; }
uint64_t Input::u64() { return u32() | static_cast<uint64_t>(u32()) << 32; }

Args::~Args() {
    for (void* b : blocks_) std::free(b);
}

// Callers pass a size of at least one byte. The snapshot is taken with an explicit length, so zero
// bytes inside a value are kept and compared too. The block belongs to blocks_ and is released
// with the Args object.
void* Args::place(const void* bytes, std::size_t n, Arg& a) {
    void* p = std::malloc(n);
    if (p == nullptr) std::abort();
    std::memcpy(p, bytes, n);
    blocks_.push_back(p);
    a.ptr = p;
    a.size = n;
    a.before.assign(static_cast<const char*>(bytes), n);
    return p;
}

// Meant for a freshly made Args: neither blocks_ nor within_declared_ is reset here. The target
// may have at most kMaxArgs arguments, the size of ptrs_.
void Args::decode(Input& in, const Target& t) {
    args_.resize(t.args.size());
    for (std::size_t i = 0; i < t.args.size(); ++i) {
        Arg& a = args_[i];
        a.type = t.args[i].type;
        // The last argument of a blob result is the blob the function writes to. It uses up no
        // input bytes, and it gets no snapshot because the call is expected to write through it.
        if (t.shape == catalog::Shape::BlobResult && i + 1 == t.args.size()) {
            a.output_blob = true;
            a.blob = std::make_unique<FakeBlob>();
            a.blob->make_output();
            a.ptr = a.blob->rec;
        } else {
            decode_one(in, t.args[i], t.nullable, a);
        }
        ptrs_[i] = a.ptr;
    }
}

void Args::decode_one(Input& in, const SqlType& st, bool nullable, Arg& a) {
    const uint8_t tag = in.u8();
    // Blobs come before the null test below because a NULL blob is still passed as a record, one
    // with a null handle, whether or not the target is nullable.
    if (st.type == Type::Blob) {
        a.blob = std::make_unique<FakeBlob>();
        FakeBlob& b = *a.blob;
        a.ptr = b.rec;
        a.size = sizeof(blobcallback);
        if (tag == 0) {
            b.make_null();
        } else {
            const unsigned segments = in.u8() % 9;
            for (unsigned s = 0; s < segments; ++s) {
                const uint8_t c = in.u8();
                std::size_t len = c < 0xC0 ? from(kShortLengths, c) : c < 0xF0 ? from(kSegmentLengths, c) : in.u16();
                // A segment that would break the cap becomes empty but still counts as a segment.
                // Four of 65535 bytes make 262140, so a fifth fits only if it has at most 4 bytes.
                if (b.data.size() + len > kMaxBlob) len = 0;
                b.data += pattern_text(in, in.u8(), len);
                b.ends.push_back(b.data.size());
            }
            // The true counts have to be in the record first, because some of the lies below
            // adjust them instead of replacing them.
            b.make_input();
            const uint8_t lies = in.u8();
            blobcallback& r = *b.rec;
            // A lie of a huge total makes the function take that much working memory, which
            // under AddressSanitizer costs its weight in shadow memory: those lies come rarer.
            switch (lies & 15) {
            case 1: r.blob_total_length -= 1 + in.u8() % 64; break;
            case 2: r.blob_total_length += 1 + in.u16(); break;
            case 3: r.blob_total_length = from(kLyingLengths, in.u8()); break;
            // The shift keeps the sign and limits the lie to the range from -8388608 to 8388607.
            case 4: r.blob_total_length = static_cast<int32_t>(in.u32()) >> 8; break;
            }
            switch ((lies >> 4) & 3) {
            case 1: r.blob_max_segment = from(kLyingLengths, in.u8()); break;
            case 2: r.blob_max_segment -= 1 + in.u8() % 16; break;
            case 3: r.blob_max_segment += 1 + in.u8(); break;
            }
            if (lies & 0x40) r.blob_number_segments = static_cast<ISC_LONG>(in.u32());
            // Values 0 to 4 read normally, 5 fails at once, and 6 and 7 deliver at most 1 to 7
            // bytes per read.
            const uint8_t how = in.u8() % 8;
            if (how == 5) b.behaviour = FakeBlob::Behaviour::FailAtOnce;
            if (how >= 6) {
                b.behaviour = FakeBlob::Behaviour::ShortReads;
                b.short_cap = 1 + in.u8() % 7;
            }
        }
        // Taken after the lies, so changed() compares against the record exactly as the function
        // receives it. Only the record is covered, not the segment data.
        a.before.assign(reinterpret_cast<const char*>(b.rec), sizeof(blobcallback));
        return;
    }
    if (tag == 0 && nullable) return;  // SQL NULL: a null pointer
    switch (st.type) {
    case Type::Integer:
    case Type::Smallint:
    case Type::Bigint: {
        // Tag 0 gets here only when the target takes no nulls, and then means zero. Tags from 0x40
        // give -128 to 127, and those from 0x80 take all 64 bits from the input.
        int64_t v = tag == 0 ? 0 : tag < 0x40 ? from(kInts, tag) : tag < 0x80 ? static_cast<int8_t>(in.u8())
                                                                             : static_cast<int64_t>(in.u64());
        if (st.type == Type::Integer) {
            int32_t x = static_cast<int32_t>(v);
            place(&x, sizeof x, a);
        } else if (st.type == Type::Smallint) {
            int16_t x = static_cast<int16_t>(v);
            place(&x, sizeof x, a);
        } else {
            place(&v, sizeof v, a);
        }
        break;
    }
    case Type::Double: {
        double v = 0.0;
        if (tag == 0) v = 0.0;
        else if (tag < 0x40) v = from(kDoubles, tag);
        else if (tag < 0x80) v = static_cast<int8_t>(in.u8()) + in.u8() / 256.0;
        else {
            // Copying the bits reaches every double there is, including NaNs with payloads and
            // subnormals.
            uint64_t bits = in.u64();
            std::memcpy(&v, &bits, sizeof v);
        }
        place(&v, sizeof v, a);
        break;
    }
    case Type::Timestamp: {
        ISC_TIMESTAMP ts{0, 0};
        if (tag != 0) {
            ts.timestamp_date = day_of(in);
            ts.timestamp_time = time_of(in);
        }
        place(&ts, sizeof ts, a);
        break;
    }
    case Type::Date: {
        ISC_DATE d = tag == 0 ? 0 : day_of(in);
        place(&d, sizeof d, a);
        break;
    }
    case Type::Time: {
        ISC_TIME t = tag == 0 ? 0 : time_of(in);
        place(&t, sizeof t, a);
        break;
    }
    case Type::Cstring: {
        std::string s;
        // Tag 1 is an empty string, which a nullable target could not get from tag 0. In higher
        // tags the low bit chooses literal or repeated text and the rest the byte set: 0x10 and
        // 0x11 both give 8, which wraps to set 0.
        if (tag > 1) {
            const unsigned which = tag >> 1;
            if ((tag & 1) == 0) {
                std::size_t len = in.u16() % (kMaxText + 1);
                // Without this clamp a used-up input would pad the string with whatever character
                // a zero byte maps to.
                if (len > in.left()) len = in.left();
                s.resize(len);
                for (char& c : s) c = static_cast<char>(alphabet(which, in.u8()));
            } else {
                const std::size_t len = length_of(in.u8(), in, kMaxText);
                s = pattern_text(in, which, len);
            }
        }
        place(s.c_str(), s.size() + 1, a);
        // The limit is in bytes: 10 characters of up to 4 bytes allow 40. One string over its
        // limit clears the flag for the whole call.
        if (static_cast<long>(s.size()) > st.length * st.bytes_per_char) within_declared_ = false;
        break;
    }
    case Type::Blob: break;
    }
}

Outcome invoke(const Target& t, const Args& args) {
    Outcome o;
    void* const* a = args.pointers();
    const std::size_t n = args.count();
    if (t.shape != catalog::Shape::ByValue) {
        o.ptr = call_pointer(t.fn, a, n);
        return o;
    }
    o.by_value = true;
    // The call must go through a function type with the right return type, since a double and an
    // integer usually come back in different registers.
    switch (t.result.type) {
    case Type::Double: o.value = call_double(t.fn, a, n); break;
    case Type::Smallint: o.value = call_short(t.fn, a, n); break;
    // A double holds integers exactly only up to 2^53, so a larger BIGINT may be rounded in the
    // outcome.
    case Type::Bigint: o.value = static_cast<double>(call_bigint(t.fn, a, n)); break;
    default: o.value = call_int(t.fn, a, n); break;
    }
    return o;
}

// Compares bytes rather than values, so an untouched NaN counts as unchanged. The index starts at
// 0, while messages and describe() count from 1.
int Args::changed() const {
    for (std::size_t i = 0; i < args_.size(); ++i) {
        const Arg& a = args_[i];
        if (a.output_blob || a.ptr == nullptr) continue;
        if (std::memcmp(a.ptr, a.before.data(), a.before.size()) != 0) return static_cast<int>(i);
    }
    return -1;
}

// Reads the arguments' live memory, so it has to run before the call to show what the function was
// given.
std::string Args::describe() const {
    std::string out;
    char line[200];
    for (std::size_t i = 0; i < args_.size(); ++i) {
        const Arg& a = args_[i];
        std::snprintf(line, sizeof line, "  %zu: ", i + 1);
        out += line;
        if (a.output_blob) {
            out += "output blob\n";
            continue;
        }
        if (a.ptr == nullptr) {
            out += "null pointer\n";
            continue;
        }
        switch (a.type) {
        case Type::Integer: std::snprintf(line, sizeof line, "INTEGER %d", *static_cast<int32_t*>(a.ptr)); break;
        case Type::Smallint: std::snprintf(line, sizeof line, "SMALLINT %d", *static_cast<int16_t*>(a.ptr)); break;
        case Type::Bigint:
            std::snprintf(line, sizeof line, "BIGINT %lld", static_cast<long long>(*static_cast<int64_t*>(a.ptr)));
            break;
        case Type::Double: std::snprintf(line, sizeof line, "DOUBLE %.17g", *static_cast<double*>(a.ptr)); break;
        case Type::Timestamp: {
            auto* ts = static_cast<ISC_TIMESTAMP*>(a.ptr);
            std::snprintf(line, sizeof line, "TIMESTAMP day %d time %u", ts->timestamp_date, ts->timestamp_time);
            break;
        }
        case Type::Date: std::snprintf(line, sizeof line, "DATE day %d", *static_cast<ISC_DATE*>(a.ptr)); break;
        case Type::Time: std::snprintf(line, sizeof line, "TIME %u", *static_cast<ISC_TIME*>(a.ptr)); break;
        case Type::Cstring: {
            std::string shown;
            const char* s = static_cast<const char*>(a.ptr);
            for (std::size_t k = 0; s[k] && k < 48; ++k) {
                unsigned char c = static_cast<unsigned char>(s[k]);
                char esc[8];
                // The backslash is escaped as well, so a \x in the output always stands for an
                // escaped byte.
                if (c >= 0x20 && c < 0x7f && c != '\\') shown += static_cast<char>(c);
                else {
                    std::snprintf(esc, sizeof esc, "\\x%02x", c);
                    shown += esc;
                }
            }
            std::snprintf(line, sizeof line, "CSTRING of %zu bytes \"%s%s\"", a.size - 1, shown.c_str(),
                          a.size - 1 > 48 ? "..." : "");
            break;
        }
        case Type::Blob: {
            const blobcallback& r = *a.blob->rec;
            if (r.blob_handle == nullptr) std::snprintf(line, sizeof line, "BLOB null handle");
            else
                std::snprintf(line, sizeof line,
                              "BLOB %zu bytes in %zu segments; record says total %d, segments %d, max %d; reads %s",
                              a.blob->data.size(), a.blob->ends.size(), r.blob_total_length,
                              r.blob_number_segments, r.blob_max_segment,
                              a.blob->behaviour == FakeBlob::Behaviour::Normal       ? "normal"
                              : a.blob->behaviour == FakeBlob::Behaviour::FailAtOnce ? "fail at once"
                                                                                     : "short");
            break;
        }
        }
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace vexal::fuzz
