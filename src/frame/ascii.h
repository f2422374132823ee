// Character classes and case of the C locale, whatever locale the server process runs in. A
// function's result must not change with the server's environment: an expression index, a
// computed column or a CHECK constraint that calls it would break when the database moves to a
// server with another locale (in tr_TR, toupper('i') is not 'I'; in de_DE.ISO-8859-1, 'É' is an
// upper-case letter and isalnum). Bytes from 128 up belong to no class here.
#pragma once

namespace vexal::ascii {

constexpr bool is_digit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_upper(unsigned char c) noexcept { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(unsigned char c) noexcept { return c >= 'a' && c <= 'z'; }
constexpr bool is_alpha(unsigned char c) noexcept { return is_upper(c) || is_lower(c); }
constexpr bool is_alnum(unsigned char c) noexcept { return is_alpha(c) || is_digit(c); }
// Blank, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool is_space(unsigned char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr unsigned char to_upper(unsigned char c) noexcept { return is_lower(c) ? c - ('a' - 'A') : c; }
constexpr unsigned char to_lower(unsigned char c) noexcept { return is_upper(c) ? c + ('a' - 'A') : c; }

}  // namespace vexal::ascii
