// uuid1timestamp and uuid1comprtimestamp in the session's time zone. Firebird 4 and later keep a
// time zone per session (SET TIME ZONE) but tell a routine nothing of it through the interfaces
// of Firebird 3, which this module is built on; the engine can still be asked, through the
// routine's own attachment, to convert the creation time into that zone. Firebird 3 has no
// session zones: there the question fails and the functions keep the server's zone, as the UDFs.
#pragma once

#include <firebird/Interface.h>

#include <ibase.h>

#include <optional>
#include <string_view>

namespace vexal::udr {

// The entry points whose answer is a local time.
bool answers_local_time(std::string_view entry);

// The creation time of the version 1 UUID `text` (the standard form, or the compressed form for
// uuid1comprtimestamp) in the session's time zone; nullopt when the engine cannot tell it.
std::optional<ISC_TIMESTAMP> in_session_zone(Firebird::IExternalContext* context, std::string_view entry,
                                             std::string_view text) noexcept;

}  // namespace vexal::udr
