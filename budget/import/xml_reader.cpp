/*
 * Parses UTF-8 XML text into a flat XmlDocument whose elements vector holds every element in the
 * order its start tag appears, each parent listing its children by index. readXml runs an
 * XmlParser once over the text. parse skips the prolog, reads the root recursively through
 * readElement, and then accepts only comments, processing instructions and blanks. The parser
 * keeps one cursor pos_ and counts newlines into line_ as it moves, so every StatementFormatError
 * carries the line reached. child, path and textAt then walk the finished tree by local name.
 */
#include "budget/import/xml_reader.h"

#include <cstdint>

#include "budget/import/statement.h"
#include "common/cp1250.h"

namespace budget {
namespace {

// Picks one to four bytes by the code point's range; for example 0xE9 is below 0x800, giving
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void appendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

class XmlParser {
 public:
  explicit XmlParser(std::string_view text) : text_(text) {}

  XmlDocument parse() {
    skipProlog();
    if (pos_ >= text_.size()) fail("brak elementu głównego dokumentu XML");
    readElement(0);
    skipMisc();
    if (pos_ < text_.size()) fail("treść po zamknięciu elementu głównego");
    // The document is moved out and the cursor is left at the end, so a second parse on the same
    // parser fails with no root element.
    return std::move(document_);
  }

 private:
  [[noreturn]] void fail(const char* reason) { throw StatementFormatError(line_, common::cp(reason)); }

  // Moves one character at a time so that every newline passed is counted into line_; a count
  // reaching past the end of the text is cut short there.
  void advance(std::size_t count) {
    for (std::size_t i = 0; i < count && pos_ < text_.size(); ++i, ++pos_) {
      if (text_[pos_] == '\n') ++line_;
    }
  }
  // Only looks and never moves the cursor; at the end of the text any non-empty token gives false.
  bool at(std::string_view token) const { return text_.substr(pos_).starts_with(token); }
  // Moves to just past the next occurrence of the token; if it never occurs, the document counts
  // as unfinished.
  void skipPast(std::string_view token) {
    const std::size_t found = text_.find(token, pos_);
    if (found == std::string_view::npos) fail("niedokończony dokument XML");
    advance(found + token.size() - pos_);
  }
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\r' || text_[pos_] == '\n')) {
      advance(1);
    }
  }
  // Comments, processing instructions and blanks between elements.
  void skipMisc() {
    for (;;) {
      skipBlanks();
      if (at("<?")) skipPast("?>");
      else if (at("<!--")) skipPast("-->");
      else return;
    }
  }
  // The byte-order mark is only recognised at the very start; the loop lets comments and
  // processing instructions appear both before and after a document type declaration.
  void skipProlog() {
    if (at("\xEF\xBB\xBF")) advance(3);
    for (;;) {
      skipMisc();
      if (!at("<!DOCTYPE")) return;
      skipPast(">");
    }
  }

