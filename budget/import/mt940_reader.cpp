/*
 * Parses MT940 text into a Statement. fieldsOf first cuts the text, converted to Windows-1250,
 * into tagged fields with their continuation lines; readMt940 then walks them in order, turning
 * each :61: into a row, attaching the :86: after it as title, counterparty and operation name, and
 * keeping the account number and the last closing balance. A malformed date, C/D mark, amount or
 * balance throws StatementFormatError with the line where its field starts.
 */
#include "budget/import/mt940_reader.h"

#include <cctype>
#include <vector>

#include "budget/import/statement_values.h"
#include "common/cp1250.h"

namespace budget {
namespace {

struct Field {
  std::string tag;
  std::string value;  // continuation lines joined with "\n"
  int line = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ":tag:" at the start of a line: the tag, or empty.
std::string tagAt(std::string_view line) {
  // A tag is 1 to 4 letters or digits between colons at the line start: ":60F:" gives "60F", while
  // ":12345:" and "::" give empty.
  if (line.size() < 4 || line[0] != ':') return {};
  const std::size_t close = line.find(':', 1);
  if (close == std::string_view::npos || close > 5) return {};
  for (std::size_t i = 1; i < close; ++i) {
    if (!std::isalnum(static_cast<unsigned char>(line[i]))) return {};
  }
  return std::string(line.substr(1, close - 1));
}

std::vector<Field> fieldsOf(std::string_view text) {
  std::vector<Field> fields;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Lines may end in CRLF; the CR is dropped before the tag test.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++lineNumber;
    const std::string tag = tagAt(line);
    if (!tag.empty()) {
      fields.push_back({tag, std::string(line.substr(tag.size() + 2)), lineNumber});
    } else if (!fields.empty() && line != "-" && !line.starts_with("-}") && !line.starts_with("{")) {
      fields.back().value += '\n';
      fields.back().value += line;
    }
  }
  return fields;
}

[[noreturn]] void fail(const Field& field, const char* reason) {
  throw StatementFormatError(field.line, common::cp(reason));
}

int twoDigits(std::string_view text, std::size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return false;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) return false;
  }
  return true;
}

// YYMMDD: years 00..79 are 2000..2079, the rest 1980..1999.
std::optional<common::DateText> shortDate(std::string_view text, std::size_t at) {
  if (!digitsAt(text, at, 6)) return std::nullopt;
  const int yy = twoDigits(text, at);
  // Years 00..79 become 2000..2079 and 80..99 become 1980..1999: "250131" passes day 31, month 1,
  // year 2025.
  return statementDate(twoDigits(text, at + 4), twoDigits(text, at + 2),
                       yy < 80 ? 2000 + yy : 1900 + yy);
}

// The amount at `at`: digits with a decimal comma; `at` moves past it.
std::optional<double> amountAt(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && (isDigit(text[at]) || text[at] == ',')) ++at;
  if (at == start) return std::nullopt;
  std::string number(text.substr(start, at - start));
  if (number.back() == ',') number.pop_back();
  return readStatementAmount(number, ',');
}

// :61: YYMMDD[MMDD](C|D|RC|RD)[funds letter]amount...
StatementRow operationOf(const Field& field) {
  const std::string_view value = field.value;
  StatementRow row;
  row.line = field.line;
  const auto date = shortDate(value, 0);
  if (!date) fail(field, "nieprawidłowa data operacji w polu :61:");
  row.date = *date;
  std::size_t at = 6;
  // The optional MMDD entry date is skipped; only the leading date is kept.
  if (digitsAt(value, at, 4)) at += 4;
  bool reversal = false;
  if (at < value.size() && value[at] == 'R') {
    reversal = true;
    ++at;
  }
  if (at >= value.size() || (value[at] != 'C' && value[at] != 'D')) {
    fail(field, "brak znaku C/D w polu :61:");
  }
  // A reversal flips the mark: C and RD are money in, D and RC money out.
  const bool credit = (value[at] == 'C') != reversal;
  ++at;
  if (at < value.size() && std::isalpha(static_cast<unsigned char>(value[at]))) ++at;
  const auto amount = amountAt(value, at);
  if (!amount) fail(field, "nieprawidłowa kwota w polu :61:");
  // Example: "2501310131D123,45NTRF" skips the entry date 0131, reads D and gives -123.45.
  row.amount = credit ? *amount : -*amount;
  return row;
}

