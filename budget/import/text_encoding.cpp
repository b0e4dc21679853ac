/*
 * Works out which of three encodings a bank file uses, converts it to Windows-1250, and builds the
 * collapsed and folded forms used to compare texts. detectEncoding walks the bytes as UTF-8. At
 * the first invalid sequence it falls back to counting code-page-specific bytes over the whole
 * text. foldedText and collapsedBlanks share one blank-collapsing loop and differ only in how each
 * byte is mapped.
 */
#include "budget/import/text_encoding.h"

#include <array>

#include "common/cp1250.h"

namespace budget {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// ISO-8859-2 differs from Windows-1250 in 0xA0..0xBF only: these are the
// Windows-1250 bytes of the same characters.
constexpr std::array<unsigned char, 32> kIsoUpperHalfToCp1250 = {
    0xA0, 0xA5, 0xA2, 0xA3, 0xA4, 0xBC, 0x8C, 0xA7, 0xA8, 0x8A, 0xAA, 0x8D, 0x8F, 0xAD, 0x8E, 0xAF,
    0xB0, 0xB9, 0xB2, 0xB3, 0xB4, 0xBE, 0x9C, 0xA1, 0xB8, 0x9A, 0xBA, 0x9D, 0x9F, 0xBD, 0x9E, 0xBF};

// The length of the UTF-8 sequence at i, or 0 when it is not valid UTF-8.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  // Lead bytes 0x80..0xC1 and those above 0xF4 never start a valid sequence and give 0.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  // A sequence cut short by the end of the text is invalid, and each continuation byte must match
  // the 10xxxxxx bit pattern.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Which single-byte code page the Polish letters of the text point to: the
// bytes of ą ś ź Ą Ś Ź differ between the two, and 0x80..0x9F are control
// characters in ISO-8859-2 that no text holds.
bool looksLikeIso88592(std::string_view bytes) {
  long iso = 0;
  long windows = 0;
  for (const char c : bytes) {
    switch (static_cast<unsigned char>(c)) {
      case 0xB1: case 0xB6: case 0xBC: case 0xA1: case 0xA6: case 0xAC:
        ++iso;
        break;
      case 0xB9: case 0xA5: case 0x9C: case 0x9F: case 0x8C: case 0x8F:
        ++windows;
        break;
      default:
        // Any other byte in 0x80..0x9F also counts for Windows-1250.
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9F) {
          ++windows;
        }
    }
  }
  // A tie, including the case with no telling bytes at all, goes to Windows-1250.
  return iso > windows;
}

char foldedLetter(unsigned char c) {
  switch (c) {
    case 0xB9: case 0xA5: return 'A';
    case 0xE6: case 0xC6: return 'C';
    case 0xEA: case 0xCA: return 'E';
    case 0xB3: case 0xA3: return 'L';
    case 0xF1: case 0xD1: return 'N';
    case 0xF3: case 0xD3: return 'O';
    case 0x9C: case 0x8C: return 'S';
    case 0x9F: case 0x8F: case 0xBF: case 0xAF: return 'Z';
    default:
      // ASCII lower case becomes capitals; any byte not listed passes through unchanged.
      if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
      return static_cast<char>(c);
  }
}

bool isBlankOrControl(unsigned char c) { return c <= ' ' || c == 0x7F || c == 0xA0; }

template <typename Letter>
std::string collapse(std::string_view text, Letter letter) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  for (const char c : text) {
    if (isBlankOrControl(static_cast<unsigned char>(c))) {
      // A blank run only sets a flag, and the single blank is written before the next visible
      // byte. Leading and trailing runs therefore never reach the output: "  a \t b " gives "a b".
      pendingBlank = !out.empty();
      continue;
    }
    if (pendingBlank) out.push_back(' ');
    pendingBlank = false;
    out.push_back(letter(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

TextEncoding detectEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return TextEncoding::Utf8;
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8SequenceLength(bytes, i);
    // One invalid sequence anywhere makes the text single-byte, and the guess then counts every
    // byte, not only those scanned so far.
    if (length == 0) return looksLikeIso88592(bytes) ? TextEncoding::Iso88592
                                                     : TextEncoding::Windows1250;
    multiByte = multiByte || length > 1;
    i += length;
  }
  // Pure ASCII is reported as Windows-1250, whose bytes are the same.
  return multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1250;
}

std::string toCp1250(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8:
      if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
      return common::utf8ToCp1250(bytes);
    case TextEncoding::Iso88592: {
      std::string out(bytes);
      for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0xA0..0xBF are translated. 0x80..0x9F become the replacement character, and bytes
        // from 0xC0 up are copied unchanged.
        if (byte >= 0xA0 && byte <= 0xBF) c = static_cast<char>(kIsoUpperHalfToCp1250[byte - 0xA0]);
        else if (byte >= 0x80 && byte <= 0x9F) c = common::kReplacementChar;
      }
      return out;
    }
    case TextEncoding::Windows1250:
      break;
  }
  return std::string(bytes);
}

std::string foldedText(std::string_view cp1250) { return collapse(cp1250, foldedLetter); }

std::string collapsedBlanks(std::string_view cp1250) {
  return collapse(cp1250, [](unsigned char c) { return static_cast<char>(c); });
}

}  // namespace budget