  // A name ends at a blank, '/', '>' or '=', so for "<ns:Amt>" it reads "ns:Amt"; an empty name
  // fails.
  std::string readName() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view(" \t\r\n/>=").find(text_[pos_]) == std::string_view::npos) {
      advance(1);
    }
    if (pos_ == start) fail("brak nazwy elementu XML");
    return std::string(text_.substr(start, pos_ - start));
  }

  // "ns:Amt" gives "Amt", and a name without a colon stays as it is.
  static std::string localName(const std::string& name) {
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
  }

  // Skips the attributes; true when the tag closes itself ("/>").
  bool skipAttributes() {
    // Each attribute value is skipped up to its matching quote, so references inside attributes
    // are never decoded.
    for (;;) {
      skipBlanks();
      if (pos_ >= text_.size()) fail("niedokończony znacznik XML");
      if (at("/>")) {
        advance(2);
        return true;
      }
      if (at(">")) {
        advance(1);
        return false;
      }
      readName();
      skipBlanks();
      if (!at("=")) fail("atrybut XML bez wartości");
      advance(1);
      skipBlanks();
      if (!at("\"") && !at("'")) fail("wartość atrybutu XML bez cudzysłowu");
      const std::string quote(1, text_[pos_]);
      advance(1);
      skipPast(quote);
    }
  }

  // Called with the cursor on '&'; the ';' must follow within 12 characters. For "&#233;", name is
  // "#233", decimal, so code becomes 233 (0xE9), which is appended as two UTF-8 bytes.
  void readReference(std::string& text) {
    const std::size_t end = text_.find(';', pos_);
    if (end == std::string_view::npos || end - pos_ > 12) fail("nieprawidłowe odwołanie do znaku");
    const std::string_view name = text_.substr(pos_ + 1, end - pos_ - 1);
    if (name == "amp") text += '&';
    else if (name == "lt") text += '<';
    else if (name == "gt") text += '>';
    else if (name == "quot") text += '"';
    else if (name == "apos") text += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      std::uint32_t code = 0;
      const std::string_view digits = name.substr(hex ? 2 : 1);
      if (digits.empty()) fail("nieprawidłowe odwołanie do znaku");
      for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) fail("nieprawidłowe odwołanie do znaku");
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        // Checking after each digit means code never exceeds 0x10FFFF before the next
        // multiplication, so the 32-bit value cannot overflow.
        if (code > 0x10FFFF) fail("nieprawidłowe odwołanie do znaku");
      }
      if (code == 0) fail("nieprawidłowe odwołanie do znaku");
      appendUtf8(text, code);
    } else {
      fail("nieznane odwołanie do znaku");
    }
    // Moves past the ';', since the reference was read without moving the cursor.
    advance(end + 1 - pos_);
  }

  void readElement(int depth) {
    if (depth >= kMaxXmlDepth) fail("zbyt głęboko zagnieżdżony dokument XML");
    if (!at("<")) fail("oczekiwano elementu XML");
    // The element's slot is taken before its children are read, so a parent always comes before
    // its descendants. It is addressed by index from here on, because each child's emplace_back
    // can reallocate the vector.
    const int index = static_cast<int>(document_.elements.size());
    document_.elements.emplace_back();
    document_.elements.back().line = line_;
    advance(1);
    const std::string name = readName();
    document_.elements[static_cast<std::size_t>(index)].name = localName(name);
    // A self-closing element keeps empty text and no children.
    if (skipAttributes()) return;
    std::string text;
    for (;;) {
      if (pos_ >= text_.size()) fail("element XML nie został zamknięty");
      if (at("</")) {
        advance(2);
        // The closing name is compared with the full prefixed name, so "<a:X>" closed by "</b:X>"
        // fails even though both local names are "X".
        if (readName() != name) fail("zamknięcie innego elementu XML niż otwarty");
        skipBlanks();
        if (!at(">")) fail("niedokończony znacznik XML");
        advance(1);
        // Text from before, between and after child elements is joined as one string, with its
        // blanks kept.
        document_.elements[static_cast<std::size_t>(index)].text = std::move(text);
        return;
      }
      if (at("<!--")) skipPast("-->");
      else if (at("<?")) skipPast("?>");
      else if (at("<![CDATA[")) {
        advance(9);
        const std::size_t end = text_.find("]]>", pos_);
        if (end == std::string_view::npos) fail("niedokończona sekcja CDATA");
        // CDATA content is copied verbatim; '&' and '<' inside it are not interpreted.
        text += text_.substr(pos_, end - pos_);
        advance(end + 3 - pos_);
      } else if (at("<")) {
        // The child's index is known in advance because readElement takes the next slot first.
        const int childIndex = static_cast<int>(document_.elements.size());
        readElement(depth + 1);
        document_.elements[static_cast<std::size_t>(index)].children.push_back(childIndex);
      } else if (at("&")) {
        readReference(text);
      } else {
        text.push_back(text_[pos_]);
        advance(1);
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  XmlDocument document_;
};

}  // namespace

// A negative parent gives -1 straight away, so a failed step in path carries through. When several
// children share the name, the first wins.
int XmlDocument::child(int parent, std::string_view name) const {
  if (parent < 0) return -1;
  for (const int index : elements[static_cast<std::size_t>(parent)].children) {
    if (elements[static_cast<std::size_t>(index)].name == name) return index;
  }
  return -1;
}

// For "Bal/Tp/Cd", each step looks up one name under the result of the previous step, and a
// missing step stops with -1; empty names return parent itself.
int XmlDocument::path(int parent, std::string_view names) const {
  int current = parent;
  while (current >= 0 && !names.empty()) {
    const std::size_t slash = names.find('/');
    current = child(current, names.substr(0, slash));
    names = slash == std::string_view::npos ? std::string_view{} : names.substr(slash + 1);
  }
  return current;
}

std::string XmlDocument::textAt(int parent, std::string_view names) const {
  const int found = path(parent, names);
  // An absent element and an element with no text both give an empty string.
  return found < 0 ? std::string{} : elements[static_cast<std::size_t>(found)].text;
}

XmlDocument readXml(std::string_view utf8) { return XmlParser(utf8).parse(); }

}  // namespace budget
