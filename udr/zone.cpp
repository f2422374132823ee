/*
 * Takes the creation time out of a UUID, writes it as a UTC literal into a one-row query, and has
 * the engine convert it on the routine's own attachment and transaction. Errors are looked up in a
 * local status object rather than thrown, and an empty result makes Routine::execute keep the
 * answer it already has and stop asking.
 */
#include "udr/zone.h"

#include "uuid/sysdep.h"
#include "uuid/uuid_text.h"

#include <cstdio>
#include <ctime>

using namespace Firebird;

namespace vexal::udr {

namespace {

// Releases an interface the engine handed over with a reference.
template <class T>
struct Held {
    T* p = nullptr;
    ~Held() {
        // The pointer can be null: the metadata below is not requested once the status shows an
        // error.
        if (p != nullptr) p->release();
    }
};

}  // namespace

bool answers_local_time(std::string_view entry) {
    return entry == "uuid1timestamp" || entry == "uuid1comprtimestamp";
}

std::optional<ISC_TIMESTAMP> in_session_zone(IExternalContext* context, std::string_view entry,
                                             std::string_view text) noexcept {
    const uuid::Record u = entry == "uuid1comprtimestamp" ? uuid::parse_compressed(text) : uuid::parse_standard(text);
    // The UUID's time as the UDF reads it: 100 ns steps since 1582-10-15, the version bit cleared.
    const uint64_t t = uint64_t{u.time_low} | (uint64_t{u.time_mid} << 32) |
                       (uint64_t{static_cast<uint16_t>(u.time_hi_and_version ^ 0x1000)} << 48);
    // The offset moves the count to the Unix epoch; dividing by 10,000,000 gives whole seconds and
    // drops the fraction.
    const time_t secs = static_cast<time_t>((t - uuid::kGregorianOffset) / 10000000u);
    std::tm tm{};
    if (gmtime_r(&secs, &tm) == nullptr) return std::nullopt;
    char sql[160];
    // The inner cast reads the literal as a zoned time, AT LOCAL moves it to the session's zone,
    // and the outer cast drops the zone so the value fits ISC_TIMESTAMP.
    std::snprintf(sql, sizeof sql,
                  "SELECT CAST(CAST('%04d-%02d-%02d %02d:%02d:%02d UTC' AS TIMESTAMP WITH TIME ZONE) AT LOCAL "
                  "AS TIMESTAMP) FROM RDB$DATABASE",
                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);

    IMaster* master = context->getMaster();
    IStatus* raw = master->getStatus();
    CheckStatusWrapper status(raw);
    std::optional<ISC_TIMESTAMP> out;
    {
        Held<IAttachment> attachment{context->getAttachment(&status)};
        Held<ITransaction> transaction{context->getTransaction(&status)};
        Held<IMetadataBuilder> builder{master->getMetadataBuilder(&status, 1)};
        if (!(status.getState() & IStatus::STATE_ERRORS)) {
            // Adding 1 marks the field nullable.
            builder.p->setType(&status, 0, SQL_TIMESTAMP + 1);
            builder.p->setLength(&status, 0, sizeof(ISC_TIMESTAMP));
        }
        Held<IMessageMetadata> meta{!(status.getState() & IStatus::STATE_ERRORS) ? builder.p->getMetadata(&status)
                                                                                  : nullptr};
        alignas(8) unsigned char message[64] = {};
        // Offsets come from the engine's layout, so its total length is checked against the buffer
        // before the row is written there.
        if (!(status.getState() & IStatus::STATE_ERRORS) && meta.p->getMessageLength(&status) <= sizeof message) {
            const unsigned at = meta.p->getOffset(&status, 0), null_at = meta.p->getNullOffset(&status, 0);
            attachment.p->execute(&status, transaction.p, 0, sql, SQL_DIALECT_V6, nullptr, nullptr, meta.p, message);
            if (!(status.getState() & IStatus::STATE_ERRORS) && *reinterpret_cast<ISC_SHORT*>(message + null_at) == 0)
                out = *reinterpret_cast<ISC_TIMESTAMP*>(message + at);
        }
    }
    raw->dispose();
    return out;
}

}  // namespace vexal::udr
