#pragma once
// What the register window does with the register: the flows behind its
// buttons, asking through the message dialogs and the reading editor, and
// the texts its cells, clipboard and printout show.

#include <optional>
#include <string>

#include "common/formats.h"
#include "common/messages.h"
#include "common/print_table.h"
#include "verozize/meter_files.h"

namespace verozize {

// What the reading editor shows and returns (texts in Windows-1250).
struct ReadingInput {
  int kind = 1;           // 1..30
  std::string date;       // the date field's ten characters
  std::string valueText;  // the value field as typed
};

// The field of the reading editor a refusal points at.
enum class ReadingField { Date, Value };

struct ReadingRefusal {
  ReadingField field = ReadingField::Date;
  std::string message;  // Windows-1250
};

// The check of a reading on "OK": a date that is not a day of the calendar,
// an empty value and a value that cannot be read as a counter state are
// refused, so that nothing is stored that the sort or the consumption
// figures would trip over.
std::optional<ReadingRefusal> checkReading(const ReadingInput& input);

class ReadingEditor {
 public:
  virtual ~ReadingEditor() = default;
  // The reading as confirmed with "OK", or none when cancelled.
  virtual std::optional<ReadingInput> editReading(const ReadingInput& initial) = 0;
};

// Cell texts of register slot i, as the grid and the clipboard show them.
std::string kindCellText(const MeterRegister& data, int i);
std::string dateCellText(const MeterRegister& data, int i);
std::string valueCellText(const MeterRegister& data, int i, char decimalSeparator);

class RegisterFlows {
 public:
  RegisterFlows(MeterStore& store, common::MessageDialogs& messages,
                const common::Formats& formats);

  // Adds a reading through the editor; true when one was stored. A full
  // register is refused with a message before the editor opens; a reading
  // that checkReading refuses is reported and nothing is stored.
  bool add(ReadingEditor& editor);
  // Edits reading i (1..count) through the editor, with the same check.
  bool edit(int i, ReadingEditor& editor);
  // Rows first..last after the question; true when deleted.
  bool deleteReadings(int first, int last);
  // Every reading and the kind descriptions, after the question.
  bool clearRegister();
  // Sorts after the question (two readings at least).
  bool sort();
  // Lines of the three cell texts joined by tabs, each line ended by CR LF.
  std::string clipboardText(int first, int last) const;
  // Asks whether to print (only with readings).
  bool confirmPrint();
  // The printed table: kind name, date, value of every reading.
  common::PrintTable printTable() const;

 private:
  MeterStore& store_;
  common::MessageDialogs& messages_;
  const common::Formats& formats_;

  // The editor's answer when there is one and checkReading accepts it.
  std::optional<ReadingInput> askReading(ReadingEditor& editor, const ReadingInput& initial);
};

}  // namespace verozize
