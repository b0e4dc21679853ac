#pragma once
// Copies of register files the program could not use, kept beside them so
// that nothing the user typed is lost: the newest is "<name>.bak" (the name
// earlier versions used), older ones "<name>.bak2" .. "<name>.bak5".

#include <filesystem>

namespace verozize {

inline constexpr const char* kKeptCopySuffix = ".bak";
// How many copies of one file are kept; the oldest is dropped beyond them.
inline constexpr int kKeptCopies = 5;

// The path of copy n (1 = newest) of the file.
std::filesystem::path keptCopyPath(const std::filesystem::path& file, int n);

// Keeps a copy of the file and returns its path. Earlier copies move one
// place down; when the newest copy already holds the same bytes, it is the
// copy and nothing moves, so a file that stays damaged over several starts
// does not push the older copies out. Throws common::FileError; the file
// itself is never changed.
std::filesystem::path keepCopyOf(const std::filesystem::path& file);

}  // namespace verozize
