#pragma once
// ISO 20022 camt.053 account statements (BkToCstmrStmt / Stmt / Ntry): the
// account's IBAN, each entry's booking date, amount and direction, its
// remittance text and the other side's name, and the closing booked balance.

#include <string_view>

#include "budget/import/statement.h"
#include "budget/import/text_encoding.h"

namespace budget {

// True when the text is an XML document naming BkToCstmrStmt near its start.
bool looksLikeCamt053(std::string_view bytes);

Statement readCamt053(std::string_view bytes, TextEncoding encoding);

}  // namespace budget