// :60F: / :62F: (C|D)YYMMDD currency amount.
double balanceOf(const Field& field) {
  const std::string_view value = field.value;
  if (value.empty() || (value[0] != 'C' && value[0] != 'D') || !shortDate(value, 1)) {
    fail(field, "nieprawidłowe saldo");
  }
  // The mark (1), YYMMDD (6) and a 3-character currency come first, so the amount starts at 10:
  // "C250131PLN1000,00" gives 1000.00. The currency is not checked.
  std::size_t at = 10;
  const auto amount = amountAt(value, at);
  if (!amount) fail(field, "nieprawidłowa kwota salda");
  return value[0] == 'C' ? *amount : -*amount;
}

// The :86: details: "~NN" subfields (20-25 title, 32-33 name, 00 the
// operation's name), or the whole text when it has none.
void applyDetails(StatementRow& row, std::string_view value) {
  std::string text;
  // Continuation lines are joined with nothing between, so a subfield broken across lines is whole
  // again.
  for (const char c : value) {
    if (c != '\n') text.push_back(c);
  }
  const std::size_t first = text.find('~');
  if (first == std::string::npos) {
    row.description = collapsedBlanks(text);
    return;
  }
  std::string title;
  std::string name;
  // Text before the first '~' is ignored; each subfield runs to the next '~', and one without a
  // two-digit code is skipped.
  for (std::size_t at = first; at != std::string::npos;) {
    const std::size_t next = text.find('~', at + 1);
    const std::string sub = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    at = next;
    if (sub.size() < 2 || !isDigit(sub[0]) || !isDigit(sub[1])) continue;
    const int code = twoDigits(sub, 0);
    const std::string content = sub.substr(2);
    // Parts are concatenated in file order: "~20AB~21CD" gives the title "ABCD".
    if (code >= 20 && code <= 25) title += content;
    else if (code == 32 || code == 33) name += content;
    else if (code == 0) row.kindText = collapsedBlanks(content);
  }
  row.description = collapsedBlanks(title);
  row.counterparty = collapsedBlanks(name);
}

}  // namespace

bool looksLikeMt940(std::string_view bytes) {
  // Only the first 4096 bytes are searched, and a tag counts at the start of the text or right
  // after a newline.
  const std::string_view head = bytes.substr(0, 4096);
  auto hasTag = [&](std::string_view tag) {
    return head.starts_with(tag) || head.find("\n" + std::string(tag)) != std::string_view::npos;
  };
  return (hasTag(":20:") || hasTag(":25:")) && (hasTag(":61:") || hasTag(":60F:") || hasTag(":60M:"));
}

Statement readMt940(std::string_view bytes, TextEncoding encoding) {
  const std::vector<Field> fields = fieldsOf(toCp1250(bytes, encoding));
  Statement statement;
  // The :86: that follows an operation belongs to it.
  bool detailsPending = false;
  for (const Field& field : fields) {
    // A :61: arms detailsPending; only the first :86: after it is applied, even with other fields
    // between, and a :86: with no :61: before it is ignored.
    if (field.tag == "61") {
      statement.rows.push_back(operationOf(field));
      detailsPending = true;
    } else if (field.tag == "86") {
      if (detailsPending) applyDetails(statement.rows.back(), field.value);
      detailsPending = false;
    } else if (field.tag == "25") {
      statement.accountNumber = collapsedBlanks(field.value);
    } else if (field.tag == "62F" || field.tag == "62M") {
      // Each closing balance overwrites the previous one, so the last in the file is kept.
      statement.closingBalance = balanceOf(field);
    } else if (field.tag == "60F" || field.tag == "60M") {
      // Opening balances are parsed only so that a malformed one fails; the value is dropped.
      balanceOf(field);
    }
  }
  // A file holding only a closing balance is accepted with no rows.
  if (statement.rows.empty() && !statement.closingBalance) {
    throw StatementFormatError(0, common::cp("plik nie zawiera operacji (pola :61:)"));
  }
  return statement;
}

}  // namespace budget
