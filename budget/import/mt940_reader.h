#pragma once
// MT940 statements: the account (:25:), the operations (:61: with the
// details of the :86: after it, whose "~" subfields carry the title, the
// other side's name and account) and the closing balance (:62F:).

#include <string_view>

#include "budget/import/statement.h"
#include "budget/import/text_encoding.h"

namespace budget {

// True when the text looks like an MT940 statement (an :20: or :25: field and
// an :61: or :60F: field at the start of lines).
bool looksLikeMt940(std::string_view bytes);

// Reads the statement in the given encoding; a :61: or balance field that
// cannot be read is a StatementFormatError naming its line.
Statement readMt940(std::string_view bytes, TextEncoding encoding);

}  // namespace budget
