// Catalog rows of the MD5 digest and the UUID functions.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
// Carried by the rows that return text or a timestamp, whose result is handed over in allocated
// memory for the server to release; the two INTEGER checks use ByValue instead, as a number needs
// no buffer to free.
constexpr Shape F = Shape::FreeIt;
// Marks exported C routines that SQL does not call: their rows leave the argument, result, example
// and expected fields empty and keep just the name and description.
constexpr Shape R = Shape::Routine;
// UUID text is read byte by byte, so it is taken as the server holds it, never transliterated
// (a stray non-ASCII byte is then just an invalid UUID, not a conversion error).
constexpr const char* IN = "CSTRING(255) CHARACTER SET NONE";
// 32 hexadecimal digits and four hyphens make 36; the terminating NUL is not counted, so a C
// buffer for this form needs 37 bytes.
constexpr const char* STD = "CSTRING(36) CHARACTER SET ASCII";
// A character carries six bits (values 0 to 63), so 21 of them hold 126 of a UUID's 128 bits and a
// 22nd is needed; with the NUL a buffer takes 23 bytes.
constexpr const char* COMPR = "CSTRING(22) CHARACTER SET ASCII";
// Six address bytes as two digits each, with five colons between them: 12 + 5 = 17, as in
// 00:c0:4f:d4:30:c8.
constexpr const char* MAC = "CSTRING(17) CHARACTER SET ASCII";
// A macro because the examples are joined from adjacent string literals, which a constexpr pointer
// could not do. The single quotes belong to it, so it drops into an expression as a complete SQL
// literal. The compressed value, year and node expected below all derive from this UUID and must
// change with it.
#define VX_DNS "'6ba7b810-9dad-11d1-80b4-00c04fd430c8'"

