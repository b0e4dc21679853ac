/*
 * Turns a camt.053 bank statement, an XML document, into a Statement. Each Ntry of each Stmt under
 * Document/BkToCstmrStmt becomes a StatementRow with its booking date, signed amount, title,
 * counterparty and transaction code, and a CLBD balance sets the closing balance. Texts taken from
 * the XML are converted to Windows-1250 and their blanks collapsed. An entry without a usable
 * date, amount or credit/debit mark throws StatementFormatError with that element's line, so a
 * single bad entry rejects the whole statement.
 */
#include "budget/import/camt_reader.h"

#include "budget/import/statement_values.h"
#include "budget/import/xml_reader.h"
#include "common/cp1250.h"

namespace budget {
namespace {

[[noreturn]] void fail(int line, const char* reason) {
  throw StatementFormatError(line, common::cp(reason));
}

// "2026-12-01" or "2026-12-01T10:00:00".
std::optional<common::DateText> isoDate(const std::string& text) {
  // Only the first ten characters are read, so a date-time gives its date.
  return readStatementDate(text.substr(0, 10), DateFieldOrder::YearMonthDay);
}

double signedAmountOf(const XmlDocument& xml, int element) {
  const int line = xml.elements[static_cast<std::size_t>(element)].line;
  const auto amount = readStatementAmount(xml.textAt(element, "Amt"), '.');
  // Amt must be non-negative, because the sign comes from CdtDbtInd alone.
  if (!amount || *amount < 0) fail(line, "nieprawidłowa kwota (Amt)");
  const std::string direction = collapsedBlanks(xml.textAt(element, "CdtDbtInd"));
  if (direction != "CRDT" && direction != "DBIT") fail(line, "brak znaku CRDT/DBIT (CdtDbtInd)");
  bool credit = direction == "CRDT";
  // A reversal flips the direction: a DBIT of 50 with RvslInd "true" gives +50.
  if (collapsedBlanks(xml.textAt(element, "RvslInd")) == "true") credit = !credit;
  return credit ? *amount : -*amount;
}

std::string joinedTexts(const XmlDocument& xml, int parent, std::string_view name) {
  std::string joined;
  // A missing parent, given as a negative index, yields an empty text.
  if (parent < 0) return joined;
  for (const int index : xml.elements[static_cast<std::size_t>(parent)].children) {
    const XmlElement& element = xml.elements[static_cast<std::size_t>(index)];
    if (element.name != name) continue;
    if (!joined.empty()) joined += ' ';
    joined += element.text;
  }
  return joined;
}

StatementRow entryOf(const XmlDocument& xml, int entry) {
  StatementRow row;
  row.line = xml.elements[static_cast<std::size_t>(entry)].line;
  // The booking date is preferred, then the booking date-time, then the value date.
  auto date = isoDate(collapsedBlanks(xml.textAt(entry, "BookgDt/Dt")));
  if (!date) date = isoDate(collapsedBlanks(xml.textAt(entry, "BookgDt/DtTm")));
  if (!date) date = isoDate(collapsedBlanks(xml.textAt(entry, "ValDt/Dt")));
  if (!date) fail(row.line, "nieprawidłowa data księgowania (BookgDt)");
  row.date = *date;
  row.amount = signedAmountOf(xml, entry);
  const int details = xml.path(entry, "NtryDtls/TxDtls");
  std::string title = joinedTexts(xml, xml.path(details, "RmtInf"), "Ustrd");
  // Several Ustrd lines are joined with spaces; AddtlNtryInf is used only when there are none.
  if (title.empty()) title = xml.textAt(entry, "AddtlNtryInf");
  row.description = collapsedBlanks(common::utf8ToCp1250(title));
  // The other side: who paid for money in, who was paid for money out.
  const char* party = row.amount >= 0 ? "RltdPties/Dbtr/Nm" : "RltdPties/Cdtr/Nm";
  std::string name = xml.textAt(details, party);
  // Some statements nest the name under Pty, so that path is tried when the direct one is empty.
  if (name.empty()) name = xml.textAt(details, row.amount >= 0 ? "RltdPties/Dbtr/Pty/Nm" : "RltdPties/Cdtr/Pty/Nm");
  row.counterparty = collapsedBlanks(common::utf8ToCp1250(name));
  row.kindText = collapsedBlanks(common::utf8ToCp1250(xml.textAt(entry, "BkTxCd/Prtry/Cd")));
  return row;
}

void readStatement(const XmlDocument& xml, int stmt, Statement& statement) {
  const std::string iban = xml.textAt(stmt, "Acct/Id/IBAN");
  if (!iban.empty()) statement.accountNumber = collapsedBlanks(common::utf8ToCp1250(iban));
  for (const int index : xml.elements[static_cast<std::size_t>(stmt)].children) {
    const XmlElement& element = xml.elements[static_cast<std::size_t>(index)];
    if (element.name == "Ntry") {
      statement.rows.push_back(entryOf(xml, index));
    } else if (element.name == "Bal" &&
               collapsedBlanks(xml.textAt(index, "Tp/CdOrPrtry/Cd")) == "CLBD") {
      // A later CLBD balance replaces an earlier one, and rows from several Stmt elements
      // accumulate in one statement.
      statement.closingBalance = signedAmountOf(xml, index);
    }
  }
}

}  // namespace

bool looksLikeCamt053(std::string_view bytes) {
  // Only the first 4096 bytes are searched; a shorter input is taken whole.
  const std::string_view head = bytes.substr(0, 4096);
  return head.find('<') != std::string_view::npos &&
         head.find("BkToCstmrStmt") != std::string_view::npos;
}

Statement readCamt053(std::string_view bytes, TextEncoding encoding) {
  // The reader works on UTF-8; a document in a single-byte code page is
  // brought to it through Windows-1250.
  const std::string utf8 = encoding == TextEncoding::Utf8
                               ? std::string(bytes)
                               : common::cp1250ToUtf8(toCp1250(bytes, encoding));
  const XmlDocument xml = readXml(utf8);
  const int report = xml.child(0, "BkToCstmrStmt");
  if (xml.elements[0].name != "Document" || report < 0) {
    fail(1, "to nie jest wyciąg camt.053 (brak Document/BkToCstmrStmt)");
  }
  Statement statement;
  for (const int index : xml.elements[static_cast<std::size_t>(report)].children) {
    if (xml.elements[static_cast<std::size_t>(index)].name == "Stmt") {
      readStatement(xml, index, statement);
    }
  }
  return statement;
}

}  // namespace budget
