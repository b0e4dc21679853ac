#pragma once
// A database for the benchmarks, written by the program's own file code:
// 100 periods, the last one with every ledger holding the given number of
// rows, the others empty.

#include <filesystem>

namespace bench {

// Writes "<name>.gwb" and its period files into dir; returns the header path.
std::filesystem::path writeBenchDatabase(const std::filesystem::path& dir, const char* name,
                                         int rowsPerLedger);

}  // namespace bench
