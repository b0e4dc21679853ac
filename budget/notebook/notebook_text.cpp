/*
 * Trims blank bytes from text and converts a note's line breaks between the stored CR LF and the
 * editor's LF.
 */
#include "budget/notebook/notebook_text.h"

namespace budget {
namespace {

// The unsigned cast keeps bytes of 0x80 and above, such as Windows-1250 letters, from counting as
// blank.
bool isBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

std::string noteTextForEditor(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Only a CR directly followed by LF is dropped; a lone CR stays.
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') continue;
    text += stored[i];
  }
  return text;
}

std::string noteTextFromEditor(std::string_view typed) {
  std::string text;
  text.reserve(typed.size() + 8);
  for (const char c : typed) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

}  // namespace budget
