#pragma once
// Conversion between UTF-8 and the Windows-1250 code page in which the core
// keeps every text, exactly as the database files store it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Byte written in place of a character that has no Windows-1250 form: visible,
// so the user sees that something was replaced.
inline constexpr char kReplacementChar = '?';

// UTF-8 to Windows-1250; characters without a Windows-1250 form and invalid
// UTF-8 sequences become kReplacementChar.
std::string utf8ToCp1250(std::string_view utf8);

// The byte offset of the first character of utf8 that has no Windows-1250
// form (or of an invalid sequence); nullopt when the whole text fits.
std::optional<std::size_t> firstCharWithoutCp1250(std::string_view utf8);

// Windows-1250 to UTF-8; the five unassigned bytes become U+FFFD.
std::string cp1250ToUtf8(std::string_view cp1250);

// Shorthand for texts written in UTF-8 in the sources (messages, captions).
inline std::string cp(std::string_view utf8) { return utf8ToCp1250(utf8); }

}  // namespace common
