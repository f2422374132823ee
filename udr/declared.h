// A routine's declaration against the one its entry point is made for: the types create_udr.sql
// declares. A routine declared otherwise would read or write its message at other places and
// lengths than the engine laid out, so it is refused before its first call.
#pragma once

#include <firebird/Interface.h>

#include <string>

namespace vexal::udr {

// What differs between the message's fields and the declared types ("VARCHAR(8) CHARACTER SET
// ISO8859_1, INTEGER"): one line a field, the field's place and name, the type it must have and
// the type it has. Empty when they agree in number, type, length, character set, scale and
// nullability.
std::string mismatch(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* meta, const char* types,
                     const char* what);

}  // namespace vexal::udr
