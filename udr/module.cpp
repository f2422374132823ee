// The vexal functions as a UDR module (libvexal_udr.so) for Firebird 3, 4 and 5: each routine
// turns its input message into the arguments an entry point takes, calls the very entry point the
// UDF module exports, and writes the result into the output message.
#include "frame/entries.h"
#include "frame/types.h"
#include "udr/blobs.h"
#include "udr/declared.h"
#include "udr/zone.h"

#include <firebird/Interface.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Firebird;

// A UDR module has no ib_util: the entry points' result buffers come from the C heap here and
// are released as soon as their value is in the output message.
extern "C" void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }

namespace {

// free_it, no_free: a pointer to the value; by_value: the value; blob: the output blob's record.
enum class Kind { free_it, by_value, no_free, blob };

// What a call returns: a pointer to the value (free_it, no_free) or the value (by_value).
struct Outcome {
    const void* ptr = nullptr;
    double dbl = 0;
    ISC_LONG lng = 0;
};

using Call = Outcome (*)(const void* const* a);

struct Function {
    const char* entry;
    Kind kind;
    // The parameter and result types create_udr.sql declares, and create_udr_compact.sql.
    const char* args;
    const char* result;
    const char* compact_args;
    const char* compact_result;
    const char* create;  // its CREATE FUNCTION statement in create_udr.sql
    Call call;
};

template <class R>
Outcome outcome(R r) {
    Outcome o;
    if constexpr (std::is_pointer_v<R>) o.ptr = r;
    else if constexpr (std::is_same_v<R, double>) o.dbl = r;
    else o.lng = r;
    return o;
}

#define VEXAL_UDR(entry, kind, args, result, compact_args, compact_result, create, call)                    \
    {#entry, Kind::kind, args, result, compact_args, compact_result, create,                                  \
     []([[maybe_unused]] const void* const* a) { return outcome(call); }},
const Function kFunctions[] = {
#include "udr/thunks.inc"
};
#undef VEXAL_UDR

[[noreturn]] void fail(ThrowStatusWrapper* status, const std::string& text) {
    const ISC_STATUS err[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<ISC_STATUS>(text.c_str()),
                              isc_arg_end};
    throw FbException(status, err);
}

// One field of a message, as the routine's metadata lays it out.
struct Field {
    unsigned type, length, offset, null_offset;
};

std::vector<Field> fields(ThrowStatusWrapper* status, IMessageMetadata* meta) {
    std::vector<Field> out;
    const unsigned n = meta->getCount(status);
    for (unsigned i = 0; i < n; ++i) {
        out.push_back({meta->getType(status, i) & ~1u, meta->getLength(status, i), meta->getOffset(status, i),
                       meta->getNullOffset(status, i)});
    }
    return out;
}

unsigned size_of(unsigned type) {
    switch (type) {
    case SQL_SHORT: return 2;
    case SQL_LONG: case SQL_TYPE_DATE: case SQL_TYPE_TIME: return 4;
    case SQL_DOUBLE: case SQL_TIMESTAMP: case SQL_BLOB: return 8;
    default: return 0;
    }
}

class Routine final : public IExternalFunctionImpl<Routine, ThrowStatusWrapper> {
public:
    Routine(ThrowStatusWrapper* status, const Function& fn, IRoutineMetadata* meta) : fn_(fn) {
        IMessageMetadata* in = meta->getInputMetadata(status);
        IMessageMetadata* out = nullptr;
        std::string wrong;
        try {
            out = meta->getOutputMetadata(status);
            // As one of the two scripts declares it, the compact one only if the full one does not.
            wrong = vexal::udr::mismatch(status, in, fn.args, "parameter") +
                    vexal::udr::mismatch(status, out, fn.result, "result");
            if (!wrong.empty() && vexal::udr::mismatch(status, in, fn.compact_args, "parameter").empty() &&
                vexal::udr::mismatch(status, out, fn.compact_result, "result").empty())
                wrong.clear();
            in_ = fields(status, in);
            std::vector<Field> outs = fields(status, out);
            if (!outs.empty()) out_ = outs[0];
        } catch (...) {
            in->release();
            if (out != nullptr) out->release();
            throw;
        }
        in->release();
        out->release();
        // Refused on every call rather than here: the engine, made to fail while it loads a
        // routine, leaves the transaction marked in use (Firebird 3).
        if (!wrong.empty()) {
            wrong_ = std::string("vexal: function ") + meta->getName(status) + " is declared otherwise than its entry point " +
                     fn.entry + " takes and returns:\n" + wrong + "Declare it as create_udr.sql (or create_udr_compact.sql) does:\n" +
                     fn.create;
            in_.clear();
            return;
        }
        for (const Field& f : in_) {
            if (f.type == SQL_VARYING) room_ += f.length + 1;
            blobs_ = blobs_ || f.type == SQL_BLOB;
        }
        blobs_ = blobs_ || fn.kind == Kind::blob;
        local_time_ = vexal::udr::answers_local_time(fn.entry);
    }

    void dispose() override { delete this; }

    void getCharSet(ThrowStatusWrapper*, IExternalContext*, char*, unsigned) override {}

