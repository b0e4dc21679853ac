// MT940 and camt.053 statements, the format detection and the size limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "budget/import/camt_reader.h"
#include "budget/import/mt940_reader.h"
#include "budget/import/statement_file.h"
#include "common/cp1250.h"
#include "tests/support/temp_dir.h"

namespace budget {
namespace {

// The readers return Windows-1250 text; this turns it into UTF-8 so it can be compared with the
// UTF-8 literals here.
std::string utf8(std::string_view cp1250) { return common::cp1250ToUtf8(cp1250); }

// Three operations: a debit, a credit and a reversed debit (RD). The second line of the first :86:
// field continues it with subfield ~38. The balances agree with the operations: 1000 − 120.50 +
// 2500 + 7 = 3386.50.
const char* const kMt940 =
    ":20:WYCIAG 3/2026\r\n"
    ":25:/PL61109010140000071219812874\r\n"
    ":28C:3\r\n"
    ":60F:C260228PLN1000,00\r\n"
    ":61:2603020302DN120,50NTRFNONREF//X1\r\n"
    ":86:020~00PRZELEW~20Czynsz za~21 marzec~32Spółdzielnia~33 Mieszkaniowa\r\n"
    "~38PL27114020040000300201355387\r\n"
    ":61:260305C2500,00NTRFNONREF\r\n"
    ":86:Wynagrodzenie luty\r\n"
    ":61:260331RD7,00NCHGNONREF\r\n"
    ":86:020~00OPŁATA~20Zwrot opłaty\r\n"
    ":62F:C260331PLN3386,50\r\n"
    "-\r\n";

TEST(Mt940, OperationsDetailsAndBalances) {
  // The same statement is read in both encodings, and detection must name the one used.
  for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1250}) {
    const std::string bytes =
        encoding == TextEncoding::Utf8 ? std::string(kMt940) : common::utf8ToCp1250(kMt940);
    ASSERT_TRUE(looksLikeMt940(bytes));
    const StatementOptions options = detectStatementOptions(bytes);
    EXPECT_EQ(options.format, StatementFormat::Mt940);
    EXPECT_EQ(options.csv.encoding, encoding);
    const Statement statement = readStatement(bytes, options);
    // The :25: field is kept whole, slash included.
    EXPECT_EQ(statement.accountNumber, "/PL61109010140000071219812874");
    ASSERT_EQ(statement.rows.size(), 3u);
    EXPECT_EQ(statement.rows[0].date, "02-03-2026");
    EXPECT_DOUBLE_EQ(statement.rows[0].amount, -120.5);
    // The description comes from subfields ~20 and ~21, the kind from ~00 and the counterparty
    // from ~32 and ~33.
    EXPECT_EQ(statement.rows[0].description, "Czynsz za marzec");
    EXPECT_EQ(utf8(statement.rows[0].counterparty), "Spółdzielnia Mieszkaniowa");
    EXPECT_EQ(statement.rows[0].kindText, "PRZELEW");
    // A row's line is the line of its :61: field, counting from 1.
    EXPECT_EQ(statement.rows[0].line, 5);
    EXPECT_DOUBLE_EQ(statement.rows[1].amount, 2500.0);
    // When there are no ~ subfields, the whole :86: text becomes the description.
    EXPECT_EQ(statement.rows[1].description, "Wynagrodzenie luty");
    // A reversed debit brings money back.
    EXPECT_DOUBLE_EQ(statement.rows[2].amount, 7.0);
    EXPECT_EQ(utf8(statement.rows[2].kindText), "OPŁATA");
    ASSERT_TRUE(statement.closingBalance);
    EXPECT_DOUBLE_EQ(*statement.closingBalance, 3386.5);
  }
}

TEST(Mt940, AFaultyFieldIsNamedByItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {":20:X\n:25:1\n:61:260230C1,00N\n", 3},           // 30 February
      {":20:X\n:25:1\n:61:260301X1,00N\n", 3},           // no C/D
      {":20:X\n:25:1\n:61:260301C1\n:61:260301CN\n", 4},  // no amount
      {":20:X\n:25:1\n:60F:C26PLN1,00\n:61:260301C1\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      readMt940(c.text, TextEncoding::Windows1250);
      // ADD_FAILURE does not stop the loop, so the remaining cases still run.
      ADD_FAILURE() << "read without error";
    } catch (const StatementFormatError& error) {
      EXPECT_EQ(error.line(), c.line);
    }
  }
}

