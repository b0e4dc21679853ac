/*
 * Converts the side tables of a database to and from their byte records, and reads or writes their
 * files. The shopping list and notes are fixed-size records whose text fields are scrambled field
 * by field when written and unscrambled on reading. The dictionary is CR LF lines, and the group
 * exchange file is 61 name slots with the done group's slot skipped. With a database key, reads go
 * through storedLimit and toPlainForm and dictionary writes through storedForm, so the same codecs
 * serve plain and encrypted databases.
 */
#include "budget/data/side_files.h"

#include <exception>

#include "budget/crypto/sealed_files.h"
#include "budget/data/file_key.h"
#include "budget/data/record_bytes.h"
#include "common/atomic_file.h"
#include "common/cp1250.h"

namespace budget {
namespace {

using namespace record_bytes;

// 100 slots of 80 bytes make the 8000 bytes of kShoppingListFileSize; only the first 40 bytes of
// each slot carry the item.
constexpr std::size_t kShoppingSlotSize = 80;
constexpr std::size_t kItemLength = 40;
// 30 notes of 278 bytes make kNotesFileSize's 8340: the text fills bytes 0..254 and the date
// 256..265 of each note.
constexpr std::size_t kNoteSize = 278;
constexpr std::size_t kNoteTextLength = 255;
constexpr std::size_t kNoteDateAt = 256;
constexpr std::size_t kNoteDateLength = 10;
// 61 slots of 11 bytes make the 671 bytes of kGroupFileSize; slot n holds the name of code n+1 in
// its first 10 bytes.
constexpr std::size_t kGroupSlotSize = 11;
constexpr std::size_t kGroupSlotCount = 61;
constexpr std::size_t kGroupNameLength = 10;
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::size_t kDictionaryEntryLength = 40;  // as a description field holds

// The exchange file has no slot for code 31, whose name is fixed.
bool isUserGroupSlot(std::size_t slot) { return slot + 1 != kDoneGroupCode; }

}  // namespace

std::string encodeGroups(const GroupNames& names) {
  // The buffer starts zeroed, so the done group's slot and the byte after each name stay zero.
  std::string bytes(kGroupFileSize, '\0');
  const Bytes record = bytesOf(bytes);
  for (std::size_t slot = 0; slot < kGroupSlotCount; ++slot) {
    if (isUserGroupSlot(slot)) {
      putText(record, kGroupSlotSize * slot, kGroupNameLength, names[slot + 1]);
    }
  }
  return bytes;
}

void readShoppingList(const std::string& path, ShoppingList& list,
                      const crypto::DatabaseKey* key) {
  std::string bytes;
  readRegularFile(path, bytes, crypto::storedLimit(key, kShoppingListFileSize));
  crypto::toPlainForm(key, bytes);
  // decodeShoppingList empties the list before looking at the bytes, so no old item survives
  // whatever the read gave.
  decodeShoppingList(bytes, list);
}

bool decodeShoppingList(std::string_view bytes, ShoppingList& list) {
  // Cleared first so that a short file gives empty slots rather than the items of the previously
  // open database.
  for (auto& item : list.items) item.clear();
  if (bytes.size() < kShoppingListFileSize) return false;
  const ConstBytes file = bytesOf(bytes);
  for (std::size_t n = 0; n < kShoppingListSlots; ++n) {
    // The input is read-only, so each field is unscrambled in a copy.
    FieldCopy item(file, kShoppingSlotSize * n, kItemLength);
    unscrambleReversedText(item.bytes(), KeyOffset::PositionMinusOne);
    list.items[n] = item.text();
  }
  return true;
}

std::string encodeShoppingList(const ShoppingList& list) {
  std::string bytes(kShoppingListFileSize, '\0');
  const Bytes file = bytesOf(bytes);
  for (std::size_t n = 0; n < kShoppingListSlots; ++n) {
    putText(file, kShoppingSlotSize * n, kItemLength, list.items[n]);
    // Scrambled in place after putText; the key offset must match decodeShoppingList's
    // PositionMinusOne, while notes use Position.
    scrambleReversedText(field(file, kShoppingSlotSize * n, kItemLength),
                         KeyOffset::PositionMinusOne);
  }
  return bytes;
}

void readNotes(const std::string& path, Notes& notes, const crypto::DatabaseKey* key) {
  std::string bytes;
  readRegularFile(path, bytes, crypto::storedLimit(key, kNotesFileSize));
  crypto::toPlainForm(key, bytes);
  decodeNotes(bytes, notes);
}

bool decodeNotes(std::string_view bytes, Notes& notes) {
  for (Note& note : notes) {
    note.text.clear();
    note.date.clear();
  }
  if (bytes.size() < kNotesFileSize) return false;
  const ConstBytes file = bytesOf(bytes);
  for (std::size_t n = 0; n < kNoteCount; ++n) {
    const ConstBytes slot = file.subspan(kNoteSize * n, kNoteSize);
    FieldCopy text(slot, 0, kNoteTextLength);
    unscrambleReversedText(text.bytes(), KeyOffset::Position);
    notes[n].text = text.text();
    // Only the note text is scrambled; the date is stored as plain text.
    notes[n].date = getText(slot, kNoteDateAt, kNoteDateLength);
  }
  return true;
}

std::string encodeNotes(const Notes& notes) {
  std::string bytes(kNotesFileSize, '\0');
  const Bytes file = bytesOf(bytes);
  for (std::size_t n = 0; n < kNoteCount; ++n) {
    const Bytes slot = file.subspan(kNoteSize * n, kNoteSize);
    putText(slot, 0, kNoteTextLength, notes[n].text);
    scrambleReversedText(field(slot, 0, kNoteTextLength), KeyOffset::Position);
    putText(slot, kNoteDateAt, kNoteDateLength, notes[n].date);
  }
  return bytes;
}

std::string encodeDictionary(const DescriptionDictionary& dictionary) {
  std::string bytes;
  // An empty dictionary encodes to no bytes, which decodes back to an empty dictionary.
  for (const std::string& entry : dictionary) {
    bytes += entry;
    bytes += kLineEnd;
  }
  return bytes;
}

DescriptionDictionary decodeDictionary(std::string_view bytes) {
  // Every line is an entry, empty ones included (the editor may add them);
  // only the end of the last line ends no further entry.
  DescriptionDictionary dictionary;
  // Trace: "a\r\nb" gives "a" and "b"; "a\r\n" gives only "a", since nothing is left; "a\r\n\r\n"
  // gives "a" and "". Reading stops at kMaxDictionaryEntries entries, and each entry is cut to 40
  // bytes.
  while (!bytes.empty() && dictionary.size() < kMaxDictionaryEntries) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // With no '\n' left, the whole remainder is the last line.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    dictionary.emplace_back(line.substr(0, kDictionaryEntryLength));
  }
  return dictionary;
}

