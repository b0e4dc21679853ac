#pragma once
// Where the table of operations sits among a CSV file's records; shared by
// the detection and the reader.

#include <optional>
#include <vector>

#include "budget/import/csv_reader.h"

namespace budget {

struct CsvTable {
  int header = -1;  // record index of the column names, -1 without
  int first = 0;    // first operation record
  int end = 0;      // one past the last record of the table
  int width = 0;    // fields per record
};

// The number of fields most records of two or more fields have; 0 when none.
int commonRecordWidth(const std::vector<CsvRecord>& records);

bool isEmptyRecord(const CsvRecord& record);

// The record's field in `column`; the empty text where the record has none.
const std::string& csvField(const CsvRecord& record, int column);

// The table whose dates sit in dateColumn: from the first record of the
// common width with a readable date to the first record of another width or
// without a digit where the date belongs; nothing when no record has a
// readable date there.
std::optional<CsvTable> findCsvTable(const std::vector<CsvRecord>& records, int dateColumn,
                                     DateFieldOrder order);

}  // namespace budget
