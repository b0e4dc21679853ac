#pragma once
// A bank statement as the readers deliver it: the operations in file order
// with signed amounts, and what the file says about the account. Texts are
// Windows-1250 bytes, whatever encoding the file used.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/date_text.h"

namespace budget {

// The largest statement file read; a larger one is refused before reading.
inline constexpr std::size_t kMaxStatementBytes = 20 * 1024 * 1024;

struct StatementRow {
  common::DateText date;     // dd-mm-yyyy with "-"
  double amount = 0.0;       // positive: money in, negative: money out
  std::string description;   // the title of the operation, blanks collapsed
  std::string counterparty;  // the other side's name, when the file names it
  std::string kindText;      // the bank's own name of the operation ("OPŁATA ...")
  int line = 0;              // line of the file where the operation starts (1-based)
};

struct Statement {
  std::vector<StatementRow> rows;
  std::string accountNumber;
  std::optional<double> closingBalance;
};

// A file that cannot be read as a statement: the line (1-based, 0 when the
// fault is not in one line) and the reason, in Windows-1250.
class StatementFormatError : public std::runtime_error {
 public:
  StatementFormatError(int line, const std::string& reason)
      : std::runtime_error(reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace budget