std::optional<std::string> readDictionary(const std::string& path,
                                          DescriptionDictionary& dictionary,
                                          const crypto::DatabaseKey* key) {
  dictionary.clear();
  std::string bytes;
  const FileRead read = readLimitedFile(path, bytes, crypto::storedLimit(key, kMaxDictionaryBytes));
  // A read that succeeded but does not open with the key gives the damaged-file message, and the
  // dictionary stays cleared.
  if (read.ok && crypto::toPlainForm(key, bytes) != crypto::OpenResult::Opened) {
    return common::cp("Słownik opisów " + path +
                      " jest uszkodzony lub nie należy do tej bazy. Plik pozostaje bez zmian.");
  }
  if (read.ok) {
    dictionary = decodeDictionary(bytes);
    return std::nullopt;
  }
  // Any failure other than a missing file is reported with its reason and writes nothing.
  if (!read.missing) {
    return common::cp("Nie można odczytać słownika opisów " + path + " (" + read.reason +
                      "). Plik pozostaje bez zmian.");
  }
  // A missing file becomes the sample entry, sealed with the key like any other save.
  dictionary = {common::cp("Przykładowy opis")};
  try {
    writeDictionary(path, dictionary, key);
  } catch (const common::FileError&) {
    // Only the sample entry is at stake; the next opening tries again.
  }
  return std::nullopt;
}

void writeDictionary(const std::string& path, const DescriptionDictionary& dictionary,
                     const crypto::DatabaseKey* key) {
  common::writeFileAtomically(path, crypto::storedForm(key, encodeDictionary(dictionary)));
}

void exportGroups(const std::string& path, const GroupNames& names) {
  common::writeFileAtomically(path, encodeGroups(names));
}

void importGroups(const std::string& path, GroupNames& names) {
  std::string bytes;
  // At most the record's size is read; a failed read or a short record throws, and names is left
  // as it was.
  if (!readRegularFile(path, bytes, kGroupFileSize) || !decodeGroups(bytes, names)) {
    throw common::FileError(common::cp("Nie można odczytać pliku " + path));
  }
}

bool decodeGroups(std::string_view bytes, GroupNames& names) {
  if (bytes.size() < kGroupFileSize) return false;
  const ConstBytes record = bytesOf(bytes);
  // Starting from a copy keeps the entries the record has no slot for, such as the done group's
  // name, as they were.
  GroupNames imported = names;
  for (std::size_t slot = 0; slot < kGroupSlotCount; ++slot) {
    if (isUserGroupSlot(slot)) {
      imported[slot + 1] = getText(record, kGroupSlotSize * slot, kGroupNameLength);
    }
  }
  names = imported;
  return true;
}

}  // namespace budget
