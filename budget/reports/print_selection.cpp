#include "budget/reports/print_selection.h"

#include "common/date_text.h"

namespace budget {

std::optional<int> printDatePair(PrintItem item) {
  switch (item) {
    case PrintItem::Rozchod:
      return 1;
    case PrintItem::Przychod:
      return 2;
    case PrintItem::Dlugi:
      return 3;
    case PrintItem::Planowanie:
      return 4;
    case PrintItem::Bilans:
      return 5;
    case PrintItem::Ror1:
      return 6;
    case PrintItem::Prognoza:
      return 7;
    case PrintItem::Ror2:
      return 8;
    case PrintItem::Ror3:
      return 9;
    default:
      return std::nullopt;
  }
}

DateRange printItemRange(const PrintSelection& selection, PrintItem item,
                         const common::Formats& formats) {
  const int pair = selection.sameDates ? 1 : printDatePair(item).value_or(1);
  const auto index = static_cast<std::size_t>(pair - 1);
  return DateRange{common::normalizeDateOrToday(selection.from[index], formats),
                   common::normalizeDateOrToday(selection.to[index], formats)};
}

void untickAllButAccounts(PrintSelection& selection) {
  for (int i = 0; i < kPrintItemCount; ++i) {
    const auto item = static_cast<PrintItem>(i);
    if (item == PrintItem::Ror1 || item == PrintItem::Ror2 || item == PrintItem::Ror3) continue;
    selection.item(item) = false;
  }
}

}  // namespace budget