    void execute(ThrowStatusWrapper* status, IExternalContext* context, void* in_msg, void* out_msg) override {
        if (!wrong_.empty()) fail(status, wrong_);
        auto* in = static_cast<unsigned char*>(in_msg);
        auto* out = static_cast<unsigned char*>(out_msg);
        static constexpr unsigned char zero[8] = {};
        const void* args[8] = {};
        // Text arguments are copied NUL-terminated into this thread's scratch, sized once per thread.
        thread_local std::vector<char> scratch;
        if (scratch.size() < room_) scratch.resize(room_);
        char* text = scratch.data();
        std::optional<vexal::udr::Blobs> blobs;
        if (blobs_) blobs.emplace(status, context);
        for (std::size_t i = 0; i < in_.size() && i < 8; ++i) {
            const Field& f = in_[i];
            const bool null = *reinterpret_cast<const ISC_SHORT*>(in + f.null_offset) != 0;
            if (f.type == SQL_BLOB) {
                // A NULL blob travels as a record without a handle, as the engine hands it to a UDF.
                args[i] = blobs->open(null ? nullptr : reinterpret_cast<const ISC_QUAD*>(in + f.offset));
                continue;
            }
            if (f.type == SQL_VARYING) {
                const ISC_USHORT len = *reinterpret_cast<const ISC_USHORT*>(in + f.offset);
                std::memcpy(text, in + f.offset + sizeof(ISC_USHORT), len);
                text[len] = '\0';
                args[i] = text;
                text += len + 1;
            } else {
                args[i] = in + f.offset;
            }
            // Declared without NULL, a UDF gets a pointer to zero for SQL NULL; with NULL, a null pointer.
            if (null) args[i] = fn_.kind == Kind::by_value ? zero : nullptr;
        }
        if (fn_.kind == Kind::blob && in_.size() < 8) args[in_.size()] = blobs->create();
        const Outcome r = fn_.call(args);
        ISC_SHORT* out_null = reinterpret_cast<ISC_SHORT*>(out + out_.null_offset);
        std::unique_ptr<void, decltype(&std::free)> owned(fn_.kind == Kind::free_it ? const_cast<void*>(r.ptr) : nullptr,
                                                          &std::free);
        if (blobs) blobs->check();
        if (fn_.kind == Kind::by_value) {
            *out_null = 0;
            if (out_.type == SQL_DOUBLE) std::memcpy(out + out_.offset, &r.dbl, sizeof r.dbl);
            else std::memcpy(out + out_.offset, &r.lng, sizeof r.lng);
            return;
        }
        if (fn_.kind == Kind::blob) {
            const ISC_QUAD id = blobs->finish(r.ptr != nullptr);
            *out_null = r.ptr != nullptr ? 0 : -1;
            std::memcpy(out + out_.offset, &id, sizeof id);
            return;
        }
        if (r.ptr == nullptr) {
            *out_null = -1;
            return;
        }
        *out_null = 0;
        if (out_.type == SQL_VARYING) {
            const std::string_view s(static_cast<const char*>(r.ptr));
            if (s.size() > out_.length) {
                const ISC_STATUS err[] = {isc_arg_gds, isc_arith_except, isc_arg_gds, isc_string_truncation, isc_arg_end};
                throw FbException(status, err);
            }
            const ISC_USHORT len = static_cast<ISC_USHORT>(s.size());
            std::memcpy(out + out_.offset, &len, sizeof len);
            std::memcpy(out + out_.offset + sizeof len, s.data(), s.size());
        } else {
            std::memcpy(out + out_.offset, r.ptr, size_of(out_.type));
        }
        if (local_time_ && zones_.load(std::memory_order_relaxed)) {
            // The entry point's answer is in the server's zone; the session's, where the engine
            // can tell it. Asked once in vain, it is not asked again.
            if (const auto t = vexal::udr::in_session_zone(context, fn_.entry, static_cast<const char*>(args[0])))
                std::memcpy(out + out_.offset, &*t, sizeof *t);
            else
                zones_.store(false, std::memory_order_relaxed);
        }
    }

private:
    const Function& fn_;
    std::vector<Field> in_;
    Field out_{};
    std::size_t room_ = 0;  // scratch for the text arguments and their terminators
    bool blobs_ = false;    // blob arguments or a blob result: the call needs the attachment
    std::string wrong_;     // how the routine's declaration differs from the entry point's; empty if not
    bool local_time_ = false;         // its answer is a local time: the session's zone is asked for
    std::atomic<bool> zones_{true};   // false once the engine could not tell the session's zone
};

class Factory final : public IUdrFunctionFactoryImpl<Factory, ThrowStatusWrapper> {
public:
    explicit Factory(const Function& fn) : fn_(fn) {}
    void dispose() override {}
    void setup(ThrowStatusWrapper*, IExternalContext*, IRoutineMetadata*, IMetadataBuilder*,
               IMetadataBuilder*) override {}
    IExternalFunction* newItem(ThrowStatusWrapper* status, IExternalContext*, IRoutineMetadata* meta) override {
        return new Routine(status, fn_, meta);
    }

private:
    const Function& fn_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) FB_BOOLEAN* firebird_udr_plugin(IStatus* status,
                                                                                  FB_BOOLEAN* their_unload_flag,
                                                                                  IUdrPlugin* plugin) {
    static std::vector<std::unique_ptr<Factory>> factories;
    ThrowStatusWrapper wrapper(status);
    try {
        for (const Function& fn : kFunctions) {
            factories.push_back(std::make_unique<Factory>(fn));
            plugin->registerFunction(&wrapper, fn.entry, factories.back().get());
        }
    } catch (const FbException& e) {
        status->setErrors(e.getStatus()->getErrors());
    } catch (...) {
    }
    // The engine learns through its flag when the module is unloaded behind its back; ours tells
    // us the engine unloads it.
    struct UnloadDetector {
        FB_BOOLEAN mine = FB_FALSE;
        FB_BOOLEAN* theirs;
        ~UnloadDetector() {
            if (!mine) *theirs = FB_TRUE;
        }
    };
    static UnloadDetector detector{FB_FALSE, their_unload_flag};
    return &detector.mine;
}
