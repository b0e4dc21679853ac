/*
 * Connects the register dialogs to the register held by MeterStore. Each changing flow checks its
 * precondition, asks the user through ReadingEditor or MessageDialogs, changes MeterRegister and
 * then marks the store modified. These flows return false whenever nothing changed, whether the
 * request was invalid, refused or cancelled. The cell texts built here are shared by the clipboard
 * copy and the printed table, with values formatted using the configured decimal separator.
 */
#include "verozize/register_flows.h"

#include "common/amount.h"
#include "common/cp1250.h"
#include "common/date_text.h"

namespace verozize {
namespace {

constexpr int kKindColumnWidth = 260;
constexpr int kDateColumnWidth = 130;
constexpr int kValueColumnWidth = 200;

std::string kindName(const MeterRegister& data, int kind) {
  // Kinds outside 1..50, which a damaged file can hold, show an empty cell instead of letting
  // kind() throw.
  if (kind < 1 || kind > kKindCount) return {};
  return std::string(data.kind(kind).name());
}

// The value of a reading that checkReading accepted.
double readingValue(const ReadingInput& input) {
  // After checkReading the field always converts, so value_or never supplies the empty string that
  // would make ParseMeterValue throw.
  return ParseMeterValue(meterValueFromField(input.valueText).value_or(std::string()));
}

bool isBlank(std::string_view text) {
  // These are the same three blanks that meterValueFromField drops; an empty text also counts as
  // blank.
  return text.find_first_not_of(" \t\xA0") == std::string_view::npos;
}

}  // namespace

std::optional<ReadingRefusal> checkReading(const ReadingInput& input) {
  if (!common::isExistingDate(input.date)) {
    return ReadingRefusal{ReadingField::Date, common::cp("Niepoprawna data")};
  }
  // Blank text is checked before the conversion so that it gets its own message.
  if (isBlank(input.valueText)) {
    return ReadingRefusal{ReadingField::Value, common::cp("Wpisz stan licznika")};
  }
  if (!meterValueFromField(input.valueText)) {
    return ReadingRefusal{ReadingField::Value, common::cp("Niepoprawna kwota")};
  }
  return std::nullopt;
}

std::string kindCellText(const MeterRegister& data, int i) {
  return kindName(data, data.reading(i).kind());
}

std::string dateCellText(const MeterRegister& data, int i) {
  return std::string(data.reading(i).date());
}

std::string valueCellText(const MeterRegister& data, int i, char decimalSeparator) {
  return common::formatAmount(data.reading(i).value(), decimalSeparator);
}

RegisterFlows::RegisterFlows(MeterStore& store, common::MessageDialogs& messages,
                             const common::Formats& formats)
    : store_(store), messages_(messages), formats_(formats) {}

bool RegisterFlows::add(ReadingEditor& editor) {
  MeterRegister& data = store_.data();
  // Fullness is checked before the dialog, so AddReading below cannot return false.
  if (data.full()) {
    messages_.showInfo(common::cp("Rejestr mieści najwyżej 1000 odczytów. Usuń niepotrzebne "
                                  "odczyty, aby dopisać nowy."),
                       common::cp("Informacja"));
    return false;
  }
  // A new reading starts as kind 1, today's date and a zero counter state.
  const ReadingInput initial{1, common::todayText(formats_).str(),
                             common::formatAmount(0.0, formats_.decimalSeparator())};
  const auto input = askReading(editor, initial);
  if (!input) return false;
  data.AddReading(input->kind, input->date, readingValue(*input));
  store_.markModified();
  return true;
}

bool RegisterFlows::edit(int i, ReadingEditor& editor) {
  MeterRegister& data = store_.data();
  if (i < 1 || i > data.count()) return false;
  const MeterReading& slot = data.reading(i);
  // The value field starts from the same text the register table shows.
  const ReadingInput initial{slot.kind(), std::string(slot.date()),
                             valueCellText(data, i, formats_.decimalSeparator())};
  const auto input = askReading(editor, initial);
  if (!input) return false;
  data.UpdateReading(i, input->kind, input->date, readingValue(*input));
  store_.markModified();
  return true;
}

std::optional<ReadingInput> RegisterFlows::askReading(ReadingEditor& editor,
                                                      const ReadingInput& initial) {
  auto input = editor.editReading(initial);
  if (!input) return std::nullopt;
  if (const auto refusal = checkReading(*input)) {
    messages_.showInfo(refusal->message, common::cp("Uwaga"));
    // A refused input is not offered again: the flow ends with false and the register is
    // unchanged.
    return std::nullopt;
  }
  return input;
}

bool RegisterFlows::deleteReadings(int first, int last) {
  MeterRegister& data = store_.data();
  // The range is checked before asking, so the user is never asked about readings that
  // DeleteReadings would ignore.
  if (data.count() == 0 || first < 1 || last < first || last > data.count()) return false;
  if (!messages_.askYesNo(common::cp("Czy usunąć zaznaczone dane ?"),
                          common::cp("Usuwanie danych"))) {
    return false;
  }
  data.DeleteReadings(first, last);
  store_.markModified();
  return true;
}

bool RegisterFlows::clearRegister() {
  // With no readings, nothing is asked and the kinds stay as they are.
  if (store_.data().count() == 0) return false;
  if (!messages_.askYesNo(common::cp("Czy usunąć zawartość tabeli rejestru\noraz opis liczników?"),
                          common::cp("Usuwanie wszystkich danych"))) {
    return false;
  }
  store_.data().ClearMeterRegister();
  store_.markModified();
  return true;
}

bool RegisterFlows::sort() {
  if (store_.data().count() < 2) return false;
  if (!messages_.askYesNo(common::cp("Czy posortować tabelę według rodzaju liczników\noraz dat?"),
                          common::cp("Sortowanie rejestru"))) {
    return false;
  }
  store_.data().SortMeterRegister();
  store_.markModified();
  return true;
}

std::string RegisterFlows::clipboardText(int first, int last) const {
  const MeterRegister& data = store_.data();
  std::string text;
  // The range is clamped to 1..count(), so an out-of-range selection gives fewer rows or an empty
  // text. Each row is tab-separated and ends with CRLF.
  for (int i = std::max(first, 1); i <= std::min(last, data.count()); ++i) {
    text += kindCellText(data, i) + '\t' + dateCellText(data, i) + '\t' +
            valueCellText(data, i, formats_.decimalSeparator()) + "\r\n";
  }
  return text;
}

bool RegisterFlows::confirmPrint() {
  // Nothing is asked for an empty register.
  if (store_.data().count() == 0) return false;
  return messages_.askYesNo(common::cp("Czy wydrukować tabelę rejestru liczników?"),
                            common::cp("Wydruk rejestru"));
}

common::PrintTable RegisterFlows::printTable() const {
  const MeterRegister& data = store_.data();
  common::PrintTable table;
  table.widths = {kKindColumnWidth, kDateColumnWidth, kValueColumnWidth};
  // A header row comes first, followed by one row per reading in slot order.
  table.rows.push_back({"RODZAJ", "DATA ZAPISU", "STAN LICZNIKA"});
  for (int i = 1; i <= data.count(); ++i) {
    table.rows.push_back({kindCellText(data, i), dateCellText(data, i),
                          valueCellText(data, i, formats_.decimalSeparator())});
  }
  return table;
}

}  // namespace verozize
