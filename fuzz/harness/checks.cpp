/*
 * Runs one fuzz input from its bytes to a verdict. run_input() picks the target, decodes the
 * arguments, makes the call and hands the outcome to check_call(), which compares it with the log
 * of result buffers and with the argument snapshots. The log has to be started before the call and
 * released only after the checks, because the text checks read the returned buffer.
 */
#include "checks.h"

#include "frame/types.h"
#include "report.h"
#include "result_alloc.h"

#include <cstdio>
#include <string>

#include <cstring>

namespace vexal::fuzz {

namespace {

bool charset_checks = true;

// The offset of the first malformed UTF-8 sequence, or -1 if the text is well formed.
long bad_utf8(const unsigned char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // Continuation bytes cannot lead a sequence and get length 0. Leads 0xC0 and 0xC1 could
        // only spell ASCII in two bytes, and those above 0xF4 lie past U+10FFFF. A sequence cut
        // off by the end of the text is reported at its lead byte.
        if (len == 0 || i + len > n || (len == 2 && c < 0xC2) || (len == 4 && c > 0xF4)) return static_cast<long>(i);
        for (std::size_t k = 1; k < len; ++k)
            if ((s[i + k] & 0xC0) != 0x80) return static_cast<long>(i);
        i += len;
    }
    return -1;
}

// The search for the terminator is bounded by the buffer and comes first, since the length used by
// the later checks is derived from it.
void check_text(const Target& t, const Args& args, const char* text) {
    const void* nul = std::memchr(text, '\0', kResultSize);
    if (nul == nullptr) fatal("the text result has no terminator inside its %ld bytes", kResultSize);
    // With an argument longer than declared, only the terminator is required of the result.
    if (!args.within_declared()) return;
    const std::size_t n = static_cast<const char*>(nul) - text;
    const long room = t.result.length * t.result.bytes_per_char;
    if (static_cast<long>(n) > room)
        fatal("the text result has %zu bytes; its declaration (%s) holds %ld: the server raises "
              "string right truncation",
              n, t.row->result, room);
    if (!charset_checks) return;
    const auto* u = reinterpret_cast<const unsigned char*>(text);
    if (t.result.ascii) {
        for (std::size_t i = 0; i < n; ++i)
            if (u[i] >= 0x80) fatal("byte %zu of the text result is 0x%02x, outside its declared ASCII", i, u[i]);
    }
    if (t.result.utf8) {
        long at = bad_utf8(u, n);
        if (at >= 0) fatal("the text result is declared UTF8 but is malformed at byte %ld", at);
    }
}

}  // namespace

void set_charset_checks(bool on) { charset_checks = on; }

// The rules on buffer size and untouched arguments hold for every shape and come first; what
// follows depends on who owns the returned pointer.
void check_call(const Target& t, const Args& args, const Outcome& out, bool allocator_failed) {
    const std::vector<results::Buffer>& made = results::made();
    for (const results::Buffer& b : made)
        if (b.size != kResultSize) fatal("ib_util_malloc asked for %ld bytes, not %ld", b.size, kResultSize);

    const int changed = args.changed();
    if (changed >= 0) fatal("argument %d was changed by the call", changed + 1);

    if (t.shape != catalog::Shape::FreeIt) {
        if (!made.empty())
            fatal("a function of this shape (by value, argument or blob result) asked for %zu result buffer(s)",
                  made.size());
        if (t.shape == catalog::Shape::NoFree && out.ptr != nullptr) {
            bool ok = false;
            // Null arguments are no obstacle: the result is known to be non-null here, so it can
            // only match a real one.
            for (std::size_t i = 0; i < args.count(); ++i) ok = ok || out.ptr == args[i].ptr;
            if (!ok) fatal("an argument-handing-back function returned a pointer that is no argument");
        }
        if (t.shape == catalog::Shape::BlobResult && out.ptr != nullptr && out.ptr != args[args.count() - 1].ptr)
            fatal("a blob result is not the output blob record");
        return;
    }

    if (made.size() > 1) fatal("%zu result buffers asked for in one call", made.size());
    // NULL is accepted when no buffer was asked for, or when the one request was refused and
    // logged with a null pointer.
    if (out.ptr == nullptr) {
        if (!made.empty() && made[0].p != nullptr)
            fatal("SQL NULL returned after a result buffer was allocated (the server would lose it)");
        return;
    }
    if (allocator_failed) fatal("a result came back although the allocator failed");
    // The pointer must be the start of the buffer; one into its middle is refused as well.
    if (made.empty() || out.ptr != made[0].p)
        fatal("the result is not the buffer that ib_util_malloc gave this call");
    if (t.result.type == Type::Cstring) check_text(t, args, static_cast<const char*>(out.ptr));
}

std::size_t run_input(const std::vector<Target>& targets, const uint8_t* data, std::size_t size, bool verbose) {
    Input in(data, size);
    // The target comes first because its argument types decide how the remaining bytes are read.
    const Target& t = pick(targets, in.u32());
    const bool fail = (in.u8() & 0x0F) == 0x0F;
    Args args;
    args.decode(in, t);
    // Described before the call, while the arguments still hold what was decoded. The string is
    // local, so the context that points to it is cleared before returning.
    const std::string described = args.describe();
    set_context(t.name, &described);
    if (verbose)
        std::fprintf(stderr, "vexal: %s%s\n%s", t.name.c_str(), fail ? " (allocator fails)" : "", described.c_str());
    results::begin(fail);
    const Outcome out = invoke(t, args);
    check_call(t, args, out, fail);
    results::release_all();
    set_context("", nullptr);
    // Relies on pick() returning a reference to an element of targets, not to a copy.
    return static_cast<std::size_t>(&t - targets.data());
}

}  // namespace vexal::fuzz
