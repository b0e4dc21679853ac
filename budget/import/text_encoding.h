#pragma once
// The encodings bank files come in, their detection, the conversion to the
// Windows-1250 bytes the core keeps, and the folded form of a text that
// comparisons of descriptions use.

#include <cstdint>
#include <string>
#include <string_view>

namespace budget {

enum class TextEncoding : std::uint8_t { Windows1250, Iso88592, Utf8 };

// UTF-8 when the text starts with its byte-order mark or is valid UTF-8 with
// at least one multi-byte character; otherwise whichever of the two Polish
// single-byte code pages the letters of the whole text fit better
// (Windows-1250 when nothing tells them apart).
TextEncoding detectEncoding(std::string_view bytes);

// The text in Windows-1250, without a UTF-8 byte-order mark; characters
// without a Windows-1250 form become "?".
std::string toCp1250(std::string_view bytes, TextEncoding encoding);

// Windows-1250 text in capitals with the Polish letters folded to their
// plain Latin ones, line breaks and tabs as blanks, blank runs as one blank
// and no blanks around it: "  Żabka  sp.\tz o.o. " and "ZABKA SP. Z O.O."
// compare equal.
std::string foldedText(std::string_view cp1250);

// The text with control characters as blanks, blank runs as one blank and
// no blanks around it, letters as they were.
std::string collapsedBlanks(std::string_view cp1250);

}  // namespace budget