constexpr Row kRows[] = {
    {"encryptmd5", "CSTRING(32767) CHARACTER SET OCTETS", "CSTRING(32) CHARACTER SET ASCII", F,
     "MD5 digest of the string's bytes as 32 lower-case hexadecimal digits", "encryptmd5('abc')",
     "900150983cd24fb0d6963f7d28e17f72"},

    // New UUIDs
    {"uuid4", "", STD, F, "new random (version 4) UUID in the standard form",
     "substring(uuid4() from 15 for 1)", "4"},
    {"uuid4compr", "", COMPR, F, "new random (version 4) UUID in the compressed form",
     "uuidversion(expanduuidcompr(uuid4compr()))", "V4"},
    {"uuid1mac", "", STD, F, "new time-based (version 1) UUID with eth0's address (a random node without it)",
     "substring(uuid1mac() from 15 for 1)", "1"},
    {"uuid1maccompr", "", COMPR, F, "uuid1mac in the compressed form", "char_length(uuid1maccompr())", "22"},
    {"uuid1rand", "", STD, F, "new time-based (version 1) UUID with the random node", "uuidversion(uuid1rand())",
     "V1b"},
    {"uuid1randcompr", "", COMPR, F, "uuid1rand in the compressed form",
     "uuidversion(expanduuidcompr(uuid1randcompr()))", "V1b"},

    // Text forms and checks
    {"compressuuid", IN, COMPR, F, "the compressed form of a standard UUID, or 'Input no RFC4122 UUID'",
     "compressuuid(" VX_DNS ")", "!!k2zIAAWoU*5FbOpfdvUE"},
    {"expanduuidcompr", IN, STD, F, "the standard form of a compressed UUID, or 'Input no compressed UUID'",
     "expanduuidcompr('!!k2zIAAWoU*5FbOpfdvUE')", "6ba7b810-9dad-11d1-80b4-00c04fd430c8"},
    {"check_uuid", IN, "INTEGER", Shape::ByValue, "1 for a UUID in the standard form, else 0 (also for NULL)",
     "check_uuid(" VX_DNS ")", "1"},
    {"check_uuidcompr", IN, "INTEGER", Shape::ByValue, "1 for a UUID in the compressed form, else 0 (also for NULL)",
     "check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE')", "1"},

    // Inspection
    {"uuidversion", IN, "CSTRING(3) CHARACTER SET NONE", F,
     "'V' and the version digit; 'V1a' (hardware node) or 'V1b' (random node) for version 1",
     "uuidversion(" VX_DNS ")", "V1a"},
    {"uuid1macmac", IN, MAC, F, "the hardware address in a version 1 UUID; NULL for other versions and random nodes",
     "uuid1macmac(" VX_DNS ")", "00:c0:4f:d4:30:c8"},
    {"uuid1maccomprmac", IN, MAC, F, "uuid1macmac of a compressed UUID", "uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE')",
     "00:c0:4f:d4:30:c8"},
    {"uuid1timestamp", IN, "TIMESTAMP", F, "creation time of a version 1 UUID, local time in whole seconds",
     "extract(year from uuid1timestamp(" VX_DNS "))", "1998"},
    {"uuid1comprtimestamp", IN, "TIMESTAMP", F, "uuid1timestamp of a compressed UUID",
     "extract(year from uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE'))", "1998"},

    // Exported helper routines
    {"MD5Init", "MD5_CTX* context", "void", R, "starts an MD5 digest in a caller's context", "", ""},
    {"MD5Update", "MD5_CTX* context, const unsigned char* input, unsigned int input_len", "void", R, "adds bytes to an MD5 digest", "", ""},
    {"MD5Final", "unsigned char digest[16], MD5_CTX* context", "void", R, "writes the 16-byte MD5 digest and wipes the context", "", ""},
    {"get_system_time", "uint64_t* uuid_time", "void", R, "the UUID timestamp now (100 ns since 1582-10-15)", "", ""},
    {"get_random_info", "unsigned char seed[16]", "void", R, "16 bytes: MD5 of system information, clock and host name", "", ""},
    {"get_mac_address", "unsigned char node[6]", "int", R, "0 and eth0's hardware address, or -1", "", ""},
    {"get_ieee_node_identifier", "unsigned char node[6], int random", "void", R, "the random node or the real node (eth0, else random)", "", ""},
    {"uuid_create_v4", "vexal::uuid::Record* u", "int", R, "fills a UUID record with a version 4 UUID", "", ""},
    {"uuid_create_v1", "vexal::uuid::Record* u, int random", "int", R, "fills a UUID record with a version 1 UUID", "", ""},
    {"_uuid_to_guid", "const vexal::uuid::Record* u, char* out", "char*", R, "a UUID record in the standard form (37 bytes with the NUL)", "", ""},
    {"guid_to__uuid", "const char* s, vexal::uuid::Record* u", "vexal::uuid::Record*", R, "a UUID record from the standard form", "", ""},
    {"_uuid_to_uuid", "const vexal::uuid::Record* u, char* out", "char*", R, "a UUID record in the compressed form (23 bytes with the NUL)", "", ""},
    {"uuid_to__uuid", "const char* s, vexal::uuid::Record* u", "vexal::uuid::Record*", R, "a UUID record from the compressed form", "", ""},
    {"sq_to_int", "char c", "int", R, "the value 0 to 63 of a compressed-form character, or -1", "", ""},
    {"get__uuid_timestamp", "const vexal::uuid::Record* u", "struct tm*", R, "creation time of a version 1 record as a malloc'd struct tm", "", ""},
};
#undef VX_DNS
}  // namespace

// The table is local to this source, so this function is the way to reach it. The array is passed
// whole, with no separate row count to keep in step, and its static storage outlives the call.
Section uuid_section() { return {"digests and UUIDs", kRows}; }

}  // namespace vexal::catalog

// Each function's parameter names, one per argument, and whether its result depends on its
// arguments alone (not on a clock, random numbers or the environment).
namespace vexal::catalog {

namespace {
constexpr Params kParams[] = {
    {"encryptmd5", "text"}, {"uuid4", "", false}, {"uuid4compr", "", false}, {"uuid1mac", "", false},
    {"uuid1maccompr", "", false}, {"uuid1rand", "", false}, {"uuid1randcompr", "", false},
    {"compressuuid", "uuid"}, {"expanduuidcompr", "uuid"}, {"check_uuid", "uuid"},
    {"check_uuidcompr", "uuid"}, {"uuidversion", "uuid"}, {"uuid1macmac", "uuid"},
    {"uuid1maccomprmac", "uuid"}, {"uuid1timestamp", "uuid", false}, {"uuid1comprtimestamp", "uuid", false},
};
}  // namespace

std::span<const Params> uuid_params() { return kParams; }

}  // namespace vexal::catalog
