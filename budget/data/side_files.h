#pragma once
// The side files of a database: the shopping list (".slz"), the notes
// (".snt"), the description dictionary (".gwo"), and the expense-group
// exchange file (".sgr") the user writes and reads on request.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "budget/crypto/database_key.h"
#include "budget/data/names.h"
#include "common/bounded_text.h"
#include "common/date_text.h"

namespace budget {

inline constexpr std::size_t kShoppingListSlots = 100;
inline constexpr std::size_t kShoppingListFileSize = 8000;
inline constexpr std::size_t kNoteCount = 30;
inline constexpr std::size_t kNotesFileSize = 8340;
inline constexpr std::size_t kGroupFileSize = 671;

// 100 slots; an empty text marks a free slot.
struct ShoppingList {
  std::array<common::BoundedText<40>, kShoppingListSlots> items;
};

struct Note {
  common::BoundedText<255> text;
  common::DateText date;  // may be empty
};
using Notes = std::array<Note, kNoteCount>;

// Operation descriptions offered by the entry dialogs, Windows-1250 texts.
using DescriptionDictionary = std::vector<std::string>;

// Empties the list, then reads the file; a missing, unreadable or short file
// leaves every slot empty. With the database's key the file must be sealed
// with it (the opening checks that beforehand, see sealedFilesNotOpening).
void readShoppingList(const std::string& path, ShoppingList& list,
                      const crypto::DatabaseKey* key = nullptr);
// The same over the file's bytes; false (every slot empty) when short.
bool decodeShoppingList(std::string_view bytes, ShoppingList& list);
// The 8000 bytes of the file; saves write them with the period.
std::string encodeShoppingList(const ShoppingList& list);

// Empties the notes, then reads the file; a missing, unreadable or short file
// leaves every note empty. The key as for readShoppingList.
void readNotes(const std::string& path, Notes& notes, const crypto::DatabaseKey* key = nullptr);
// The same over the file's bytes; false (every note empty) when short.
bool decodeNotes(std::string_view bytes, Notes& notes);
// The 8340 bytes of the file; saves write them with the period.
std::string encodeNotes(const Notes& notes);

// The dictionary as stored: one entry per line, each ended by CR LF.
std::string encodeDictionary(const DescriptionDictionary& dictionary);
// Lines ended by CR LF (a lone LF is accepted too; a last line without an
// end is an entry); empty lines are entries too. At most kMaxDictionaryEntries
// entries of at most kDescriptionLength characters are taken; the rest of a
// longer file or line is ignored.
inline constexpr std::size_t kMaxDictionaryEntries = 10000;
inline constexpr std::size_t kMaxDictionaryBytes = 4 << 20;
DescriptionDictionary decodeDictionary(std::string_view bytes);

// Loads the file (its first kMaxDictionaryBytes bytes). A missing file gives
// the single entry "Przykładowy opis", written at once (a failing write is
// ignored: the entry is only a sample). A file that is there but cannot be
// read leaves the list empty and the file untouched, and gives the text that
// tells the user why (Windows-1250); so does, with the database's key, a
// file that is not sealed with it.
std::optional<std::string> readDictionary(const std::string& path,
                                          DescriptionDictionary& dictionary,
                                          const crypto::DatabaseKey* key = nullptr);
// Replaces the file (sealed with the key when given); throws common::FileError.
void writeDictionary(const std::string& path, const DescriptionDictionary& dictionary,
                     const crypto::DatabaseKey* key = nullptr);

// Writes the names of codes 1..30 and 32..61 as one 671-byte record; throws
// common::FileError.
void exportGroups(const std::string& path, const GroupNames& names);
// Reads a 671-byte record into codes 1..30 and 32..61; throws
// common::FileError, changing nothing, when the record cannot be read whole.
void importGroups(const std::string& path, GroupNames& names);
// The exchange file's record, and its reading: false, changing nothing, when
// the record is incomplete.
std::string encodeGroups(const GroupNames& names);
bool decodeGroups(std::string_view bytes, GroupNames& names);

}  // namespace budget
