// The UUID SQL functions: new UUIDs as text, the two text forms and their checks, and what a
// version 1 UUID tells of its node and creation time.
#include "frame/adapter.h"
#include "uuid/uuid_text.h"

namespace vexal {
namespace uuid {

// A timestamp result buffer already made by gen_ib_date; null is SQL NULL.
struct BuiltTimestamp {
    ISC_TIMESTAMP* buffer;
};

// A short text computed in place, copied into the result buffer by the frame.
template <std::size_t N>
struct ShortText {
    char data[N];
    std::size_t size;
};

}  // namespace uuid

namespace frame {
template <>
struct Ret<uuid::BuiltTimestamp> {
    using type = ISC_TIMESTAMP*;
    static type put(uuid::BuiltTimestamp v) noexcept { return v.buffer; }
};
template <std::size_t N>
struct Ret<uuid::ShortText<N>> {
    using type = char*;
    static type put(const uuid::ShortText<N>& v) noexcept {
        return Ret<std::string_view>::put(std::string_view(v.data, v.size));
    }
};
}  // namespace frame

namespace uuid {
namespace {

constexpr std::string_view kNotStandard = "Input no RFC4122 UUID";
constexpr std::string_view kNotCompressed = "Input no compressed UUID";

void put_standard(Writer& out, const Record& u) noexcept {
    format_standard(u, out.end());
    out.commit(kStandardLen);
}
void put_compressed(Writer& out, const Record& u) noexcept {
    format_compressed(u, out.end());
    out.commit(kCompressedLen);
}

Record new_v4() noexcept {
    Record u;
    create_v4(u);
    return u;
}
Record new_v1(bool random_node) noexcept {
    Record u;
    process_generator().create_v1(u, random_node);
    return u;
}

void v4_standard(Writer& out) noexcept { put_standard(out, new_v4()); }
void v4_compressed(Writer& out) noexcept { put_compressed(out, new_v4()); }
void v1_mac_standard(Writer& out) noexcept { put_standard(out, new_v1(false)); }
void v1_mac_compressed(Writer& out) noexcept { put_compressed(out, new_v1(false)); }
void v1_random_standard(Writer& out) noexcept { put_standard(out, new_v1(true)); }
void v1_random_compressed(Writer& out) noexcept { put_compressed(out, new_v1(true)); }

void compress(Writer& out, std::string_view s) noexcept {
    if (is_standard(s)) put_compressed(out, parse_standard(s));
    else out.put(kNotStandard);
}
void expand(Writer& out, std::string_view s) noexcept {
    if (is_compressed(s)) put_standard(out, parse_compressed(s));
    else out.put(kNotCompressed);
}

int32_t check_standard(std::string_view s) noexcept { return is_standard(s) ? 1 : 0; }
int32_t check_compressed(std::string_view s) noexcept { return is_compressed(s) ? 1 : 0; }

// The version character at position 14; for '1', "V1a" for a hardware node and "V1b" for a
// random one, judged by the first node byte at 24. Nothing else of the text is checked, but
// nothing past its end is read: text too short for what is read, or without a hexadecimal digit
// at 24, gives SQL NULL.
std::optional<ShortText<3>> version_text(std::string_view s) noexcept {
    if (s.size() < 15) return std::nullopt;
    if (s[14] != '1') return ShortText<3>{{'V', s[14]}, 2};
    if (s.size() < 26) return std::nullopt;
    if (!is_hex_digit(s[24])) return std::nullopt;
    const Record u = parse_standard(s);  // node byte 0: one or two hexadecimal digits from 24
    return ShortText<3>{{'V', '1', random_node(u) ? 'b' : 'a'}, 3};
}

// The node of a version 1 UUID as a hardware address; SQL NULL for other versions and for a
// random node, which has no address to show.
std::optional<ShortText<17>> mac_of(const Record& u) noexcept {
    static constexpr char kHex[] = "0123456789abcdef";
    if (version_of(u) != 1 || random_node(u)) return std::nullopt;
    ShortText<17> t{{}, 17};
    for (int i = 0; i < 6; ++i) {
        t.data[3 * i] = kHex[u.node[i] >> 4];
        t.data[3 * i + 1] = kHex[u.node[i] & 0xF];
        if (i < 5) t.data[3 * i + 2] = ':';
    }
    return t;
}

// The creation time of a version 1 UUID, through the dates' timestamp builder. One made before
// 1970 wraps around into a year far past 9999, which the server refuses with an error for the
// whole statement: SQL NULL instead.
BuiltTimestamp created(const Record& u) noexcept {
    if (version_of(u) != 1) return {nullptr};
    const std::optional<std::tm> t = local_time(u);
    if (!t || t->tm_year > 9999 - 1900) return {nullptr};
    return {gen_ib_date(&*t)};
}

// The standard form is judged by its text: position 14 is the version digit.
bool standard_v1(std::string_view s) noexcept { return is_standard(s) && s[14] == '1'; }

std::optional<ShortText<17>> standard_mac(std::string_view s) noexcept {
    if (!standard_v1(s)) return std::nullopt;
    return mac_of(parse_standard(s));
}
std::optional<ShortText<17>> compressed_mac(std::string_view s) noexcept {
    if (!is_compressed(s)) return std::nullopt;
    return mac_of(parse_compressed(s));
}
BuiltTimestamp standard_created(std::string_view s) noexcept {
    if (!standard_v1(s)) return {nullptr};
    return created(parse_standard(s));
}
BuiltTimestamp compressed_created(std::string_view s) noexcept {
    if (!is_compressed(s)) return {nullptr};
    return created(parse_compressed(s));
}

}  // namespace
}  // namespace uuid
}  // namespace vexal

using namespace vexal;

VEXAL_FUNCTION0(uuid4, uuid::v4_standard)
VEXAL_FUNCTION0(uuid4compr, uuid::v4_compressed)
VEXAL_FUNCTION0(uuid1mac, uuid::v1_mac_standard)
VEXAL_FUNCTION0(uuid1maccompr, uuid::v1_mac_compressed)
VEXAL_FUNCTION0(uuid1rand, uuid::v1_random_standard)
VEXAL_FUNCTION0(uuid1randcompr, uuid::v1_random_compressed)
VEXAL_FUNCTION1(compressuuid, uuid::compress)
VEXAL_FUNCTION1(expanduuidcompr, uuid::expand)
VEXAL_FUNCTION1(uuidversion, uuid::version_text)
VEXAL_FUNCTION1(uuid1macmac, uuid::standard_mac)
VEXAL_FUNCTION1(uuid1maccomprmac, uuid::compressed_mac)
VEXAL_FUNCTION1(uuid1timestamp, uuid::standard_created)
VEXAL_FUNCTION1(uuid1comprtimestamp, uuid::compressed_created)
VEXAL_BY_VALUE1(check_uuid, uuid::check_standard)
VEXAL_BY_VALUE1(check_uuidcompr, uuid::check_compressed)