// Two entries: a debit with a booking Dt and a credit with a DtTm. The text uses &amp; and a
// numeric character reference, and an XML comment sits between the entries.
const char* const kCamt =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\n"
    "<BkToCstmrStmt><GrpHdr><MsgId>1</MsgId></GrpHdr>\n"
    "<Stmt><Acct><Id><IBAN>PL61109010140000071219812874</IBAN></Id></Acct>\n"
    "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"PLN\">1000.00</Amt>"
    "<CdtDbtInd>CRDT</CdtDbtInd></Bal>\n"
    "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"PLN\">879.50</Amt>"
    "<CdtDbtInd>CRDT</CdtDbtInd></Bal>\n"
    "<Ntry><Amt Ccy=\"PLN\">120.50</Amt><CdtDbtInd>DBIT</CdtDbtInd>"
    "<BookgDt><Dt>2026-03-02</Dt></BookgDt>\n"
    "<NtryDtls><TxDtls><RltdPties><Cdtr><Nm>Sklep &amp; Spółka</Nm></Cdtr></RltdPties>"
    "<RmtInf><Ustrd>Zakupy</Ustrd><Ustrd>nr 7</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n"
    "<!-- komentarz -->\n"
    "<Ntry><Amt Ccy=\"PLN\">0.50</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
    "<BookgDt><DtTm>2026-03-31T10:00:00</DtTm></BookgDt>"
    "<AddtlNtryInf>ODSETKI &#x17A;a marzec</AddtlNtryInf></Ntry>\n"
    "</Stmt></BkToCstmrStmt></Document>\n";

TEST(Camt053, EntriesPartiesAndClosingBalance) {
  const StatementOptions options = detectStatementOptions(kCamt);
  EXPECT_EQ(options.format, StatementFormat::Camt053);
  const Statement statement = readStatement(kCamt, options);
  EXPECT_EQ(statement.accountNumber, "PL61109010140000071219812874");
  ASSERT_EQ(statement.rows.size(), 2u);
  EXPECT_EQ(statement.rows[0].date, "02-03-2026");
  EXPECT_DOUBLE_EQ(statement.rows[0].amount, -120.5);
  // The entity is decoded, and the UTF-8 input is converted to Windows-1250.
  EXPECT_EQ(utf8(statement.rows[0].counterparty), "Sklep & Spółka");
  // The two Ustrd parts are joined with one space.
  EXPECT_EQ(statement.rows[0].description, "Zakupy nr 7");
  EXPECT_EQ(statement.rows[0].line, 7);
  // Only the date part of DtTm is used.
  EXPECT_EQ(statement.rows[1].date, "31-03-2026");
  EXPECT_EQ(utf8(statement.rows[1].description), "ODSETKI źa marzec");
  ASSERT_TRUE(statement.closingBalance);
  // The closing balance comes from the CLBD balance, not from the opening OPBD one.
  EXPECT_DOUBLE_EQ(*statement.closingBalance, 879.5);
}

TEST(Camt053, MalformedDocumentsNameTheLine) {
  struct Case {
    std::string text;
    int line;
  };
  const std::string head = "<Document>\n<BkToCstmrStmt>\n<Stmt>\n";
  const Case cases[] = {
      {head + "<Ntry><Amt>1.00</Amt>\n</Ntry></Stmt></BkToCstmrStmt></Document>", 4},
      {head + "<Ntry><Amt>1.0.0</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
              "<BookgDt><Dt>2026-03-02</Dt></BookgDt></Ntry></Stmt></BkToCstmrStmt></Document>", 4},
      {head + "<Ntry>&bogus;</Ntry></Stmt></BkToCstmrStmt></Document>", 4},
      {head + std::string(200, '<'), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      readCamt053(c.text, TextEncoding::Utf8);
      ADD_FAILURE() << "read without error";
    } catch (const StatementFormatError& error) {
      EXPECT_EQ(error.line(), c.line);
    }
  }
}

TEST(StatementFile, FilesOverTwentyMegabytesAreRefusedUnread) {
  testing_support::TempDir dir;
  const std::filesystem::path big = dir.path() / "duzy.csv";
  { std::ofstream(big) << "x"; }
  // The file is enlarged without writing data, so its size alone must cause the refusal before
  // anything is read.
  std::filesystem::resize_file(big, kMaxStatementBytes + 1);
  try {
    readStatementBytes(big);
    ADD_FAILURE() << "read a file over the limit";
  } catch (const StatementFormatError& error) {
    EXPECT_EQ(utf8(error.what()), "plik jest większy niż 20 MB");
  }
  std::filesystem::resize_file(big, 10);
  // All ten bytes, the zero padding included, are returned.
  EXPECT_EQ(readStatementBytes(big).size(), 10u);
  // A missing file is reported with the same error type as an oversized one.
  EXPECT_THROW(readStatementBytes(dir.path() / "brak.csv"), StatementFormatError);
}

}  // namespace
}  // namespace budget
